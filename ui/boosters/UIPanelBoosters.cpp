/*
 * Lets the player browse, buy and open booster packs, then take what was inside. One kind of pack
 * is shown at a time; isEpic picks it, and RefreshBooster redraws count, prices and buttons from
 * the record. Opening runs from OnOpenPressed through the inventory's callback to openBP, which
 * only displays the items. OnTakePressed grants them later from data->openedBoosterPack, so a
 * reveal that was left early can be shown again. The opening flag blocks switching and a second
 * opening while the pack dissolves.
 */
#include "ui/boosters/UIPanelBoosters.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "features/inventory/InventoryManager.h"
#include "features/inventory/Item.h"
#include "features/offers/IOfferRepository.h"
#include "features/rewards/RewardsManager.h"
#include "features/store/IInAppManager.h"
#include "features/store/InAppManager.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/Material.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/base/Swipe.h"
#include "ui/boosters/UIBoosterPackWidget.h"
#include "ui/boosters/UILootWidget.h"
#include "ui/collections/UICollections.h"
#include "ui/hud/UIButtonInfoWidget.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoGems.h"

namespace {

using Vellicor::Localizator;
using Vellicor::Utils;
using PersistentData = Vellicor::Models::PersistentData;
constexpr const char* kDissolve = "_Dissolve";
constexpr int kLevelsPerWorld = BoardGeometry::LEVELS_PER_WORLD;

std::shared_ptr<PersistentData> record() {
    return PersistentDataManager::Instance();
}

// Pads the level for the text keys: 7 gives "07", as in creature_07, and 12 stays "12".
std::string twoDigits(int inLevel) {
    return fmt::format("{:02}", inLevel);
}

// The key part of a branch's own creatures above the shared levels.
std::string branchSuffix(int inLevel, BranchType inBranch) {
    // Shared levels have one key for all branches, so the branch is looked at only above them.
    if (inLevel <= BoardGeometry::LAST_SHARED_LEVEL) return "";
    if (inBranch == BranchType::culture) return "_culture";
    if (inBranch == BranchType::war) return "_war";
    return "";
}

// Whether a level was ever reached in a branch.
bool everReached(const PersistentData& inData, int inLevel, BranchType inBranch) {
    const std::vector<bool>& reached =
        inLevel <= BoardGeometry::LAST_SHARED_LEVEL ? inData.creaturesInventAllTime
        : inBranch == BranchType::culture           ? inData.creaturesInventCultureAllTime
        : inBranch == BranchType::war               ? inData.creaturesInventWarAllTime
                                                    : inData.creaturesInventAllTime;
    // The list is indexed by the level itself, not by level - 1. A level outside it counts as
    // never reached.
    return inLevel >= 0 && static_cast<std::size_t>(inLevel) < reached.size() && reached[inLevel];
}

// Gives T's zero value for an index outside the list, so showSkin can go on with 0: in a list of
// three, index 3 gives 0.
template <class T>
T at(const std::vector<T>& inList, int inIndex) {
    return inIndex >= 0 && static_cast<std::size_t>(inIndex) < inList.size() ? inList[inIndex] : T{};
}

// Still returns null after logging, so callers must test the result before granting anything.
RewardsManager* rewards() {
    if (!RewardsManager::instance) Engine::Log::error("UIPanelBoosters: no reward service in the scene");
    return RewardsManager::instance;
}

}  // namespace

const Vellicor::Bean::BeanTable& UIPanelBoosters::beanTable() {
    // Built once, on the first call. Both injected members are tested before they are used below.
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIPanelBoosters>()
                                                       .inject(&UIPanelBoosters::inAppManager)
                                                       .inject(&UIPanelBoosters::offerRepository);
    return table;
}

