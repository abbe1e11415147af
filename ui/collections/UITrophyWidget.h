#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One era's entry of a trophy list.
class UITrophyWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Text> eraNameText;
    Engine::Ref<Engine::Image> eraImage;
    Engine::Ref<Engine::GameObject> getButton;
    int eraLevel = 0;  // 0 to 6
};
