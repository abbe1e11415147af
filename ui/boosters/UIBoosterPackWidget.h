#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Animator;
class Image;
class Text;
}  // namespace Engine

// The parts of one displayed booster pack; the booster pack panel drives them.
class UIBoosterPackWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imgCommon;
    Engine::Ref<Engine::GameObject> imgEpic;
    Engine::Ref<Engine::GameObject> counter;
    Engine::Ref<Engine::Text> textCounter;
    Engine::Ref<Engine::Animator> animator;
    Engine::Ref<Engine::GameObject> openFx;
};