void UIPanelBoosters::OnEnable() {
    BeanComponent::OnEnable();
    // A flag left true from an earlier opening would make OnButtonPressed and OnOpenPressed refuse
    // to act.
    opening = false;
    if (Engine::GameObject* container = boosterContainer.get()) {
        Engine::Transform& t = container->transform();
        // Counting down keeps the remaining indices valid even if a destroyed child leaves the
        // list at once.
        for (int i = t.childCount() - 1; i >= 0; --i)
            Engine::Object::Destroy(t.GetChild(i).gameObject());
        boosterCurrent = newPack(t).ref<UIBoosterPackWidget>();
    }
    RefreshBooster(boosterCurrent.get());
    GOU::setActive(rewardsContainer, false);
    if (UIIngame* hud = GameController::hud()) GOU::setActive(hud->icoNewBoosters, false);
    // Items opened earlier and not taken yet are shown again, ready to take.
    if (const auto data = record(); data && data->openedBoosterPack.waiting()) {
        openBP(data->openedBoosterPack.items);
        GOU::setActive(getRewardsButton, true);
    }
}

void UIPanelBoosters::FixedUpdate() {
    // Zero means no swipe; 1 and -1 go on as the slide direction. The cooldown stops at 0, so 0.01
    // left and a step of 0.02 gives 0, not a negative rest.
    if (const int step = Swipe::horizontalStep()) OnButtonPressed(step);
    if (swipeCooldown > 0) swipeCooldown = std::max(0.0f, swipeCooldown - Engine::Time::fixedDeltaTime());
}

// Returns a usable widget even when the prototype has none. The parts of the added one are unset,
// which is why its users check them.
UIBoosterPackWidget& UIPanelBoosters::newPack(Engine::Transform& container) {
    Engine::GameObject& pack =
        Engine::Object::Instantiate(boosterPrototype, container.position(), &container);
    if (auto* widget = pack.GetComponent<UIBoosterPackWidget>()) return *widget;
    Engine::Log::error("UIPanelBoosters: the pack prototype has no UIBoosterPackWidget");
    return pack.AddComponent<UIBoosterPackWidget>();
}

void UIPanelBoosters::RefreshBooster(UIBoosterPackWidget* pack) {
    if (!pack) return;
    const auto data = record();
    // Without a record the count is 0, as if the player had no packs.
    const int n = data ? data->inventory.getItemCount(displayedKind(), 0) : 0;
    GOU::setActive(pack->imgEpic, isEpic);
    if (Engine::Image* common = pack->imgCommon.get()) common->setEnabled(!isEpic);
    GOU::setActive(pack->openFx, false);
    GOU::setActive(pack->counter, true);
    if (UIButtonInfoWidget* info = infoWidget.get()) info->gameObject().SetActive(true);
    GOU::setText(pack->textCounter, std::to_string(n));
    // The panel drives one dissolve material, and an opening leaves its value at 1, so it is put
    // back to 0 before a pack is shown.
    setDissolve(0.0f);
    // With 3 packs the open button shows and the buy button hides; with 0 it is the other way
    // round. The lock below overrides both, so it must be applied after these lines.
    GOU::setActive(openBoosterButton, n > 0);
    GOU::setActive(buyBoosterButton, n <= 0);
    const std::string buy = Localizator::GetLoc("collections_buy_button");
    GOU::setText(boosterCostInfoText, buy + " x1 ");
    GOU::setText(boosterCostText, std::to_string(isEpic ? priceEpic : priceCommon));
    GOU::setText(boosterCost10InfoText, buy + " x10 ");
    GOU::setText(boosterCost10Text, std::to_string(isEpic ? priceEpic10 : priceCommon10));
    GOU::setText(boosterTypeText,
                 Localizator::GetLoc(isEpic ? "collections_booster_epic" : "collections_booster_common"));
    // Epic packs stay locked until the player has got past the shared levels at some time. A
    // missing record also counts as locked.
    const bool locked = isEpic && (!data || data->evoMaxLevelAllTime <= BoardGeometry::LAST_SHARED_LEVEL);
    if (locked) {
        GOU::setActive(buyBoosterButton, false);
        GOU::setActive(openBoosterButton, false);
    }
    GOU::setActive(buyBoosterLock, locked);
    if (UIButtonInfoWidget* info = infoWidget.get())
        GOU::setText(info->infoFrameText, Localizator::GetLoc(std::string("collections_booster_info_") +
                                                              (isEpic ? "epic" : "common")));
    refreshStoreButton();
}

