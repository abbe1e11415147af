#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "features/inventory/Item.h"
#include "features/offers/IOfferRepository.h"
#include "features/offers/OfferManager.h"
#include "features/offers/OfferModel.h"
#include "features/offers/OffersManager.h"
#include "features/store/ProductStruct.h"
#include "game/framework/BeanRef.h"
#include "game/framework/BeanTable.h"
#include "game/framework/CallbackWithData.h"
#include "game/framework/GM.h"
#include "game/framework/GrandManager.h"
#include "game/framework/MailEnum.h"
#include "platform/log/LogCapture.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "tests/support/ZoneScope.h"

namespace {

using BoardTest::BoardWorld;
using BoardTest::Listen;
using BoardTest::PersistentData;
using Vellicor::Managers::GM;
using Vellicor::Managers::GrandManager;
using Vellicor::Models::CallbackWithData;
using Vellicor::Observer::MailEnum;

constexpr std::int64_t kStart = 1'767'225'600;  // 2026-01-01 00:00 UTC, the test runtime's clock

// A bean that only reaches the offer beans, as an offer rule does.
struct OfferProbe {
    Vellicor::Bean::Inject<IOfferRepository> repository;
    Vellicor::Bean::Inject<OfferManager> manager;
    static const Vellicor::Bean::BeanTable& beanTable() {
        static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<OfferProbe>()
                                                           .inject(&OfferProbe::repository)
                                                           .inject(&OfferProbe::manager);
        return table;
    }
};

using TestSupport::ZoneScope;

// The game scene with the offer beans in reach.
class OfferListTest : public ::testing::Test {
protected:
    void start(const BoardWorld::Seed& inSeed = {}) {
        world_ = std::make_unique<BoardWorld>(inSeed);
        GrandManager::attachBean(probeRef_);
        ASSERT_TRUE(probe_->repository);
        ASSERT_TRUE(probe_->manager);
    }
    void TearDown() override {
        GrandManager::deattachBean(probeRef_);
        world_.reset();
    }

    BoardWorld& world() { return *world_; }
    PersistentData& data() { return world_->data(); }
    IOfferRepository& repository() { return *probe_->repository; }
    OfferManager& manager() { return *probe_->manager; }
    const std::vector<OfferModel>& listed() { return data().listOffers; }

    // Moves the UTC clock to that many seconds after the start and runs a frame (TICK).
    void at(std::int64_t inSecondsAfterStart) {
        world().test.clock().set(static_cast<double>(kStart + inSecondsAfterStart));
        world().frames(1);
    }

    static void bought(const std::string& inProductId) {
        GM::sendMail(MailEnum::BOUGHT_PRODUCT,
                     std::make_shared<ProductStruct>(ProductStruct{inProductId, 0}));
    }
    // Uses an offer as the gem card does, with a callback that counts the charges.
    void useWithGems(const OfferModel& inOffer) {
        GM::sendMail(MailEnum::USE_OFFER,
                     std::make_shared<CallbackWithData<OfferModel>>(inOffer, [this] { ++charges_; }));
    }
    int creaturesOnBoard() { return world().occupied(0); }

    int charges_ = 0;

private:
    std::unique_ptr<BoardWorld> world_;
    std::shared_ptr<OfferProbe> probe_ = std::make_shared<OfferProbe>();
    Vellicor::Bean::BeanRef probeRef_ = Vellicor::Bean::BeanRef::of(probe_);
};

// ---- expiry on absolute UTC time ----

class OfferExpiryZoneTest : public OfferListTest, public ::testing::WithParamInterface<const char*> {};

// The stored expiry is the same UTC second whatever the local zone, and the offer leaves at that second.
TEST_P(OfferExpiryZoneTest, ExpiresAtTheSameUtcSecondInEveryZone) {
    const ZoneScope zone(GetParam());
    start();
    repository().addOffer(OfferModel::SMART_BOOSTER);
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed()[0].timeLeft, kStart + 10800);
    EXPECT_EQ(manager().offerTimeOut, kStart + 10800);

