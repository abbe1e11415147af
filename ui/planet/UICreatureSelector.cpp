/*
 * Redraws every buy button from the planet's DNA each frame and sells a creature on a click.
 * Prices are asked for by level, which counts from 1, while widgets count from 0.
 */
#include "ui/planet/UICreatureSelector.h"

#include <cmath>
#include <string>

#include "game/planet/GameControllerPlanet.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/planet/UICreatureSelectorWidget.h"

void UICreatureSelector::Start() {
    _gameController = GameControllerPlanet::instance;
}

void UICreatureSelector::Update() {
    const GameControllerPlanet* gc = _gameController;
    if (!gc) return;
    for (std::size_t i = 0; i < selectorWidgets.size(); ++i) {
        UICreatureSelectorWidget* widget = selectorWidgets[i].get();
        const float* price = gc->price(static_cast<int>(i) + 1);
        // A price of 0 would make the divisions below meaningless, so such a widget is left
        // untouched.
        if (!widget || !price || *price <= 0.0f) continue;
        if (Engine::Image* fill = widget->progressImages.get())
            fill->setFillAmount(1.0f - gc->dnaValue / *price);
        // Only whole creatures count: 250 DNA at a price of 100 shows 2, and 0 hides the number.
        const int n = static_cast<int>(std::floor(gc->dnaValue / *price));
        if (Engine::Text* quantity = widget->quantityText.get()) {
            quantity->setText(std::to_string(n));
            quantity->gameObject().SetActive(n > 0);
        }
    }
}

void UICreatureSelector::OnButtonClick(int level) {
    GameControllerPlanet* gc = _gameController;
    if (!gc) return;
    const float* price = gc->price(level);
    if (!price) {
        Engine::Log::error("OnButtonClick Error 1: no price for level {}", level);
        return;
    }
    if (gc->dnaValue < *price) return;
    gc->AddDna(-*price);
    gc->SpawnCreature(level);
}
