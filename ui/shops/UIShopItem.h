#pragma once

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Engine {
class Text;
}

// One gem bundle row of the gem shop; the shop fills it. `bundleId` n sells the store's bundle n
// (1 to 5). The buy button is the parent of `priceGem`.
class UIShopItem : public Engine::Component {
public:
    int bundleId = 0;
    Engine::Ref<Engine::Text> priceGem;
    Engine::Ref<Engine::Text> valueGem;
    Engine::Ref<Engine::Text> bonusGem;
    Engine::Ref<Engine::GameObject> noAdsLabel;  // may be absent
};
