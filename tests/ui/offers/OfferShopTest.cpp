/*
 * Plays the gem shop's offers page through a scripted game. Each test seeds a save with a gem
 * balance and a list of offers, opens the page by the HUD button and then works on single cards by
 * their scene path. Results are read from two sides: the scene tells which cards, buttons and
 * popups show, the saved record tells what was charged, granted and taken off the list. The seed
 * goes in as the game is constructed, so the offers have to be chosen before the page is opened.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "features/offers/OfferModel.h"
#include "game/board/BranchType.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/time/Clock.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/gamesupport/UiReads.h"
#include "ui/offers/OfferEraUnlock.h"
#include "ui/offers/OfferStarterPack.h"

namespace {

using BoardScenarioTest::BoardScenario;
using BoardScenarioTest::knowUpTo;
using Vellicor::Models::PersistentData;

const std::string kCards = "HUDCommon/Windows/UIGemShop/Page_Offers/OfferShop/Content/";

std::string card(const char* inOffer) {
    return kCards + "Offer_" + inOffer;
}

// The offer as the list keeps it: on sale for another hour.
OfferModel onSale(const OfferModel& inOffer) {
    // The change is made on a copy, because callers pass the shared offer constants.
    OfferModel listed = inOffer;
    // timeLeft is filled with a point in time, not a duration: at clock 1000.7 it becomes 1000 +
    // 3600 = 4600.
    listed.timeLeft = static_cast<std::int64_t>(std::floor(Engine::Clock::current().unixSeconds())) + 3600;
    return listed;
}

// Monday's ascension pack: the first world's six skins for 400 gems.
OfferModel mondayPack() {
    // Only price and rewards come from the Monday variant; every other field stays that of the
    // general daily offer.
    OfferModel pack = OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER;
    pack.costInGems = OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_MONDAY.costInGems;
    pack.rewards = OfferModel::EPIC_CREATURES_PACK_DAILY_OFFER_MONDAY.rewards;
    return pack;
}

// Below level 12 no rule lists anything by itself: the list is what the seed puts there.
struct OfferShop {
    // The seed captures by value, so it owns its copies of the list, gems and level whenever the
    // game calls it.
    OfferShop(int inGems, std::vector<OfferModel> inOffers, int inLevel = 10)
        : game([=](PersistentData& d) {
              knowUpTo(d, inLevel);
              d.gems = inGems;
              for (const OfferModel& offer : inOffers)
                  d.listOffers.push_back(onSale(offer));
          }) {
        // Two commands give two reply lines, "ok\nok\n" on success. The reply is kept for the test
        // to check, since gtest's ASSERT macros cannot be used in a constructor.
        opened = game.run("click HUD/ButtonOffers\nframes 1");
    }
    std::string click(const std::string& inPath) { return game.run("click " + inPath + "\nframes 2"); }
    template <class T>
    T& component(const std::string& inPath) {
        // A wrong path throws with the path in the message, which gtest reports as a failure of
        // that test.
        Engine::GameObject* object = game.host().runtime().find(inPath);
        if (!object) throw std::runtime_error("nothing at " + inPath);
        return *object->GetComponent<T>();
    }

    BoardScenario game;
    std::string opened;
};

TEST(OfferShop, TheOffersButtonOpensTheTabWithExactlyTheCardsOnSale) {
    OfferShop shop(0, {OfferModel::STARTER_PACK, mondayPack()});
    ASSERT_EQ(shop.opened, "ok\nok\n");
    EXPECT_TRUE(shop.game.shown(card("starter_pack")));
    EXPECT_TRUE(shop.game.shown(card("ascension_pack")));
    // These absent cards are what makes the list exact: a card left showing without an offer fails
    // here.
    for (const char* hidden :
         {"smart_booster", "era_unlock_offer", "weekend_pack", "boosters_pack", "coins_pack"})
        EXPECT_FALSE(shop.game.shown(card(hidden))) << hidden;
    // A store offer shows only its store button, a gem offer only its gem button.
    EXPECT_TRUE(shop.game.shown(card("starter_pack") + "/ButtonBuyStore"));
    EXPECT_FALSE(shop.game.shown(card("starter_pack") + "/ButtonBuyGems"));
    EXPECT_TRUE(shop.game.shown(card("ascension_pack") + "/ButtonBuyGems"));
    EXPECT_FALSE(shop.game.shown(card("ascension_pack") + "/ButtonBuyStore"));
    EXPECT_EQ(shop.component<Engine::Text>(card("ascension_pack") + "/ButtonBuyGems/Price").text(), "400");
}

TEST(OfferShop, AGemOfferCostingEveryGemIsBoughtAndChargedAfterItsRewards) {
    // The balance equals the price, 400 against 400, so this pins the border: an equal balance is
    // enough and leaves 0.
    OfferShop shop(400, {mondayPack()});
    EXPECT_EQ(shop.click(card("ascension_pack") + "/ButtonBuyGems"), "ok\nok\n");
    const auto d = shop.game.saved();
    EXPECT_EQ(d->gems, 0);
    // Items 1 and 6 are the two ends of the pack's six skins.
    EXPECT_EQ(d->skins.getItemCount(1, BranchType::science), 1);
    EXPECT_EQ(d->skins.getItemCount(6, BranchType::science), 1);
    EXPECT_TRUE(d->listOffers.empty()) << "a once-only offer leaves the list";
}

TEST(OfferShop, AGemOfferWithTooFewGemsOpensTheNoGemsPopupAndStays) {
    // One gem short of the price. Nothing may then be charged, granted or removed from the list.
    OfferShop shop(399, {mondayPack()});
    shop.click(card("ascension_pack") + "/ButtonBuyGems");
    EXPECT_TRUE(shop.game.shown("HUDCommon/Windows/UIMessageNoGems"));
    const auto d = shop.game.saved();
    EXPECT_EQ(d->gems, 399);
    EXPECT_EQ(d->skins.getItemCount(1, BranchType::science), 0);
    EXPECT_EQ(d->listOffers.size(), 1u);
}

TEST(OfferShop, AStoreOfferIsBoughtThroughTheStoresSheetAndGrantsItsPack) {
    OfferShop shop(0, {OfferModel::STARTER_PACK});
    // In play the store connects during the loader; here the cards were filled before it did, so they
    // are filled again as at any change of the list.
    shop.game.run("frames 3");
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::OFFERS_REFRESH);
    EXPECT_EQ(shop.click(card("starter_pack") + "/ButtonBuyStore"), "ok\nok\n");
    // The first click only brings up the confirm dialog, so the test stops here if there is
    // nothing to confirm.
    ASSERT_TRUE(shop.game.shown("StoreConfirm/Dialog"));
    EXPECT_EQ(shop.click("StoreConfirm/Dialog/Sheet/ButtonBuy"), "ok\nok\n");
    const auto d = shop.game.saved();
    // The pack's gems are counted in gemsPurchased, apart from the gems field the seed sets.
    EXPECT_EQ(d->gemsPurchased, 500);
    EXPECT_TRUE(d->offerData.starterOfferClaimed);
    EXPECT_TRUE(d->listOffers.empty());
}

struct StarterName {
    const char* name;
    int evoMult;
    bool prefixed;
};

class StarterPackName : public ::testing::TestWithParam<StarterName> {};

TEST_P(StarterPackName, CarriesItsCountFromTwoOn) {
    OfferShop shop(0, {OfferModel::STARTER_PACK});
    auto& starter = shop.component<OfferStarterPack>(card("starter_pack"));
    // The count has to be set before the refresh, as the name is read from what the refresh wrote.
    starter.evoMult = GetParam().evoMult;
    starter.RefreshOfferWidget(onSale(OfferModel::STARTER_PACK));
    const std::string name = UiReads::textOf(starter.evoNameText);
    const std::string prefix = "x" + std::to_string(GetParam().evoMult) + " ";
    // Searching backwards from position 0 can match only at the start, so this is a starts-with
    // test: a count of 3 looks for "x3 ".
    EXPECT_EQ(name.rfind(prefix, 0) == 0, GetParam().prefixed) << name;
    // Guards against an empty or bare name: with the three characters of "x3 " the text needs at
    // least four.
    EXPECT_GT(name.size(), prefix.size());
}

INSTANTIATE_TEST_SUITE_P(Counts, StarterPackName,
                         ::testing::Values(StarterName{"None", 0, false}, StarterName{"One", 1, false},
                                           StarterName{"Three", 3, true}),
                         UiReads::caseName<StarterName>);

TEST(OfferShop, TheEraUnlockCardShowsEveryBranchOnlyPastTheSharedWorlds) {
    // The two levels on either side of the border: at 30 the war and culture pictures stay off, at
    // 31 both are on. The shop is rebuilt for each, since the level is only seeded at
    // construction.
    for (const int level : {30, 31}) {
        OfferShop shop(0, {OfferModel::ERA_UNLOCK_OFFER}, level);
        auto& era = shop.component<OfferEraUnlock>(card("era_unlock_offer"));
        const bool branches = level > 30;
        EXPECT_EQ(era.evoImageWar->gameObject().activeSelf(), branches) << level;
        EXPECT_EQ(era.evoImageCulture->gameObject().activeSelf(), branches) << level;
    }
}

}  // namespace
