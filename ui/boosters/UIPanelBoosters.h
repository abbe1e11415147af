#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "features/inventory/BoosterPackItem.h"
#include "features/inventory/ItemEnum.h"
#include "game/framework/BeanComponent.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace Engine {
class Material;
class Text;
class Transform;
}  // namespace Engine
class IInAppManager;
class IOfferRepository;
class UIBoosterPackWidget;
class UIButtonInfoWidget;
class UILootWidget;

// The booster packs tab of the collections window: one pack kind at a time with the player's count,
// buying packs for gems (and the store's pack bundle while its offer is on sale), opening a pack and
// the reveal of its five items, which the take button grants. The opened items wait in the saved
// record until taken, so the reveal comes back when the panel is shown again.
class UIPanelBoosters : public Vellicor::Bean::BeanComponent {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    static constexpr float SWITCH_COOLDOWN = 0.4f;
    static constexpr float SLIDE_DISTANCE = 7.5f;  // world units
    static constexpr float SLIDE_SECONDS = 0.35f;
    static constexpr float DISSOLVE_SECONDS = 2.0f;
    static constexpr float REVEAL_AFTER = 0.8f;

    int priceCommon = 0, priceEpic = 0, priceCommon10 = 0, priceEpic10 = 0;  // gems, set in the scene
    Engine::Ref<Engine::GameObject> boosterContainer;
    Engine::Ref<Engine::GameObject> rewardsContainer;
    Engine::Ref<Engine::GameObject> openBoosterButton, buyBoosterButton, buyBoosterLock;
    Engine::Ref<Engine::Text> boosterCostText, boosterCostInfoText, boosterCost10Text, boosterCost10InfoText;
    Engine::Ref<Engine::GameObject> getRewardsButton;
    Engine::Prefab boosterPrototype;  // one displayed pack, with its UIBoosterPackWidget
    Engine::Ref<Engine::Text> boosterTypeText;
    std::array<Engine::Ref<UILootWidget>, 5> lootWidgets;  // 0 the skin, 1 to 4 the loot
    std::shared_ptr<Engine::Material> boosterDissolveMaterial;
    Engine::Ref<UIButtonInfoWidget> infoWidget;
    // The store's pack bundle, shown while its offer is on sale, with the store's price.
    Engine::Ref<Engine::GameObject> storeBoosterButton;
    Engine::Ref<Engine::Text> storeBoosterPriceText;
    bool isEpic = false;
    float swipeCooldown = 0.0f;
    Engine::Ref<UIBoosterPackWidget> boosterCurrent;
    std::vector<BoosterPackItem> openedBooster;

    Vellicor::Bean::Inject<IInAppManager> inAppManager;
    Vellicor::Bean::Inject<IOfferRepository> offerRepository;

    void OnEnable() override;
    void FixedUpdate() override;

    // Buttons bound in the scene.
    void OnButtonPressed(int dir);
    void OnBuyPressed(int value);
    void OnOpenPressed();
    void OnTakePressed();
    void OnStorePressed();
    void DebugAddCommon();
    void DebugAddEpic();

    // The inventory's pack-opened callback: shows the five items.
    void openBP(const std::vector<BoosterPackItem>& items);
    void RefreshBooster(UIBoosterPackWidget* pack);

    ItemEnum displayedKind() const {
        return isEpic ? ItemEnum::BOOSTER_PACK_EPIC : ItemEnum::BOOSTER_PACK_COMMON;
    }

private:
    UIBoosterPackWidget& newPack(Engine::Transform& container);
    void showSkin(UILootWidget& entry, const BoosterPackItem& item) const;
    void showLoot(UILootWidget& entry, const BoosterPackItem& item) const;
    void revealEntry(UILootWidget& entry, int k);
    void refreshStoreButton();
    void setDissolve(float value);

    bool opening = false;  // from the open press until the dissolve ends
    // Where each loot entry stands in the scene, taken before its first reveal moves it.
    std::array<std::optional<Engine::Vector3>, 5> lootHome;
};
