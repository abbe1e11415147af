/*
 * Pays DNA on a timer and turns each mouse press into a tap or a drag. Press stores the starting
 * point, drag lifts the creature to the front layer once the pointer has moved far enough, and
 * release pays the tap or restores the layer, then asks the controller to look for a merge. Start
 * fetches the controller that the other methods use.
 */
#include "game/planet/CreatureMoverPlanet.h"

#include "game/planet/GameControllerPlanet.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/twod/Camera.h"
#include "platform/twod/SpriteRenderer.h"
#include "ui/planet/UIIngamePlanet.h"

void CreatureMoverPlanet::Start() {
    coinSpawnCooldown = 2.0f;
    _gameController = GameControllerPlanet::instance;
    coinSpawnTime = Engine::Time::time();
}

void CreatureMoverPlanet::Update() {
    const float now = Engine::Time::time();
    if (now - coinSpawnTime < coinSpawnCooldown) return;
    // Pays for the whole interval at once: 2 seconds at a rate of 1 add 2.
    if (_gameController) _gameController->AddDna(coinSpawnCooldown * dnaPS);
    coinSpawnTime = now;
    showDna();
}

bool CreatureMoverPlanet::inputBlocked() const {
    const UIIngamePlanet* hud = _gameController ? _gameController->_uiIngame.get() : nullptr;
    return hud && hud->isGui > 0;
}

Engine::Vector2 CreatureMoverPlanet::pointerWorld() const {
    // Without a pointer position the creature's own place is used.
    return Engine::Camera::mainPointerWorld().value_or(transform().position().xy());
}

void CreatureMoverPlanet::showDna() {
    if (!dnaPrototype) return;
    Engine::GameObject& fx =
        Engine::Object::Instantiate(dnaPrototype, transform().position().xy(), transform().parent());
    Engine::Object::Destroy(fx, DNA_FX_SECONDS);
}

void CreatureMoverPlanet::setSortingLayer(const char* inLayer) {
    for (Engine::SpriteRenderer* r : gameObject().GetComponentsInChildren<Engine::SpriteRenderer>(true))
        r->sortingLayerName = inLayer;
}

void CreatureMoverPlanet::OnMouseDown() {
    if (inputBlocked()) return;
    pickupPoint = pointerWorld();
}

void CreatureMoverPlanet::OnMouseDrag() {
    if (inputBlocked()) return;
    const Engine::Vector2 pointer = pointerWorld();
    if (isDragging) {
        // Only x and y follow the pointer; z is kept.
        transform().setPosition({pointer.x, pointer.y, transform().position().z});
    } else if (Engine::Vector2::Distance(pointer, pickupPoint) > DRAG_START_DISTANCE) {
        isDragging = true;
        setSortingLayer("Creatures_Front");
    }
}

void CreatureMoverPlanet::OnMouseUp() {
    if (inputBlocked()) return;
    if (isDragging) {
        setSortingLayer("Creatures");
    } else if (_gameController) {
        _gameController->AddDna(dnaPS);
        showDna();
    }
    isDragging = false;
    // Comes last because a merge destroys this creature's object.
    if (_gameController) _gameController->CheckFuse(&gameObject());
}
