#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Engine {
class Image;
}

// The skin card of a skin reward's effect; the reward sets the creature's picture.
class FXGetSkinWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Image> imgEvo;
};
