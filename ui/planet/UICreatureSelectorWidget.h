#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

// One buy button of the planet's panel: a fill towards its price and how many the DNA would buy.
class UICreatureSelectorWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> progressImages;
    Engine::Ref<Engine::Text> quantityText;
};
