/*
 * Creates the offer rules, removes listed offers whose time has come and turns a purchase into its
 * rewards. The expiry side keeps one armed time, taken from the offer that runs out first, and
 * tick compares it with the clock. A store purchase runs from BUY_OFFER through the store to
 * BOUGHT_PRODUCT, which finds the offer and sends USE_OFFER; an offer paid in gems needs just that
 * last mail. Both ways end in useOffer, which pays out, withdraws once offers and saves.
 */
#include "features/offers/OfferManager.h"

#include <memory>
#include <utility>

#include "features/offers/AscensionPackOffer.h"
#include "features/offers/BoosterOffer.h"
#include "features/offers/CoinsPackOffer.h"
#include "features/offers/EraUnlockOffer.h"
#include "features/offers/IOfferRepository.h"
#include "features/offers/OfferRepository.h"
#include "features/offers/SmartBoosterOffer.h"
#include "features/offers/StarterPackOffer.h"
#include "features/offers/WeekendOffer.h"
#include "features/rewards/RewardsManager.h"
#include "features/store/IInAppManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/board/IDataService.h"
#include "game/framework/BeanRef.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "game/save/PersistentData.h"
#include "platform/log/Log.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/base/UIBaseWindow.h"
#include "ui/hud/UIIngame.h"
#include "ui/shops/UIGemShop.h"

using Vellicor::Managers::GM;
using Vellicor::Models::CallbackWithData;
using Vellicor::Observer::MailEnum;

// The offer rules are created and registered here, before any other bean, so that their handlers run
// first for every mail; each lists and withdraws its offer through IOfferRepository.
OfferManager::OfferManager() {
    using Vellicor::Bean::BeanRef;
    using Vellicor::Managers::GrandManager;
    GrandManager::attachBean(BeanRef::of(std::make_shared<AscensionPackOffer>()));
    GrandManager::attachBean(BeanRef::of(std::make_shared<SmartBoosterOffer>()));
    GrandManager::attachBean(BeanRef::of(std::make_shared<WeekendOffer>()));
    GrandManager::attachBean(BeanRef::of(std::make_shared<StarterPackOffer>()));
    GrandManager::attachBean(BeanRef::of(std::make_shared<EraUnlockOffer>()));
    GrandManager::attachBean(BeanRef::of(std::make_shared<BoosterOffer>()));
    GrandManager::attachBean(BeanRef::of(std::make_shared<CoinsPackOffer>()));
}

const Vellicor::Bean::BeanTable& OfferManager::beanTable() {
    // GC_START arms the timer when the scene starts, as the armed time is not saved;
    // OFFERS_REFRESH arms it again after each change of the stored list.
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<OfferManager>()
            .inject(&OfferManager::offerRepository)
            .inject(&OfferManager::_data)
            .inject(&OfferManager::dataService)
            .inject(&OfferManager::inAppManager)
            .inject(&OfferManager::_GC)
            .handle<&OfferManager::initOfferFirstTimeOut>(MailEnum::GC_START)
            .handle<&OfferManager::initOfferFirstTimeOut>(MailEnum::OFFERS_REFRESH)
            .handle<&OfferManager::tick>(MailEnum::TICK)
            .handle<&OfferManager::resetOffer>(MailEnum::WORLD_RESETED)
            .handle<&OfferManager::buyOffer>(MailEnum::BUY_OFFER)
            .handle<&OfferManager::boughtOffer>(MailEnum::BOUGHT_PRODUCT)
            .handle<&OfferManager::useOffer>(MailEnum::USE_OFFER);
    return table;
}

// Looks at the offer that runs out first and either arms its time or removes it. With expiries
// 100, 200 and 300 at second 250, the first two are removed through nested refresh mails and the
// innermost call arms 300. With nothing listed, a time armed earlier stays until tick reaches and
// clears it.
void OfferManager::initOfferFirstTimeOut() {
    if (!offerRepository) return;
    const OfferModel first = offerRepository->getFirstOutOffer();
    if (first.isNone()) return;
    if (OfferRepository::utcNow() < first.timeLeft) {
        offerTimeOut = first.timeLeft;
        return;
    }
    // Its OFFERS_REFRESH runs this again at once for the next offer, so every expired offer goes now.
    Engine::Log::info("offer {} expired", offerEnumName(first.name));
    offerRepository->removeOffer(first);
}

