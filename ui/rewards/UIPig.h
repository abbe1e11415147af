#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The piggy bank: what was earned while the game was away (already paid), and the offer to multiply it
// for a video or for gems.
class UIPig : public UIBaseWindow {
public:
    int gemPrice = 0;  // set in the scene
    Engine::Ref<Engine::Text> infoText;
    Engine::Ref<Engine::Text> coinsEarnedText;
    Engine::Ref<Engine::Text> gemPriceText;
    Engine::Ref<Engine::Text> x2Text;
    Engine::Ref<Engine::Text> x3Text;
    float coinsEarned = 0.0f;  // the offline coins shown

    // Fills the window with the offline earnings and opens it.
    void Init(float moneyEarned, float timePassed);
    // Refills an open window with newer earnings.
    void RefreshPig(float moneyEarned, float timePassed);
    void OnX2Pressed();
    void OnX2GemsPressed();
    // The first piggy bank of a session leads on to the quest window.
    void Hide() override;

private:
    void coinsEffect();
};
