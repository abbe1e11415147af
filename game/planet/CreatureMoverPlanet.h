/*
 * Pairs a creature's yield settings with the state of its current press or drag, which the engine
 * callbacks update.
 */
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/math/Vector2.h"

class GameControllerPlanet;

// A planet creature: yields DNA every few seconds and when tapped, and can be dragged onto another.
class CreatureMoverPlanet : public Engine::Component {
public:
    // Pointer travel up to this distance still counts as a tap.
    static constexpr float DRAG_START_DISTANCE = 0.1f;
    static constexpr float DNA_FX_SECONDS = 2.0f;

    int creatureLevel = 0;
    // DNA per second over time, and also the flat reward for one tap.
    float dnaPS = 1.0f;
    float dnaFuseValue = 0.0f;
    // In seconds; Start overwrites it.
    float coinSpawnCooldown = 0.0f;
    Engine::Prefab dnaPrototype;
    float coinSpawnTime = 0.0f;
    bool isDragging = false;
    Engine::Vector2 pickupPoint;
    // Not owned; null until Start.
    GameControllerPlanet* _gameController = nullptr;

    void Start() override;
    void Update() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

private:
    bool inputBlocked() const;
    Engine::Vector2 pointerWorld() const;
    void showDna();
    void setSortingLayer(const char* inLayer);
};
