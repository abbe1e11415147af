/*
 * Sells the store's products and hands out what they grant. The store's callbacks arrive through
 * the listener; a delivered purchase is matched with the catalogue, given a special action if its
 * product has one, and queued. checkQueue works the queue off on delivery and on GC_START, but
 * only when both the game controller and the record exist. A granted purchase is confirmed to the
 * store after the record has been saved, so one interrupted before that is delivered again, and
 * the transaction ids kept in the record prevent a second grant.
 */
#include "features/store/InAppManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "features/calendar/EventManager.h"
#include "features/inventory/InventoryManager.h"
#include "features/inventory/Item.h"
#include "features/offers/OffersManager.h"
#include "features/rewards/RewardModel.h"
#include "features/rewards/RewardsManager.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/log/Log.h"
#include "platform/sdk/SdkHost.h"
#include "platform/sdk/StoreSdk.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIIngame.h"

using Vellicor::Observer::MailEnum;

// Forwards the store's calls; the store holds it weakly, so it may outlive this manager.
class InAppManager::Listener final : public Engine::StoreListener {
public:
    explicit Listener(InAppManager& owner) : owner_(owner) {}
    void onInitialized() override { owner_.OnInitialized(); }
    void onInitializeFailed(const std::string& reason) override { owner_.OnInitializeFailed(reason); }
    void onPurchase(const Engine::StorePurchase& purchase) override { owner_.ProcessPurchase(purchase); }
    void onPurchaseFailed(const std::string& productId, const std::string& reason) override {
        owner_.OnPurchaseFailed(productId, reason);
    }

private:
    InAppManager& owner_;
};

namespace {

// A reference that leads to no object is skipped, so callers need not check it.
void setActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// An empty id never counts as granted. Without this test, one purchase lacking an id could block
// the later ones that lack it too.
bool recordHolds(const Vellicor::Models::PersistentData& data, const std::string& transactionId) {
    const auto& granted = data.grantedTransactions;
    return !transactionId.empty() &&
           std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

}  // namespace

// A product has to be listed here to be sold: the list fills allProduct, which deliveries are
// matched with, and supplies the ids registered with the store.
const std::vector<ProductStruct>& InAppManager::catalogue() {
    static const std::vector<ProductStruct> all{productDNABank,      productLimitedOffer_1500,
                                                offerWeekly,         products[0],
                                                products[1],         products[2],
                                                products[3],         products[4],
                                                productEraUnlocked,  productStarterPack,
                                                productSmartBooster, productWeekendPack,
                                                productBoosterPack,  productAscensionPack,
                                                productCoinsPack};
    return all;
}

InAppManager::InAppManager() : listener_(std::make_shared<Listener>(*this)) {
    for (const ProductStruct& product : catalogue())
        allProduct.emplace(product.productName, product);
    // May achieve nothing if no engine runtime is current yet; checkQueue tries again.
    if (!IsInitialized()) InitializePurchasing();
}

InAppManager::~InAppManager() = default;

const Vellicor::Bean::BeanTable& InAppManager::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<InAppManager>()
                                                       .provides<IInAppManager>()
                                                       .handle<&InAppManager::checkQueue>(MailEnum::GC_START);
    return table;
}

// Levels count from 1. Level 0 is read as 1, and a level beyond the table as its last entry, so
// the index made from the result stays in range.
int InAppManager::ClampPurchaseLevel(int purchaseLevel) {
    return std::clamp(purchaseLevel, 1, static_cast<int>(purchaseLevelMult.size()));
}

int InAppManager::PurchaseBonusGems(int purchaseLevel, int gemValue) {
    // The extra gems alone: where 75 gems become 113, this gives 38.
    return GemsWithBonus(purchaseLevel, gemValue) - gemValue;
}

int InAppManager::GemsWithBonus(int purchaseLevel, int gemValue) {
    // Minus one, because level 1 uses the entry at index 0.
    const int percent = purchaseLevelMult[static_cast<std::size_t>(ClampPurchaseLevel(purchaseLevel) - 1)];
    // Rounds up in the player's favour: at 50 percent, 75 gems make 112.5 and so 113.
    return static_cast<int>(
        std::ceil((static_cast<float>(percent) / 100.0f + 1.0f) * static_cast<float>(gemValue)));
}

// Null while no engine runtime is current, so callers check the result or go through
// IsInitialized() first.
Engine::StoreSdk* InAppManager::store() {
    if (!Engine::Runtime::hasCurrent()) return nullptr;
    return &Engine::SdkHost::ensure().store();
}

void InAppManager::InitializePurchasing() {
    // Makes repeated calls harmless once the store is ready, which checkQueue relies on as it
    // calls this on each run.
    if (IsInitialized()) return;
    Engine::StoreSdk* s = store();
    if (!s) return;
    std::vector<std::string> ids;
    for (const ProductStruct& product : catalogue())
        ids.push_back(product.productName);
    s->initialize(std::move(ids), listener_);
}

bool InAppManager::IsInitialized() const {
    const Engine::StoreSdk* s = store();
    return s && s->initialized();
}