void UIPanelBoosters::refreshStoreButton() {
    // The offer found is compared by name, so a result for some other offer does not count as
    // being on sale.
    const bool onSale = offerRepository &&
                        offerRepository->findOffer(OfferEnum::boosters_pack).name == OfferEnum::boosters_pack;
    GOU::setActive(storeBoosterButton, onSale);
    if (onSale && inAppManager)
        GOU::setText(storeBoosterPriceText, inAppManager->GetProductLocalizedPriceString(
                                                InAppManager::productBoosterPack.productName));
}

void UIPanelBoosters::setDissolve(float value) {
    if (boosterDissolveMaterial) boosterDissolveMaterial->SetFloat(kDissolve, value);
}

void UIPanelBoosters::OnButtonPressed(int dir) {
    Engine::GameObject* container = boosterContainer.get();
    if (!container || opening) return;
    Engine::Transform& t = container->transform();
    // The outgoing pack remains a child until its slide ends, so two children mean that a switch
    // is still running.
    if (t.childCount() > 1 || swipeCooldown > 0) return;
    swipeCooldown = SWITCH_COOLDOWN;
    // With dir 1 the old pack leaves to the left and the new one comes in from the right; with -1
    // both are mirrored.
    const float shift = SLIDE_DISTANCE * static_cast<float>(dir);
    if (t.childCount() == 1) {
        // The completion callback holds a ref and asks it again, because the pack may already be
        // gone when the slide ends, for instance after OnEnable cleared the container.
        Engine::GameObject& old = t.GetChild(0).gameObject();
        Engine::Tweens::DOLocalMoveX(old.transform(), old.transform().localPosition().x - shift,
                                     SLIDE_SECONDS)
            .SetEase(Engine::Ease::InQuad)
            .OnComplete([ref = old.ref()] {
                if (Engine::GameObject* o = ref.get()) Engine::Object::Destroy(*o);
            });
    }
    UIBoosterPackWidget& pack = newPack(t);
    Engine::Transform& p = pack.transform();
    // The resting place is read before the pack is moved aside, since it is the target of the
    // slide.
    const Engine::Vector3 q = p.localPosition();
    p.setLocalPosition({q.x + shift, q.y, q.z});
    Engine::Tweens::DOLocalMoveX(p, q.x, SLIDE_SECONDS).SetEase(Engine::Ease::InQuad);
    boosterCurrent = pack.ref<UIBoosterPackWidget>();
    // Must flip before the refresh, which chooses picture, prices and lock by it. As there are two
    // kinds, both directions lead to the other one.
    isEpic = !isEpic;
    RefreshBooster(&pack);
}

void UIPanelBoosters::OnBuyPressed(int value) {
    // Any other amount has no price of its own: 5 packs would be charged as one.
    if (value != 1 && value != 10) {
        Engine::Log::error("UIPanelBoosters: packs are sold by 1 or 10, not {}", value);
        return;
    }
    const auto data = record();
    if (!data) return;
    const int price =
        value == 10 ? (isEpic ? priceEpic10 : priceCommon10) : (isEpic ? priceEpic : priceCommon);
    UIIngame* hud = GameController::hud();
    // Too few gems ends the purchase before anything in the record has changed.
    if (data->GemsTotal() < price) {
        if (UIMessageNoGems* popup = hud ? hud->uiMessageNoGems.get() : nullptr) popup->Show();
        return;
    }
    RewardModel packs;
    packs.type = isEpic ? RewardType::boosterpackEpic : RewardType::boosterpack;
    packs.value = static_cast<float>(value);
    if (RewardsManager* service = rewards()) service->GetReward(packs, "", "");
    const std::size_t kind = isEpic ? 1 : 0;
    // Entry 0 counts common packs and entry 1 epic ones. A shorter list from the record is filled
    // up with zeros before it is indexed.
    if (data->boostersPurchased.size() <= kind) data->boostersPurchased.resize(2, 0);
    data->boostersPurchased[kind] += value;
    const char* event = isEpic ? (value == 10 ? "booster_purchased_epic_q" : "booster_purchased_epic")
                               : (value == 10 ? "booster_purchased_common" : "booster_purchased_common_q");
    AnalyticsManager::LogEvent(event);
    RefreshBooster(boosterCurrent.get());
    data->GemsSpend(price, "Booster", event);
    if (hud) hud->RefreshGemsValue();
    // Saving comes last so that it holds the packs, the purchase count and the spent gems
    // together.
    data->Save(true);
}