    at(10799);
    EXPECT_EQ(listed().size(), 1u);
    const Listen refresh(MailEnum::OFFERS_REFRESH);
    at(10800);
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(refresh.mails().size(), 1u);
    EXPECT_EQ(manager().offerTimeOut, 0);
}

INSTANTIATE_TEST_SUITE_P(Zones, OfferExpiryZoneTest,
                         ::testing::Values("UTC", "Pacific/Kiritimati", "America/Los_Angeles"),
                         [](const ::testing::TestParamInfo<const char*>& inCase) {
                             std::string name = inCase.param;
                             for (char& c : name)
                                 if (c == '/') c = '_';
                             return name;
                         });

// Offers saved with expiries that passed while the game was closed are gone right after GC_START, the
// equal ones in the same pass, and the timer waits for the one still on sale.
TEST_F(OfferListTest, OffersThatExpiredWhileClosedAreGoneAtStart) {
    start([](PersistentData& d) {
        OfferModel gone = OfferModel::STARTER_PACK;
        gone.timeLeft = kStart - 5;
        OfferModel alsoGone = OfferModel::WEEKEND_PACK;
        alsoGone.timeLeft = kStart - 5;
        OfferModel live = OfferModel::BOOSTER_PACK;
        live.timeLeft = kStart + 600;
        d.listOffers = {gone, live, alsoGone};
    });
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed()[0].name, OfferEnum::boosters_pack);
    EXPECT_EQ(manager().offerTimeOut, kStart + 600);
}

// An offer past its expiry answers no lookup, so a rule that looks before the timer has run lists anew.
TEST_F(OfferListTest, AnExpiredOfferNeverBlocksTheNextListing) {
    start();
    repository().addOffer(OfferModel::STARTER_PACK);
    world().test.clock().set(static_cast<double>(kStart + 86400));  // no frame: still listed
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_TRUE(repository().findOffer(OfferEnum::starter_pack).isNone());
    EXPECT_TRUE(repository().findOfferByBundle("tx_vkr_starter_pack").isNone());
    repository().addOffer(OfferModel::STARTER_PACK);
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed()[0].timeLeft, kStart + 2 * 86400);
}

// ---- the list ----

TEST_F(OfferListTest, AddingReplacesByNameAndTheEarliestExpiryComesFirst) {
    start();
    EXPECT_TRUE(repository().getFirstOutOffer().isNone());
    repository().addOffer(OfferModel::BOOSTER_PACK);  // one day
    at(100);
    repository().addOffer(OfferModel::WEEKEND_PACK);      // twelve hours
    repository().addOffer(OfferModel::ERA_UNLOCK_OFFER);  // six hours
    at(200);
    repository().addOffer(OfferModel::BOOSTER_PACK);  // replaced, time restarted
    ASSERT_EQ(listed().size(), 3u);
    EXPECT_EQ(repository().findOffer(OfferEnum::boosters_pack).timeLeft, kStart + 200 + 86400);
    EXPECT_EQ(repository().getFirstOutOffer().name, OfferEnum::era_unlock_offer);
    EXPECT_EQ(manager().offerTimeOut, kStart + 100 + 21600);

    repository().removeOffer(OfferModel::ERA_UNLOCK_OFFER);
    EXPECT_EQ(repository().getFirstOutOffer().name, OfferEnum::weekend_pack);
    EXPECT_EQ(manager().offerTimeOut, kStart + 100 + 43200);
    EXPECT_TRUE(repository().findOffer(OfferEnum::era_unlock_offer).isNone());

    const Listen refresh(MailEnum::OFFERS_REFRESH);
    repository().clear();
    EXPECT_TRUE(listed().empty());
    ASSERT_EQ(refresh.mails().size(), 1u);
    EXPECT_TRUE(refresh.mails()[0].data.isNone());
}

