/*
 * Carries a rewarded-video request from the window that makes it to the payout, and turns
 * offerwall totals into gems. ShowRewardedVideo keeps the reward in rewardModel and starts a
 * video; the wrapper that played it reports to HandleReward, which does the bookkeeping and posts
 * ADMOB_HandleReward; the bean table routes that mail to handleReward, which pays. rewardModel is
 * the only link between request and payout, so one request is pending at a time. Offerwall totals
 * arrive by mail too, and just the part above what was already credited is paid.
 */
#include "services/ads/AdManager.h"

#include <algorithm>
#include <array>

#include "features/rewards/RewardsManager.h"
#include "game/board/GameController.h"
#include "game/framework/GM.h"
#include "game/framework/KeptSingleton.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/log/Log.h"
#include "services/ads/AdMobManager.h"
#include "services/ads/CrossPromoManager.h"
#include "services/ads/FacebookAdsManager.h"
#include "services/ads/IronSourceManager.h"
#include "services/ads/NetworkAdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoInternet.h"
#include "ui/popups/UIMessageNoVideo.h"
#include "ui/popups/UIMessageNoVideoReward.h"

using Vellicor::Managers::GM;
using Vellicor::Observer::MailEnum;

AdManager* AdManager::instance = nullptr;

namespace {

// Opens the HUD popup named by a pointer to member; without a HUD, or with the reference unset,
// nothing happens.
template <class W>
void showPopup(Engine::Ref<W> UIIngame::*inPopup) {
    if (UIIngame* hud = GameController::hud())
        if (W* popup = (hud->*inPopup).get()) popup->Show();
}

// Fills a reference only when it is still empty, so a wrapper bound earlier wins over the one on
// the same object.
template <class C>
void fillFromOwnComponents(Engine::Ref<C>& inField, Engine::GameObject& inObject) {
    if (inField) return;
    if (C* found = inObject.GetComponent<C>()) inField = found->template ref<C>();
}

}  // namespace

// The handler is handleReward, which pays; HandleReward, which differs only in case, is what the
// wrappers call and is the sender of this mail.
const Vellicor::Bean::BeanTable& AdManager::beanTable() {
    static const Vellicor::Bean::BeanTable table =
        Vellicor::Bean::BeanTable::of<AdManager>()
            .handle<&AdManager::isStarted>(MailEnum::GC_START)
            .handle<&AdManager::checkOfferWall>(MailEnum::CHECK_OFFERWALL)
            .handle<&AdManager::handleReward>(MailEnum::ADMOB_HandleReward);
    return table;
}

// When a front already exists it is returned as it is and inBind is not called.
AdManager& AdManager::ensure(const std::function<void(AdManager&)>& inBind) {
    if (instance) return *instance;
    Engine::GameObject& object = Engine::Runtime::current().createObject(OBJECT_NAME);
    // Built inactive, so the front wakes with its wrappers and the scene's values in place.
    object.SetActive(false);
    auto& ironSource = object.AddComponent<IronSourceManager>();
    auto& crossPromo = object.AddComponent<CrossPromoManager>();
    object.AddComponent<AdMobManager>();
    object.AddComponent<NetworkAdsManager>();
    object.AddComponent<FacebookAdsManager>();
    AdManager& front = object.AddComponent<AdManager>();
    front.ironSourceManager = ironSource.ref<IronSourceManager>();
    front.crossPromoManager = crossPromo.ref<CrossPromoManager>();
    // Runs after the two wrapper references are set, so the binding may replace them, and before
    // activation, so Awake sees the final values.
    if (inBind) inBind(front);
    object.SetActive(true);
    return front;
}

void AdManager::Awake() {
    // A copy that fails to claim the instance leaves before any Init, so the ad networks are
    // started once, by the kept front.
    if (!Vellicor::Managers::KeptSingleton::claim(instance, *this, "More than one Ads manager in the scene"))
        return;
    fillFromOwnComponents(adMobManager, gameObject());
    fillFromOwnComponents(networkAdsManager, gameObject());
    fillFromOwnComponents(fbAdsManager, gameObject());
    if (NetworkAdsManager* network = networkAdsManager.get()) network->Init();
    if (FacebookAdsManager* fb = fbAdsManager.get()) fb->Init();
    // Initialised last, after the other networks. The cross-promotion wrapper is not started here,
    // as its Init belongs to a later moment.
    if (IronSourceManager* ironSource = ironSourceManager.get()) ironSource->Init();
    adGCDTimer = START_COOLDOWN;
}

void AdManager::OnDestroy() {
    Vellicor::Managers::KeptSingleton::release(instance, *this);
}

void AdManager::Update() {
    if (adGCDTimer <= 0.0f) return;
    // Clamped at zero, so a long frame cannot leave a negative cooldown: 0.01 s left and a 0.03 s
    // frame give 0.
    adGCDTimer = std::max(0.0f, adGCDTimer - Engine::Time::deltaTime());
}

// ---- rewarded video ----