void UIPanelBoosters::OnOpenPressed() {
    // Read once and captured by the delayed call below, so the pack used is of the kind that was
    // checked here.
    const ItemEnum kind = displayedKind();
    const auto data = record();
    if (!data || opening || data->inventory.getItemCount(kind, 0) <= 0) return;
    if (data->openedBoosterPack.waiting()) {
        // The items of the last pack are still to be taken: show them rather than open another.
        openBP(data->openedBoosterPack.items);
        GOU::setActive(getRewardsButton, true);
        return;
    }
    opening = true;
    if (UIBoosterPackWidget* pack = boosterCurrent.get()) {
        GOU::setActive(pack->counter, false);
        if (Engine::Animator* animator = pack->animator.get()) animator->Play("BoosterPack_Open");
        GOU::setActive(pack->openFx, true);
    }
    if (UIButtonInfoWidget* info = infoWidget.get()) info->gameObject().SetActive(false);
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("fx_booster_open");
    GOU::setActive(getRewardsButton, false);
    GOU::setActive(openBoosterButton, false);

    // The tween's getter and setter run after this method has returned, so they share the value
    // through a shared_ptr. It climbs from -0.5 to 1.
    auto dissolve = std::make_shared<float>(-0.5f);
    setDissolve(*dissolve);
    Engine::Tweens::To(
        *this, [dissolve] { return *dissolve; },
        [this, dissolve](float v) {
            *dissolve = v;
            setDissolve(v);
        },
        1.0f, DISSOLVE_SECONDS)
        .OnComplete([this] {
            // openBP switches the rewards container on, so its state tells whether items came out.
            // If not, the refresh brings the pack back undissolved with the right buttons.
            opening = false;
            if (GOU::isActive(rewardsContainer))
                GOU::setActive(getRewardsButton, true);
            else
                RefreshBooster(boosterCurrent.get());  // the pack could not be opened after all
        });
    Engine::Tweens::DelayedCall(*this, REVEAL_AFTER, [this, kind] {
        InventoryManager& inventory = Vellicor::Managers::GrandManager::InventoryManager();
        // The callback is set just around useItem, so that packs used elsewhere do not open this
        // panel's reveal.
        inventory.callback = [this](const std::vector<BoosterPackItem>& items) { openBP(items); };
        inventory.useItem(Item::getBooster(kind, 1));
        inventory.callback = nullptr;
    });
}

void UIPanelBoosters::openBP(const std::vector<BoosterPackItem>& items) {
    openedBooster = items;
    GOU::setActive(rewardsContainer, true);
    // Widget 0 is for the skin and the others are for loot, so there must be at least one item for
    // each widget. Further items are not displayed, though OnTakePressed still grants them.
    if (items.size() < lootWidgets.size()) {
        Engine::Log::error("UIPanelBoosters: a pack of {} items, not {}", items.size(), lootWidgets.size());
        return;
    }
    if (UILootWidget* skin = lootWidgets[0].get()) showSkin(*skin, items[0]);
    for (std::size_t k = 1; k < lootWidgets.size(); ++k) {
        UILootWidget* entry = lootWidgets[k].get();
        if (!entry) continue;
        showLoot(*entry, items[k]);
        revealEntry(*entry, static_cast<int>(k));
    }
}

