#pragma once

#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The piggy bank: what was earned while the game was away.
class UIPig : public UIBaseWindow {
public:
    // Fills the window with the offline earnings and opens it.
    void Init(float moneyEarned, float timePassed);
    // Refills an open window with newer earnings.
    void RefreshPig(float moneyEarned, float timePassed);

    Engine::Ref<Engine::Text> moneyText;
    float money = 0.0f;
    float time = 0.0f;

private:
    void fill(float moneyEarned, float timePassed);
};
