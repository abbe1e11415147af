#pragma once

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Text;
}

// The popup that announces a newly opened world: its picture, name and age. Closing it moves the camera
// there, and a VIP gets a booster pack for it.
class UINewEra : public UIBaseWindow {
public:
    std::vector<Engine::Ref<Engine::GameObject>> eraImages;  // one per world
    Engine::Ref<Engine::Text> eraNameText;
    Engine::Ref<Engine::Text> eraTimeText;
    int _worldNum = 0;

    // The key of a world's text: "eraname_" or "eratime_" and the world's number from 1, in two digits.
    static std::string EraKey(const std::string& inPrefix, int inWorldNum);

    // Fills the popup for the world (clamped to the worlds there are), then opens it.
    void ShowEraImage(int worldNum);
    void CloseWindow();
};