// ---- the purchase chain ----

// The store says a product was bought; the offer it sells is granted once, however often the mail comes.
TEST_F(OfferListTest, AStorePaidOfferIsGrantedOnce) {
    start();
    repository().addOffer(OfferModel::STARTER_PACK);
    const int before = creaturesOnBoard();
    GM::sendMail(MailEnum::BUY_OFFER,
                 std::make_shared<OfferModel>(repository().findOffer(OfferEnum::starter_pack)));
    bought("tx_vkr_starter_pack");
    bought("tx_vkr_starter_pack");
    EXPECT_EQ(creaturesOnBoard(), before + 2);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(world().onDisk()->listOffers.empty());  // saved with the grant
}

// A gem-paid offer is granted and charged once; a repeated use finds it off sale.
TEST_F(OfferListTest, AGemPaidOfferIsGrantedAndChargedOnce) {
    start([](PersistentData& d) { BoardTest::put(d, 0, 0, 2); });  // some income to pay two hours of
    repository().addOffer(OfferModel::COINS_PACK);
    const OfferModel offer = repository().findOffer(OfferEnum::coins_pack);
    const float coins = data().Coins();
    const float twoHours = data().coinsPS * 7200.0f;
    ASSERT_GT(twoHours, 0.0f);
    const Engine::LogCapture log;
    useWithGems(offer);
    useWithGems(offer);
    EXPECT_EQ(charges_, 1);
    EXPECT_FLOAT_EQ(data().Coins(), coins + twoHours);
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(log.contains("not on sale"));
}

// An offer that is not once stays on sale after its grant.
TEST_F(OfferListTest, AnOfferThatIsNotOnceStaysOnSale) {
    start();
    repository().addOffer(OfferModel::BOOSTER_PACK);
    bought("tx_vkr_boosters_pack");
    int packs = 0;
    for (const Item& item : data().inventory.items)
        packs += item.value;
    EXPECT_EQ(packs, 30);
    EXPECT_EQ(listed().size(), 1u);
}

// Bought a moment before it expired, delivered after: the offer is still granted, and a new listing of
// the same offer, put up in between, stays on sale.
TEST_F(OfferListTest, AnOfferBoughtJustBeforeExpiryIsStillGranted) {
    start();
    repository().addOffer(OfferModel::STARTER_PACK);
    at(86399);
    GM::sendMail(MailEnum::BUY_OFFER,
                 std::make_shared<OfferModel>(repository().findOffer(OfferEnum::starter_pack)));
    at(86401);
    ASSERT_TRUE(listed().empty());
    repository().addOffer(OfferModel::STARTER_PACK);
    const int before = creaturesOnBoard();
    bought("tx_vkr_starter_pack");
    EXPECT_EQ(creaturesOnBoard(), before + 2);
    ASSERT_EQ(listed().size(), 1u);
    EXPECT_EQ(listed()[0].timeLeft, kStart + 86401 + 86400);
}

TEST_F(OfferListTest, AProductThatSellsNoOfferOnlyLogs) {
    start();
    const Listen use(MailEnum::USE_OFFER);
    const Engine::LogCapture log;
    bought("tx_vkr_gem_bundle_3_99");
    EXPECT_TRUE(use.mails().empty());
    EXPECT_TRUE(log.contains("OFFER NOT FOUND tx_vkr_gem_bundle_3_99"));
}

// ---- the offer button ----