void UIPanelBoosters::showSkin(UILootWidget& entry, const BoosterPackItem& item) const {
    const auto data = record();
    if (!data) return;
    // Levels start at 1. The clamp turns a value of 0 into 1, so that level - 1 below is never
    // negative.
    const int level = std::clamp(item.value, 1, BoardGeometry::TOP_LEVEL);
    const BranchType branch = SkinsModel::getCurrentBranch(level, item.typeSkin);
    // Levels 1 to kLevelsPerWorld give world 0, and the next one gives world 1.
    const int world = (level - 1) / kLevelsPerWorld;
    entry.rewardType = item.type;
    entry.rewardValue = static_cast<float>(item.value);
    const bool reached = everReached(*data, level, branch);
    if (Engine::Image* picture = entry.lootImg.get()) {
        picture->setSprite(Utils::GetCreatureImage(level, true, branch));
        picture->setColor(reached ? Engine::Color::white() : Engine::Color::black());
        picture->gameObject().SetActive(true);
    }
    GOU::setText(entry.lootNameText, reached ? Localizator::GetLoc("collections_neo") +
                                                   Localizator::GetLoc("creature_" + twoDigits(level) +
                                                                       branchSuffix(level, branch) + "_skin")
                                             : "???");
    if (!entry.coinIncomeText) return;
    const GameController* gc = GameController::instance;
    const float income = gc ? at(gc->evosIncome, level - 1) : 0.0f;
    // Bonus in percent: 3 active DNA with a multiplier of 10 and an upgrade bonus of 5 give 3 * 15
    // = 45.
    const int dna =
        data->goldDNAActive * ((gc ? gc->GOLD_DNA_MULTIPLIER : 0) + data->upgradesData.upgradeDNABonus);
    // One is added for the skin in this pack, which is not granted until it is taken. With 2 owned
    // and a world multiplier of 2 this is 3 * 2 = 6.
    const int skins =
        (data->skins.getItemCount(level, branch) + 1) * (gc ? at(gc->epicMultiplier, world) : 0);
    // With an income of 10, 45 percent and a factor of 6, the text shows 10 * 1.45 * 6 = 87 a
    // second.
    const float value = income * (1.0f + static_cast<float>(dna) / 100.0f) * static_cast<float>(skins);
    GOU::setText(entry.coinIncomeText, Utils::RoundNumber(value) + "/" + Localizator::GetLoc("sys_sec"));
}

void UIPanelBoosters::showLoot(UILootWidget& entry, const BoosterPackItem& item) const {
    entry.rewardType = item.type;
    entry.rewardValue = static_cast<float>(item.value);
    const RewardType type = item.type;
    // The slots are reused from pack to pack, so every icon is set each time, not just the
    // matching one.
    GOU::setActive(entry.imgGoldDNA, type == RewardType::goldDna);
    GOU::setActive(entry.imgGems, type == RewardType::gems);
    GOU::setActive(entry.imgGold, type == RewardType::coins);
    GOU::setActive(entry.imgX2, type == RewardType::incomeX2);
    GOU::setActive(entry.imgBooster, type == RewardType::boosterpack);
    if (Engine::Image* picture = entry.lootImg.get())
        picture->gameObject().SetActive(type == RewardType::creature);
    const auto data = record();
    std::string name = std::to_string(item.value);
    if (type == RewardType::creature) {
        const int level = std::clamp(item.value, 1, BoardGeometry::TOP_LEVEL);
        // A creature follows the player's current branch, whereas showSkin uses the branch kind
        // stored in the item.
        const BranchType branch =
            data ? SkinsModel::getCurrentBranch(level, data->currentBranch) : BranchType::science;
        if (Engine::Image* picture = entry.lootImg.get()) {
            picture->setSprite(Utils::GetCreatureImage(level, false, branch));
            picture->setColor(Engine::Color::white());
        }
        name = Localizator::GetLoc("creature_" + twoDigits(level) + branchSuffix(level, branch));
    } else if (type == RewardType::incomeX2) {
        name = "+2 " + Localizator::GetLoc("sys_hour");
    } else if (type == RewardType::coins) {
        // Coins are stored as a multiple of the income: 300 at 2.5 coins a second shows 750.
        // OnTakePressed multiplies in the same way when it grants them.
        name = Utils::RoundNumber((data ? data->coinsPS : 0.0f) * static_cast<float>(item.value));
    }
    GOU::setText(entry.lootNameText, name);
}

