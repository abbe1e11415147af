#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// A page dot of a paged panel; the panel shows `imgOn` while its page is shown.
class UIPageWidget : public Engine::Component {
public:
    int index = 0;
    Engine::Ref<Engine::GameObject> imgOn;
};
