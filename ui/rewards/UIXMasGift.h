#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

// A past holiday's one-time gift of gems; the gem flies to the counter and is paid when it lands.
class UIXMasGift : public UIBaseWindow {
public:
    static constexpr int GIFT_GEMS = 100;

    Engine::Ref<Engine::GameObject> gemObject;  // where the gem's flight starts

    void OnCollectPressed();
    void LaunchGem();
};
