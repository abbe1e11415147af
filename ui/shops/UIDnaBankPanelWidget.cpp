/*
 * Puts a gem amount on a text, picks the text's colour and rebinds the animator. The amount comes
 * from the caller while the colour is judged from the save record, so the record has to be up to
 * date before RefreshGems runs or the two can disagree.
 */
#include "ui/shops/UIDnaBankPanelWidget.h"

#include <cstdio>
#include <string>

#include "game/board/GameController.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace {

constexpr Engine::Color kFullColor{1.0f, 0.0f, 0.0f, 1.0f};

// A float as the game writes it by default: up to seven significant digits, no trailing zeros.
std::string floatText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return buffer;
}

// Whether the vault holds its capacity at its level.
bool vaultFull() {
    const GameController* gc = GameController::instance;
    const auto data = PersistentDataManager::Instance();
    if (!gc || !data) return false;
    // Capacity grows linearly with the level: with a start of 100 and a step of 50, a level 2
    // vault counts as full from 200.
    return data->dnaBankValue >= gc->GEM_VAULT_CAP_START + gc->GEM_VAULT_CAP_ADD * data->dnaBankLevel;
}

}  // namespace

void UIDnaBankPanelWidget::Start() {
    if (auto* animator = gameObject().GetComponent<Engine::Animator>())
        anim = animator->ref<Engine::Animator>();
}

void UIDnaBankPanelWidget::RefreshGems(float gems) {
    if (Engine::Text* text = gemsQuantityText.get()) {
        text->setText(floatText(gems));
        text->setColor(vaultFull() ? kFullColor : normalColor);
    }
    // Looked up again here because RefreshGems may run before Start.
    if (!anim)
        if (auto* animator = gameObject().GetComponent<Engine::Animator>())
            anim = animator->ref<Engine::Animator>();
    if (Engine::Animator* animator = anim.get()) animator->Rebind();
}