// The badge shows when the list holds no fewer offers than at the previous showing; an empty list hides
// the button.
TEST_F(OfferListTest, TheOfferButtonFollowsTheList) {
    start();
    OffersManager* front = OffersManager::instance;
    ASSERT_NE(front, nullptr);
    front->offersButton = world().runtime().createObject("OffersButton").ref();
    front->icoOfferNew = world().runtime().createObject("OffersNewBadge").ref();
    struct Step {
        std::vector<OfferModel> offers;
        bool button;
        bool badge;
    };
    const std::vector<Step> steps = {
        {{OfferModel::STARTER_PACK, OfferModel::WEEKEND_PACK, OfferModel::BOOSTER_PACK}, true, true},
        {{OfferModel::STARTER_PACK, OfferModel::WEEKEND_PACK}, true, false},  // fewer: no badge
        {{OfferModel::STARTER_PACK, OfferModel::BOOSTER_PACK}, true, true},   // as many: badge
        {{}, false, true},                                                    // badge left as it was
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        data().listOffers.clear();
        for (OfferModel offer : steps[i].offers) {
            offer.timeLeft += kStart;  // on sale from now
            data().listOffers.push_back(offer);
        }
        GM::sendMail(MailEnum::OFFERS_REFRESH);
        EXPECT_EQ(front->offersButton->activeSelf(), steps[i].button) << "step " << i;
        EXPECT_EQ(front->icoOfferNew->activeSelf(), steps[i].badge) << "step " << i;
    }
    front->OnOfferButtonClick();
    EXPECT_TRUE(front->isOfferWindowShowed);
    EXPECT_FALSE(front->icoOfferNew->activeSelf());
}

// ---- the weekly offer, on local time ----

struct WeeklyCase {
    const char* name;
    Engine::DateTime local;  // Berlin wall clock, UTC+1 in January
    int evoMaxLevel;
    bool claimedBefore;
    bool showed;
    bool claimed;
};

void PrintTo(const WeeklyCase& inCase, std::ostream* inOut) {
    *inOut << inCase.name;
}

class WeeklyOfferTest : public OfferListTest, public ::testing::WithParamInterface<WeeklyCase> {};

TEST_P(WeeklyOfferTest, StartsOnFridayAfternoonOnLocalTime) {
    const WeeklyCase& c = GetParam();
    const ZoneScope zone("Europe/Berlin");
    start();
    world().test.clock().set(c.local.AddSeconds(-3600.0));
    data().evoMaxLevel = c.evoMaxLevel;
    auto& weekly = data().offerData;
    weekly.weeklyOfferShowed = false;
    weekly.weeklyOfferClaimed = c.claimedBefore;
    OffersManager::instance->CheckOffers();
    EXPECT_EQ(weekly.weeklyOfferShowed, c.showed);
    EXPECT_EQ(weekly.weeklyOfferClaimed, c.claimed);
    if (c.showed) {
        EXPECT_FLOAT_EQ(weekly.weeklyOfferTimeLeft, 172800.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calendar, WeeklyOfferTest,
    ::testing::Values(
        WeeklyCase{"FridayBeforeFour", Engine::DateTime(2026, 1, 2, 15, 59), 7, false, false, false},
        WeeklyCase{"FridayAtFour", Engine::DateTime(2026, 1, 2, 16, 0), 7, false, true, false},
        WeeklyCase{"FridayAtFourBelowLevel7", Engine::DateTime(2026, 1, 2, 16, 0), 6, false, false, false},
        WeeklyCase{"SaturdayClaimedStays", Engine::DateTime(2026, 1, 3, 10, 0), 7, true, false, true},
        WeeklyCase{"SundayClearsTheClaim", Engine::DateTime(2026, 1, 4, 10, 0), 7, true, false, false}),
    [](const ::testing::TestParamInfo<WeeklyCase>& inCase) { return std::string(inCase.param.name); });

// The weekly offer runs out by frame time and clears its flag.
TEST_F(OfferListTest, TheWeeklyOfferRunsOutByFrameTime) {
    start();
    auto& weekly = data().offerData;
    weekly.weeklyOfferShowed = true;
    weekly.weeklyOfferClaimed = false;
    weekly.weeklyOfferTimeLeft = 0.5f;
    world().seconds(0.25f);
    EXPECT_TRUE(weekly.weeklyOfferShowed);
    world().seconds(0.5f);
    EXPECT_FALSE(weekly.weeklyOfferShowed);
}

}  // namespace