void UIPanelBoosters::revealEntry(UILootWidget& entry, int k) {
    Engine::Transform& t = entry.transform();
    // A slide left from an earlier reveal would go on moving the entry against the new one.
    Engine::Tweens::Kill(t);
    std::optional<Engine::Vector3>& stored = lootHome[static_cast<std::size_t>(k)];
    // The home position is remembered on the first reveal only. Later the entry may be caught
    // halfway through a slide, and reading it again would shift its place for good.
    if (!stored) stored = t.localPosition();
    const Engine::Vector3 home = *stored;
    t.setLocalPosition({0, 0, home.z});
    // Hidden until its own slide starts, so waiting entries do not pile up in the middle. Entry 1
    // starts after 0.2 seconds, entry 3 after 0.6.
    entry.gameObject().SetActive(false);
    Engine::Tweens::DOLocalMove(t, home, 0.5f)
        .SetDelay(0.2f * static_cast<float>(k))
        .OnStart([ref = entry.gameObject().ref()] { GOU::setActive(ref, true); });
}

void UIPanelBoosters::OnTakePressed() {
    const auto data = record();
    if (!data) return;
    // With nothing waiting, a press only closes the reveal, so a second press grants nothing.
    if (!data->openedBoosterPack.waiting()) {
        GOU::setActive(rewardsContainer, false);
        RefreshBooster(boosterCurrent.get());
        return;
    }
    // Taken from the record before the grants, so no save between them can keep the pack to take again.
    const OpenedBoosterPack pack = std::exchange(data->openedBoosterPack, OpenedBoosterPack{});
    RewardsManager* service = rewards();
    const BoosterPackItem& skin = pack.items[0];
    const int level = std::clamp(skin.value, 1, BoardGeometry::TOP_LEVEL);
    const BranchType branch = SkinsModel::getCurrentBranch(level, skin.typeSkin);
    // Read before the grant below, which would otherwise hide that this is the first skin of its
    // kind.
    const int owned = data->skins.getItemCount(level, branch);
    if (skin.type == RewardType::skin && service) {
        RewardModel reward;
        reward.type = RewardType::skin;
        reward.level = level;
        reward.branch = skin.typeSkin;
        service->GetReward(reward, "", "");
    }
    // The new-entry mark appears for a first skin, or when its world may be collected; the world
    // is asked about after the grant.
    if (owned == 0 || data->skins.isWorldMayCollecting((level - 1) / kLevelsPerWorld, skin.typeSkin))
        if (UIIngame* hud = GameController::hud())
            if (UICollections* collections = hud->uiCollections.get())
                GOU::setActive(collections->icoNewEvopedia, true);
    const std::string detail =
        pack.id == ItemEnum::BOOSTER_PACK_EPIC ? "BOOSTER_PACK_EPIC" : "BOOSTER_PACK_COMMON";
    // Item 0 is the skin, granted above, so the loot starts at 1.
    for (std::size_t k = 1; k < pack.items.size() && service; ++k) {
        const BoosterPackItem& item = pack.items[k];
        RewardModel reward;
        reward.type = item.type;
        reward.value = static_cast<float>(item.value);
        if (item.type == RewardType::coins) reward.value *= data->coinsPS;
        reward.level = item.value;
        // Only items that have a widget get a source object; the rest are granted without one.
        if (k < lootWidgets.size())
            if (UILootWidget* entry = lootWidgets[k].get()) reward.fromObj = entry->gameObject().ref();
        service->GetReward(reward, "Booster", detail);
    }
    RefreshBooster(boosterCurrent.get());
    GOU::setActive(rewardsContainer, false);
    // Saved once the pack is cleared and its rewards have been requested, so both are in the same
    // record.
    data->Save(true);
}

void UIPanelBoosters::OnStorePressed() {
    // Only starts the purchase; the pack count shown here is not touched.
    if (inAppManager) inAppManager->BuyProductID(InAppManager::productBoosterPack);
}

void UIPanelBoosters::DebugAddCommon() {
    // Goes straight to the inventory, past the gem price and the purchase counters of
    // OnBuyPressed.
    Vellicor::Managers::GrandManager::InventoryManager().pickUpItem(
        Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1));
    RefreshBooster(boosterCurrent.get());
}

void UIPanelBoosters::DebugAddEpic() {
    Vellicor::Managers::GrandManager::InventoryManager().pickUpItem(
        Item::getBooster(ItemEnum::BOOSTER_PACK_EPIC, 1));
    RefreshBooster(boosterCurrent.get());
}