void InAppManager::OnInitialized() {
    Engine::Log::info("OnInitialized: PASS");
}

// Nothing is scheduled here; the next checkQueue asks the store again if it is still not
// initialized.
void InAppManager::OnInitializeFailed(const std::string& reason) {
    Engine::Log::info("OnInitializeFailed InitializationFailureReason:{}", reason);
}

ProductStruct InAppManager::getProduct(const std::string& productId) {
    const auto it = allProduct.find(productId);
    return it == allProduct.end() ? ProductStruct{} : it->second;
}

std::string InAppManager::GetProductLocalizedPriceString(const std::string& productId) {
    // store() can be used without a null check here, because IsInitialized() is true only when
    // there is a store.
    const Engine::StoreProduct* product = IsInitialized() ? store()->product(productId) : nullptr;
    if (!product) return std::string(nullProductLocalizedPriceString);
    // A price text of 4.99 with the code USD is shown as "4.99 USD".
    return product->localizedPriceString + " " + product->isoCurrencyCode;
}

void InAppManager::BuyProductID(const ProductStruct& product) {
    if (!IsInitialized()) {
        Engine::Log::info("BuyProductID FAIL. Not initialized.");
        return;
    }
    // The store's own entry decides, not the catalogue, since a listed product may be unknown to
    // the store or not on sale there.
    const Engine::StoreProduct* known = store()->product(product.productName);
    if (!known || !known->availableToPurchase) {
        Engine::Log::info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
            "purchase");
        return;
    }
    Engine::Log::info("Purchasing product asychronously: '{}'", product.productName);
    // Only starts the purchase. The outcome comes back through the listener, to ProcessPurchase or
    // OnPurchaseFailed.
    store()->initiatePurchase(product.productName);
}

void InAppManager::OnPurchaseFailed(const std::string& productId, const std::string& reason) {
    Engine::Log::info("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}", productId, reason);
}

void InAppManager::ProcessPurchase(const Engine::StorePurchase& args) {
    const auto it = allProduct.find(args.productId);
    if (it != allProduct.end()) {
        ActionProduct action;
        // A copy, so an action that changes gemValue affects this purchase and not the catalogue.
        action.product = it->second;
        action.transactionId = args.transactionId;
        attachExtraAction(action);
        queueInAppPurchased.push_back(std::move(action));
        // A purchase delivered again after a restart was paid once.
        const auto data = PersistentDataManager::Instance();
        // Without a record a repeat cannot be recognised, and the payment is reported.
        if (!data || !recordHolds(*data, args.transactionId)) reportPayment(args);
    } else if (Engine::StoreSdk* s = store()) {
        // Nothing to grant: the store may forget it.
        s->confirmPendingPurchase(args.transactionId);
    }
    // Grants at once if the game is up; otherwise the purchase waits in the queue for GC_START.
    checkQueue();
}

void InAppManager::reportPayment(const Engine::StorePurchase& args) {
    const Engine::StoreSdk* s = store();
    const Engine::StoreProduct* sold = s ? s->product(args.productId) : nullptr;
    // Price, title and currency come from the store's entry, so without one nothing is reported.
    if (!sold) return;
    AnalyticsManager::Log::Payment(args.transactionId, args.productId,
                                   static_cast<float>(sold->localizedPrice), sold->localizedTitle,
                                   sold->isoCurrencyCode);
}

