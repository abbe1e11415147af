#pragma once

#include <vector>

#include "features/store/ProductStruct.h"
#include "game/framework/BeanTable.h"
#include "game/framework/Inject.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "ui/base/UIBaseWindow.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine
class IInAppManager;
class UIShopItem;

// The gem shop: gem bundles, the gem vault's row and the offerwall (tab 0), and the offers (tab 1).
// Bundles are sold through the store; the purchase-level bonus is shown on every row.
class UIGemShop : public UIBaseWindow {
public:
    static const Vellicor::Bean::BeanTable& beanTable();
    Vellicor::Bean::BeanRef beanRef() override { return Vellicor::Bean::BeanRef::of(this); }

    Vellicor::Bean::Inject<IInAppManager> inAppManager;
    // Per tab: its page, and the face its button shows while another tab is open.
    std::vector<Engine::Ref<Engine::GameObject>> tabContainers;
    std::vector<Engine::Ref<Engine::GameObject>> tabButtonsIn;
    Engine::Ref<Engine::Text> levelCurrentText;
    Engine::Ref<Engine::Image> levelProgressImage;
    std::vector<Engine::Ref<UIShopItem>> shopItems;
    Engine::Ref<Engine::GameObject> gemVaultItem;
    Engine::Ref<Engine::Text> priceGemVault;       // may be absent
    Engine::Ref<Engine::Text> valueGemVault;       // may be absent
    Engine::Ref<Engine::Text> valueGemVaultOffer;  // may be absent
    Engine::Ref<Engine::Button> gemVaultButton;
    Engine::Ref<Engine::GameObject> gemVaultNoAdsLabel;  // may be absent
    Engine::Ref<Engine::Button> offerWallButtton;
    Engine::Ref<Engine::Text> offerWallButttonText;
    // The price on the limited offer's buy button (may be absent), for sale by the same rule as a row.
    Engine::Ref<Engine::Text> limitedOfferPrice;

    // Shows the page of one tab and hides the others.
    void OpenTab(int tabNum);
    // Fills the bundle rows and the vault row from the store and the saved purchase level.
    void UpdateInAppState();

    // Bundle buttons: buys bundle `bundleId` (1 to 5).
    void Buy_Bundle(int bundleId);
    void Buy_Bundle_LimitedOffer();
    // The vault row: opens the gem vault window.
    void Buy_Bundle_GemVault();
    void ShowOfferWall();

    void OnEnable() override;

private:
    void fillRow(UIShopItem& item, int purchaseLevel);
    // Writes a product's price on its button, which is for sale only at a price the store knows.
    void showPrice(const ProductStruct& product, const Engine::Ref<Engine::Text>& priceText);
};
