#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine
class UIWorldIconWidget;

// The popup that announces a creature level reached for the first time: the creature, its gems and how
// far the level has come towards the next world. Closing it pays the gems and sets off what the level
// opens (the rate-us question, the next world, the shuttle programme).
class UINewEvo : public UIBaseWindow {
public:
    // The level whose window, once closed, sends the tutorial on to the creature shop.
    static constexpr int TUTORIAL_SHOP_LEVEL = 4;
    // The level whose window, once closed, starts the shuttle programme.
    static constexpr int SHUTTLE_LEVEL = 42;
    static constexpr int LEVELS_PER_WORLD = 6;

    Engine::Ref<Engine::Text> captionText;
    Engine::Ref<Engine::Image> evoImage;
    Engine::Ref<Engine::Text> evoNameText;
    Engine::Ref<Engine::Image> progressImage;
    Engine::Ref<Engine::GameObject> gemFrame;
    Engine::Ref<Engine::GameObject> gemObject;  // where the gems fly from
    Engine::Ref<Engine::Text> gemRewardText;
    Engine::Ref<Engine::GameObject> shareButton;
    Engine::Ref<UIWorldIconWidget> iconWorldCurrent;
    Engine::Ref<UIWorldIconWidget> iconWorldNext;
    Engine::Ref<Engine::GameObject> newWorldFx;
    float valTo = 0.0f;  // the progress bar's goal; 1 on the first level of a new world
    int evoWorld = 0;
    int whatLevel = 0;
    int gemReward = 0;

    // Whether closing the popup of that level asks the player to rate the game.
    static bool IsRateUsLevel(int inLevel);

    // Fills the popup for the level, then opens it.
    void SetImage(int inLevel);
    // The close button's operation: what closing the popup sets off, then it hides.
    void CloseWindow();
    // Shares the game (and offers the share reward), then closes as the close button does.
    void OnShareButtonPressed();
};