// Chooses by product id what happens before the gems are paid. A product that matches no branch
// keeps an empty doIt and gets its listed gems with the level bonus. The actions receive the
// ActionProduct as an argument and capture nothing, because the entry is moved into and out of the
// queue and a captured reference would dangle.
void InAppManager::attachExtraAction(ActionProduct& action) const {
    const std::string& id = action.product.productName;
    if (id == productStarterPack.productName) {
        action.doIt = [](ActionProduct& a) {
            // Pays the gems as listed, without the purchase level's bonus.
            a.noMultiplier = true;
            if (auto data = PersistentDataManager::Instance()) data->offerData.starterOfferClaimed = true;
            if (UIIngame* hud = GameController::hud()) setActive(hud->uiStarterOffer, false);
        };
    } else if (id == productSmartBooster.productName || id == productWeekendPack.productName ||
               id == productBoosterPack.productName || id == productEraUnlocked.productName) {
        action.doIt = [](ActionProduct& a) { a.noMultiplier = true; };
    } else if (id == offerWeekly.productName) {
        action.doIt = [](ActionProduct&) {
            GameController* gc = GameController::instance;
            auto data = PersistentDataManager::Instance();
            if (!gc || !data) return;
            for (int i = 0; i < WEEKLY_CREATURES; ++i)
                // A full board world keeps the creature in the inventory instead of losing it.
                if (!gc->SpawnCreatureAtRandomPos(data->evoMaxLevel, -1, data->currentBranch))
                    Vellicor::Managers::GrandManager::InventoryManager().pickUpItem(
                        Item::getCreature(data->evoMaxLevel, 1));
            // A negative rest is first raised to zero so that it does not eat into the bought
            // time; a boost still running is extended instead of replaced.
            if (data->boostX2Cooldown < 0.0f) data->boostX2Cooldown = 0.0f;
            data->boostX2Cooldown += WEEKLY_X2_SECONDS;
            if (UIIngame* hud = GameController::hud()) {
                setActive(hud->uiBoostX2, true);
                hud->RefreshCoinsPSValue();
            }
            data->offerData.weeklyOfferClaimed = true;
            if (OffersManager* offers = OffersManager::instance) setActive(offers->weeklyOfferButton, false);
        };
    } else if (id == productDNABank.productName) {
        action.doIt = [](ActionProduct& a) {
            GameController* gc = GameController::instance;
            auto data = PersistentDataManager::Instance();
            if (!gc || !data) return;
            const double percent = gc->GEM_VAULT_BONUS_START + gc->GEM_VAULT_BONUS_ADD * data->dnaBankLevel;
            // The vault's bonus grows with its level and is rounded up. If start is 10, add is 5
            // and the level is 2, the bonus is 20 percent: a vault of 101 gives 101 + 21 = 122, or
            // 244 during the event.
            int gems = data->dnaBankValue + static_cast<int>(std::ceil(data->dnaBankValue * percent / 100.0));
            if (Vellicor::Managers::GrandManager::EventManager().showingEvent("HAPPY_NEW_YEAR2020"))
                gems *= 2;
            // run() reads gemValue after this action, so the vault is paid out by the same path as
            // other gems. noMultiplier keeps the level bonus from being added on top of the
            // vault's own.
            a.product.gemValue = gems;
            a.noMultiplier = true;
            // Logged before the vault is emptied on the next line, or it would report 0.
            AnalyticsManager::LogEvent("DNAvault_purchased", "gems_in_vault", data->dnaBankValue);
            data->dnaBankValue = 0;
            data->dnaBankLevel += 1;
        };
    }
}

void InAppManager::ActionProduct::run() {
    // Has to run first, because the action may set gemValue and noMultiplier, which are read
    // below.
    if (doIt) doIt(*this);
    GameController* gc = GameController::instance;
    auto data = PersistentDataManager::Instance();
    if (product.gemValue != 0 && gc && data) {
        // Uses the level from before this purchase; it is raised only further down, so the higher
        // bonus starts with the next one.
        const int gems =
            noMultiplier ? product.gemValue : GemsWithBonus(data->purchaseLevel, product.gemValue);
        RewardModel reward;
        reward.type = RewardType::gemsPurchased;
        reward.value = static_cast<float>(gems);
        reward.fromObj = gc->canvasCommon;
        if (RewardsManager::instance) RewardsManager::instance->GetReward(reward, product.productName, "");
        // Stops at the last entry of the bonus table. Products without gems do not get here and
        // leave the level alone.
        if (data->purchaseLevel < static_cast<int>(purchaseLevelMult.size())) {
            // Level 1 means no gem purchase has raised it yet, so the play time is stored just
            // once, rounded to a whole number.
            if (data->purchaseLevel == 1)
                data->firstTimePurchase = static_cast<int>(std::nearbyint(data->timePlayed));
            ++data->purchaseLevel;
        }
    }
    // Sent for products without gems too. The mail carries a copy that includes a gemValue changed
    // by the action.
    Vellicor::Managers::GM::sendMail(MailEnum::BOUGHT_PRODUCT, std::make_shared<ProductStruct>(product));
}

void InAppManager::checkQueue() {
    InitializePurchasing();
    auto data = PersistentDataManager::Instance();
    // Leaves the queue untouched until the game can take the grants, so early deliveries are kept
    // for a later call.
    if (!GameController::instance || !data || queueInAppPurchased.empty()) return;
    std::vector<std::string> granted;
    while (!queueInAppPurchased.empty()) {
        // Off the queue before it runs, so a grant that sends mails cannot run twice.
        ActionProduct action = std::move(queueInAppPurchased.front());
        queueInAppPurchased.pop_front();
        if (recordHolds(*data, action.transactionId)) {
            Engine::Log::info("Purchase {} of '{}' was granted before; not again", action.transactionId,
                              action.product.productName);
        } else {
            action.run();
            // Written into the same record as the grant and before the save, so both are stored
            // together or lost together.
            if (!action.transactionId.empty()) data->grantedTransactions.push_back(action.transactionId);
        }
        // Includes purchases skipped as already granted: the store delivered them again because
        // they were never confirmed, and they need confirming now.
        granted.push_back(action.transactionId);
    }
    if (!data->Save(false)) {
        // Before the tutorial's shop step the record is not saved: the store keeps the purchases and
        // delivers them again at the next start, where the record tells whether they were granted.
        Engine::Log::info("Purchases granted but not saved yet; the store keeps them until they are");
        return;
    }
    // Only now may the store forget them: the grants are in the saved record.
    if (Engine::StoreSdk* s = store())
        for (const std::string& id : granted)
            s->confirmPendingPurchase(id);
}