void OfferManager::tick() {
    if (offerTimeOut <= 0 || offerTimeOut > OfferRepository::utcNow()) return;
    // Cleared before the call, which may arm the next expiry; clearing afterwards would wipe that
    // new time.
    offerTimeOut = 0;
    initOfferFirstTimeOut();
}

void OfferManager::resetOffer() {
    GM::sendMail(MailEnum::OFFERS_RESET);
}

void OfferManager::buyOffer(OfferModel offer) {
    if (!inAppManager) {
        Engine::Log::error(
            "buyOffer: no store; the in-app manager must be registered before offers are sold");
        return;
    }
    // The product is looked up before the offer is moved into the map, as the move may leave its
    // bundle empty.
    const ProductStruct product = inAppManager->getProduct(offer.bundle);
    // Remembered before the store is asked, so a delivery made during the call already finds its
    // offer. Starting the same product again replaces the remembered copy.
    purchases.insert_or_assign(offer.bundle, std::move(offer));
    inAppManager->BuyProductID(product);
}

void OfferManager::boughtOffer(ProductStruct product) {
    OfferModel offer = OfferModel::NONE;
    // Taken off before the grant runs, so a second delivery of the same mail finds nothing remembered.
    if (const auto found = purchases.find(product.productName); found != purchases.end()) {
        offer = std::move(found->second);
        purchases.erase(found);
    } else if (offerRepository) {
        offer = offerRepository->findOfferByBundle(product.productName);
    }
    if (offer.isNone()) {
        Engine::Log::info("OFFER NOT FOUND {}", product.productName);
        return;
    }
    GM::sendMail(MailEnum::USE_OFFER,
                 std::make_shared<CallbackWithData<OfferModel>>(std::move(offer), [] {}));
}

// Suppose a once offer expiring at 5000 is delivered late, when a new listing of the same name
// runs until 9000: the remembered offer is granted, and the differing times keep the new listing.
void OfferManager::useOffer(CallbackWithData<OfferModel> data) {
    const OfferModel& offer = data.data;
    const OfferModel listed = offerRepository ? offerRepository->findOffer(offer.name) : OfferModel::NONE;
    // The gems are paid now, so the offer must still be on sale; a once offer is gone after its grant,
    // which makes a repeated USE_OFFER grant nothing.
    if (offer.isCostInGems && listed.isNone()) {
        Engine::Log::warning("USE_OFFER: offer {} is not on sale; nothing granted",
                             offerEnumName(offer.name));
        return;
    }
    AnalyticsManager::LogEvent("use_offer", "offer_type", std::string(offerEnumName(offer.name)));
    bool granted = false;
    if (RewardsManager* rewards = RewardsManager::instance) {
        // GetReward stands left of the ||, so it runs for each reward; the other way round, the
        // first success would skip the rest, and a starter pack would give one creature instead of
        // two.
        for (const RewardModel& reward : offer.rewards)
            granted = rewards->GetReward(reward, "", "") || granted;
    } else {
        Engine::Log::error("USE_OFFER: no reward service in this scene; offer {} granted nothing",
                           offerEnumName(offer.name));
    }
    if (granted && data.callback) data.callback();
    // Only the very offer used: a newer listing of the same name (put up after this one expired) stays.
    if (offer.once && offerRepository && listed.timeLeft == offer.timeLeft)
        offerRepository->removeOffer(offer);
    // Saved after the removal, so the written list no longer holds a once offer that was just
    // used.
    if (_data) _data->Save(false);
    hideShopAfterGrant();
}

void OfferManager::hideShopAfterGrant() {
    const GameController* gc = _GC.get();
    UIIngame* hud = gc ? gc->_uiIngame.get() : nullptr;
    if (!hud) return;
    if (UIGemShop* shop = hud->uiGemShop.get()) shop->Hide();
    GOU::setActive(hud->icoNewCollections, true);
}
