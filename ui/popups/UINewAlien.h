#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "features/zoo/ZooCreatureEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// The popup that announces a newly hatched alien and pays its gems on closing.
class UINewAlien : public UIBaseWindow {
public:
    Engine::Ref<Engine::Image> evoImage;
    Engine::Ref<Engine::Text> evoNameText;
    Engine::Ref<Engine::GameObject> gemObject;  // where the gems fly from
    Engine::Ref<Engine::Text> gemRewardText;
    Engine::Ref<Engine::GameObject> shareButton;
    std::vector<std::string> evoImages;  // one picture per alien kind
    int gemReward = 0;
    ZooCreatureEnum alien = ZooCreatureEnum::cat;

    // The kind's name as the texts and analytics spell it: "cat", "fairydragon". A kind out of range (read
    // from a record) is clamped to the nearest, as its picture is.
    static std::string_view AlienName(ZooCreatureEnum inAlien);

    // Fills the popup for the kind, then opens it.
    void SetImage(ZooCreatureEnum alienType);
    void CloseWindow();
    void OnShareButtonPressed();
};
