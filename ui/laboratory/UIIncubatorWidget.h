#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One incubator's entry in the laboratory window; the window fills it.
class UIIncubatorWidget : public Engine::Component {
public:
    int incubatorIndex = 0;
    Engine::Ref<Engine::Image> eggImage;
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::GameObject> boostImage, readyImage, frameLock;
};