void AdManager::ShowRewardedVideo(AdMobType /*type*/, const RewardModel& reward) {
    if (const auto data = PersistentDataManager::Instance()) data->Save(false);
    AdManager* front = instance;
    if (!front) {
        Engine::Log::error("ShowRewardedVideo Error 1");
        return;
    }
    // Stored before a video is chosen, because the reports that come back carry no reward, only a
    // type for analytics. A new request overwrites the one before it.
    front->rewardModel = reward;
    const bool online =
        Engine::Runtime::current().device().reachability() != Engine::NetworkReachability::NotReachable;
    Engine::Log::info("ShowRewardedVideo: {}", online ? "the device is online" : "the device has no network");
    if (!online) {
        showPopup(&UIIngame::uiMessageNoInternet);
        return;
    }
    CrossPromoManager* crossPromo = front->crossPromoManager.get();
    // The flag falls only when a cross-promotion video is really started. If none is loaded at the
    // first request, that request goes to IronSource and a later one may still get the promotion.
    if (front->_isCrossPromoAtOnce && crossPromo && crossPromo->hasContent()) {
        front->_isCrossPromoAtOnce = false;
        Engine::Log::info("CrossPromo Show RewardedVideo");
        crossPromo->ShowAd();
        return;
    }
    Engine::Log::info("IronSource Show RewardedVideo");
    if (IronSourceManager* ironSource = front->ironSourceManager.get()) ironSource->ShowAd();
}

// The type is used for logging and analytics alone; what gets paid is rewardModel. The payout
// itself is left to the mail, so it happens in handleReward and not inside the wrapper's callback.
void AdManager::HandleReward(AdMobType type) {
    ResetTimer();
    MinusVideo();
    const std::string rewardType(RewardTypeName(rewardModel.type));
    Engine::Log::info("HandleReward {} for {}", toString(type), rewardType);
    AnalyticsManager::LogEvent("ad_watched", "reward_type", rewardType);
    AnalyticsManager::LogEvent("ad_watched_" + std::string(toString(type)), "reward_type", rewardType);
    GM::sendMailMainThread(MailEnum::ADMOB_HandleReward);
}

void AdManager::MinusVideo() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // Going from 3 to 2 just returns. Going from 1 to 0 starts the cooldown, and so does a call at
    // 0, where the -1 is set back to 0.
    --data->rewardVideosLeft;
    if (data->rewardVideosLeft > 0) return;
    data->rewardVideosLeft = 0;
    if (const GameController* gc = GameController::instance) data->rewardVideoCooldown = gc->REWARD_COOLDOWN;
}

void AdManager::HandleNoVideoLoadedMessage(AdSourceType source, AdMobType /*type*/) {
    // Only an IronSource failure can earn a free reward. With a limit of 2, the first two such
    // failures of a run pay and the third opens the no-video popup.
    if (source != AdSourceType::ironSource || freeRewardsGained >= freeRewardsLimit) {
        showPopup(&UIIngame::uiMessageNoVideo);
        return;
    }
    AnalyticsManager::LogEvent("ad_failed_ironsource");
    ++freeRewardsGained;
    showPopup(&UIIngame::uiMessageNoVideoReward);
    // Takes the same payout path as a watched video but skips HandleReward, so the video budget is
    // not reduced and no ad_watched event is logged.
    GM::sendMailMainThread(MailEnum::ADMOB_HandleReward);
    ResetTimer();
}

// rewardModel is not cleared after paying, so each ADMOB_HandleReward mail pays it again; a sender
// must post the mail once per earned reward.
void AdManager::handleReward() {
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(rewardModel, "ADMOB_Reward", "");
}

// ---- offerwall ----

void AdManager::showOfferwall(OfferWallEnum placement) {
    if (instance)
        if (IronSourceManager* ironSource = instance->ironSourceManager.get())
            ironSource->showOfferwall(placement);
}

bool AdManager::isOfferwallAvailable() {
    const IronSourceManager* ironSource = instance ? instance->ironSourceManager.get() : nullptr;
    return ironSource && ironSource->isOfferwallAvailable();
}

// A total that came in before the start is still held in totalOfferWall and is processed again
// here. Zero means none was reported yet, so the mediation is asked for it.
void AdManager::isStarted() {
    checkOfferWall(totalOfferWall);
    if (totalOfferWall == 0)
        if (IronSourceManager* ironSource = ironSourceManager.get()) ironSource->getOfferwallCredits();
}

void AdManager::checkOfferWall(int total) {
    totalOfferWall = total;
    const auto data = PersistentDataManager::Instance();
    if (!data || total <= 0 || total - data->totalCredits <= 0) return;
    if (data->firstCalcCredits) {
        data->firstCalcCredits = false;
        if (data->launchedTimes < 2) {
            data->Save(false);
            return;
        }
    }
    // The reported total is cumulative, so only the difference is paid: a total of 50 with 30
    // already credited gives 20 gems and moves totalCredits to 50. The same 50 reported again
    // stops at the check above.
    const int credited = total - data->totalCredits;
    data->totalCredits = total;
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(
            {RewardType::gems, static_cast<float>(credited), 0, BranchType::science, gameObject().ref()},
            "offerwall", "");
    // Saved at once, since a lost totalCredits would let the same total be credited again in the
    // next run.
    data->Save(false);
}

// The names are found by position, so the array must keep the order of RewardType's values. A
// value past the end gives "none", and so does a negative one, which becomes a huge index when
// made unsigned.
std::string_view AdManager::RewardTypeName(RewardType inType) {
    static constexpr std::array<std::string_view, 24> names{
        "none",          "incomeX2",        "warpAD",        "pigX2",       "creature",     "gems",
        "coins",         "merger",          "gemvault",      "goldDna",     "dailyRestore", "skin",
        "boosterpack",   "boosterpackEpic", "shuttleboost",  "alienDNA",    "lastCreature", "lastSkin",
        "incomeX2Value", "skinEra",         "gemsPurchased", "lastOneSkin", "pigCoins",     "coinspack"};
    const auto index = static_cast<std::size_t>(inType);
    return index < names.size() ? names[index] : names[0];
}
