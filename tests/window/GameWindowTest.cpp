#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "features/inventory/Item.h"
#include "features/offers/OfferModel.h"
#include "features/shuttle/ShuttleTaskManager.h"
#include "features/zoo/ZooMover.h"
#include "game/audio_text/Localizator.h"
#include "game/board/ComboLine.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/framework/GrandManager.h"
#include "game/framework/Utils.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tweens.h"
#include "platform/twod/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/TempDir.h"
#include "ui/boosts/UIMergerSpeedup.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIDailyReward.h"
#include "ui/rewards/UIInterstitialReward.h"
#include "ui/rewards/UIPig.h"
#include "ui/shops/UIBuyEvoWidget.h"
#include "ui/shuttle/UIShuttle.h"
#include "ui/upgrades/UIBuyUpgradeWidget.h"

namespace {

using BoardScenarioTest::BoardScenario;
using Vellicor::Utils;
using Vellicor::Models::PersistentData;

// The game scene in a real window, played with mouse events put on SDL's own queue, so they take the
// same way in as the player's mouse: the window's event poll, its point mapping and the engine's input.
class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto window = Engine::SdlBackend::create({}, error);
        ASSERT_TRUE(window) << error;
        window_ = window.get();
        game_ =
            std::make_unique<BoardScenario>([this](PersistentData& d) { seed(d); }, true, std::move(window));
        game_->spreadOut();
        game_->run("frames 2");
        const Engine::Input& input = runtime().input();
        ASSERT_EQ(input.screenHeight(), 960) << "the mapping below assumes an unscaled portrait window";
    }

    virtual void seed(PersistentData& d) {
        d.worldUnlocked = 1;
        d.gems = 7;
        BoardScenarioTest::knowUpTo(d, 8);
        BoardScenarioTest::put(d, 0, 0, 3);
    }

    Engine::Runtime& runtime() { return game_->host().runtime(); }
    GameController& board() { return *GameController::instance; }
    UIIngame& hud() { return *board()._uiIngame; }

    // A screen point (y up) in window coordinates (y down).
    SDL_Point toWindow(Engine::Vector2 inScreen) {
        return {static_cast<int>(inScreen.x),
                runtime().input().screenHeight() - static_cast<int>(inScreen.y)};
    }
    // A board point in window coordinates.
    SDL_Point windowPoint(Engine::Vector3 inWorld) {
        return toWindow(Engine::Camera::main()->WorldToScreenPoint(inWorld));
    }

    void mouse(Uint32 inType, SDL_Point inAt) {
        SDL_Event e{};
        e.type = inType;
        if (inType == SDL_MOUSEMOTION) {
            e.motion.x = inAt.x;
            e.motion.y = inAt.y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = inAt.x;
            e.button.y = inAt.y;
            e.button.state = inType == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
        game_->run("frames 2");
    }

    void click(SDL_Point inAt) {
        mouse(SDL_MOUSEBUTTONDOWN, inAt);
        mouse(SDL_MOUSEBUTTONUP, inAt);
    }

    Engine::SdlBackend* window_ = nullptr;  // owned by the game
    std::unique_ptr<BoardScenario> game_;
};

TEST_F(GameWindow, AMouseDragDownShowsTheNextWorldAndUpBringsTheFirstBack) {
    const SDL_Point from = windowPoint({1.2f, 2.5f, 0.0f});
    ASSERT_EQ(board().currentWorld, 1);
    mouse(SDL_MOUSEBUTTONDOWN, from);
    mouse(SDL_MOUSEMOTION, {from.x, from.y + 200});
    mouse(SDL_MOUSEBUTTONUP, {from.x, from.y + 200});
    game_->run("seconds 0.7");
    EXPECT_EQ(board().currentWorld, 2);

    const SDL_Point back =
        windowPoint(Engine::Camera::main()->transform().position() + Engine::Vector3{1.2f, 2.5f, 0});
    mouse(SDL_MOUSEBUTTONDOWN, back);
    mouse(SDL_MOUSEMOTION, {back.x, back.y - 200});
    mouse(SDL_MOUSEBUTTONUP, {back.x, back.y - 200});
    game_->run("seconds 0.7");
    EXPECT_EQ(board().currentWorld, 1);
}

TEST_F(GameWindow, ClicksOnACreatureFillTheComboBarAndTheHudCountsLive) {
    CreatureMover* creature = GameController::moverAt(board().creaturesArray, 0, 0);
    ASSERT_NE(creature, nullptr);
    ComboLine& combo = *hud().uiCombo;
    const std::string coinsText = hud().coinsValueText->text();
    for (int i = 0; i < 4; ++i)
        click(windowPoint(creature->transform().position()));
    EXPECT_GT(combo.comboEvosTapped, 1.0f) << "four taps, less the drain between them";
    ASSERT_TRUE(combo.progressImage);
    EXPECT_GT(combo.progressImage->fillAmount(), 0.0f);
    EXPECT_TRUE(combo.comboPanel && combo.comboPanel->activeSelf());

    const auto& data = *board()._dataManager;
    EXPECT_GT(data.Coins(), 0.0f) << "taps earn";
    game_->run("frames 1");
    EXPECT_EQ(hud().coinsValueText->text(), Utils::RoundNumber(data.Coins()));
    EXPECT_NE(hud().coinsValueText->text(), coinsText);
    EXPECT_EQ(hud().gemsValueText->text(), "7");
    EXPECT_NE(hud().coinsPSValueText->text().rfind("0/", 0), 0u) << "a creature earns every second";
}

// ---- the shops and the upgrades window ----

const std::string kWindows = "HUDCommon/Windows/";
const std::string kShop = kWindows + "UIBuyEvo";

std::string creatureRow(int inLevel) {
    return kShop + "/Scroll/Content/Row_L" + std::to_string(inLevel);
}

bool inside(SDL_Rect inArea, SDL_Point inPoint) {
    return SDL_PointInRect(&inPoint, &inArea) == SDL_TRUE;
}

// The share of an area's pixels that are not its most common colour, the plain background the rows lie
// on. Rows bring icons, texts and buttons; a frame with only its title leaves the area one colour.
float busyShare(const Engine::SdlBackend::Picture& inPicture, SDL_Rect inArea) {
    std::map<std::uint32_t, int> counts;
    for (int y = inArea.y; y < inArea.y + inArea.h; ++y)
        for (int x = inArea.x; x < inArea.x + inArea.w; ++x)
            ++counts[inPicture.at(x, y) & 0xffffffu];
    int most = 0;
    for (const auto& [colour, n] : counts)
        most = std::max(most, n);
    const int all = inArea.w * inArea.h;
    return all > 0 ? static_cast<float>(all - most) / static_cast<float>(all) : 0.0f;
}

// The game with coins and gems to spend and levels up to 10 known: the creature shop lists rows 1 to 8
// over two worlds, more than its view holds.
class ShopWindows : public GameWindow {
protected:
    // Only a window's own drawing should count where it is measured: the bonus pickups, wherever they
    // landed on the board, go below the bottom bar, out of the window's rows.
    void pickupsOutOfTheRows() {
        for (const char* pickup : {"BonusCoin", "BonusGem", "BonusEvo"})
            if (Engine::GameObject* o = runtime().find(std::string("Board/science/World_0/") + pickup))
                o->transform().setPosition({0.0f, -4.6f, 0.0f});
    }

    void seed(PersistentData& d) override {
        GameWindow::seed(d);
        BoardScenarioTest::knowUpTo(d, 10);
        d.Coins(1e6f);
        d.gems = 50;
        // Two offers on sale for a day, so the offers tab has cards.
        const auto until = static_cast<std::int64_t>(Engine::Clock::current().unixSeconds()) + 86400;
        for (OfferModel offer : {OfferModel::STARTER_PACK, OfferModel::COINS_PACK}) {
            offer.timeLeft = until;
            d.listOffers.push_back(offer);
        }
    }

    // A shown UI object's rectangle in window coordinates.
    SDL_Rect rectOf(const std::string& inPath) {
        Engine::GameObject* object = runtime().find(inPath);
        const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) {
            ADD_FAILURE() << "no UI object shown at " << inPath;
            return {};
        }
        const Engine::Rect r = rect->screenRect();
        const SDL_Point topLeft = toWindow({r.x, r.y + r.height});
        return {topLeft.x, topLeft.y, static_cast<int>(r.width), static_cast<int>(r.height)};
    }

    SDL_Point centreOf(const std::string& inPath) {
        const SDL_Rect r = rectOf(inPath);
        return {r.x + r.w / 2, r.y + r.h / 2};
    }

    // A mouse click where the object is drawn, then the frame in which a window builds its rows.
    void clickOn(const std::string& inPath) {
        click(centreOf(inPath));
        game_->run("frames 1");
    }

    // Where every window shows its rows: below its tabs, above its close button, inside its lists' sides
    // (fractions of the window's height from its top and of its width).
    SDL_Rect rowArea(const std::string& inWindow) {
        const SDL_Rect w = rectOf(inWindow);
        const auto along = [](int inStart, int inLength, float inFraction) {
            return inStart + static_cast<int>(static_cast<float>(inLength) * inFraction);
        };
        const int left = along(w.x, w.w, 0.08f), right = along(w.x, w.w, 0.92f);
        const int top = along(w.y, w.h, 0.35f), bottom = along(w.y, w.h, 0.68f);
        return {left, top, right - left, bottom - top};
    }

    Engine::SdlBackend::Picture shot() {
        const std::string file = shots_.file("shot" + std::to_string(++shotCount_) + ".png");
        window_->requestScreenshot(file);
        game_->run("frames 1");
        Engine::SdlBackend::Picture picture;
        EXPECT_TRUE(window_->lastScreenshotOk() && Engine::SdlBackend::readPng(file, picture)) << file;
        return picture;
    }

    template <class T>
    T* componentAt(const std::string& inPath) {
        Engine::GameObject* object = runtime().find(inPath);
        return object ? object->GetComponent<T>() : nullptr;
    }

    float liveCoins() { return board()._dataManager->Coins(); }

private:
    TestSupport::TempDir shots_;
    int shotCount_ = 0;
};

struct WindowCase {
    const char* name;
    const char* hudButton;
    const char* window;  // under the HUD's windows
    const char* rows;    // what holds the rows, under the window
};

void PrintTo(const WindowCase& inCase, std::ostream* out) {
    *out << inCase.name;
}

class WindowRows : public ShopWindows, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(WindowRows, TheHudButtonOpensTheWindowAndItsScreenshotShowsRows) {
    const WindowCase& c = GetParam();
    const std::string window = kWindows + c.window;
    ASSERT_FALSE(game_->shown(window));
    clickOn(c.hudButton);
    game_->run("seconds 0.5");
    ASSERT_TRUE(game_->shown(window)) << "clicked at " << c.hudButton;
    const SDL_Rect area = rowArea(window);
    // Rows cover half the area or more with their pictures, texts and buttons.
    EXPECT_GT(busyShare(shot(), area), 0.3f);

    // The same area with the rows taken away: the empty frame the check above must tell apart.
    Engine::GameObject* rows = runtime().find(window + "/" + c.rows);
    ASSERT_NE(rows, nullptr);
    rows->SetActive(false);
    // The window lets the board show through faintly: a few percent.
    EXPECT_LT(busyShare(shot(), area), 0.15f);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowRows,
    ::testing::Values(WindowCase{"CreatureShop", "HUD/BottomPanel/ButtonShop", "UIBuyEvo", "Scroll/Content"},
                      WindowCase{"GemShop", "HUD/TopPanel/ButtonGemShop", "UIGemShop", "Page_Gems"},
                      WindowCase{"Upgrades", "HUD/BottomPanel/ButtonUpgrades", "UIUpgrade", "Common"},
                      WindowCase{"Offers", "HUD/ButtonOffers", "UIGemShop", "Page_Offers"}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

TEST_F(ShopWindows, TheMouseScrollsTheCreatureShopBuysTheLastRowAndAnUpgrade) {
    clickOn("HUD/BottomPanel/ButtonShop");
    game_->run("seconds 0.5");
    const SDL_Rect view = rectOf(kShop + "/Scroll");
    const std::string lastBuy = creatureRow(8) + "/ButtonBuy";
    ASSERT_FALSE(inside(view, centreOf(lastBuy))) << "the list opens at its top; the last row is below";
    clickOn(kShop + "/ButtonScrollBottom");
    game_->run("seconds 0.4");
    ASSERT_TRUE(inside(view, centreOf(lastBuy))) << "scrolled to the bottom";

    const auto* row = componentAt<UIBuyEvoWidget>(creatureRow(8));
    ASSERT_NE(row, nullptr);
    const float price = row->evoPrice;
    ASSERT_GT(price, 0.0f);
    const std::string coinsShown = hud().coinsValueText->text();
    float before = liveCoins();
    clickOn(lastBuy);
    auto d = game_->saved();
    EXPECT_EQ(d->creaturesPurchasedCoins[8], 1);
    EXPECT_EQ(BoardScenarioTest::count(*d, 1, 8), 1) << "delivered to its world";
    EXPECT_NEAR(d->Coins(), before - price, d->coinsPS) << "give or take a second of earnings";
    EXPECT_NE(hud().coinsValueText->text(), coinsShown);
    EXPECT_EQ(hud().coinsValueText->text(), Utils::RoundNumber(liveCoins()));

    clickOn(kShop + "/ButtonClose");
    EXPECT_FALSE(game_->shown(kShop));
    clickOn("HUD/BottomPanel/ButtonUpgrades");
    game_->run("seconds 0.5");
    const std::string upgrade = kWindows + "UIUpgrade/Common/UpgradeWorld1";
    const auto* upgradeRow = componentAt<UIBuyUpgradeWidget>(upgrade);
    ASSERT_NE(upgradeRow, nullptr);
    const float upgradePrice = upgradeRow->upgradePrice;
    ASSERT_GT(upgradePrice, 0.0f);
    before = liveCoins();
    clickOn(upgrade + "/ButtonBuy");
    d = game_->saved();
    EXPECT_EQ(d->upgradesData.upgradeWorld1, 1);
    EXPECT_EQ(d->questData.upgradesPurchased, 1);
    EXPECT_NEAR(d->Coins(), before - upgradePrice, d->coinsPS);
    EXPECT_EQ(hud().coinsValueText->text(), Utils::RoundNumber(liveCoins()));
}

TEST_F(ShopWindows, ABundleBoughtInTheGemShopWaitsAtTheStoresDialogAndBuyGrantsItsGems) {
    clickOn("HUD/TopPanel/ButtonGemShop");
    game_->run("seconds 0.5");
    const std::string dialog = "StoreConfirm/Dialog";
    ASSERT_FALSE(game_->shown(dialog));
    clickOn(kWindows + "UIGemShop/Page_Gems/Bundle_3/ButtonBuy");
    game_->run("frames 1");
    ASSERT_TRUE(game_->shown(dialog)) << "the purchase waits at the store's confirm step";
    // The sheet carries its title, product, price and two buttons over the shade.
    EXPECT_GT(busyShare(shot(), rectOf(dialog + "/Sheet")), 0.2f);

    const int before = game_->saved()->gemsPurchased;
    clickOn(dialog + "/Sheet/ButtonBuy");
    game_->run("frames 2");
    EXPECT_FALSE(game_->shown(dialog));
    const auto d = game_->saved();
    EXPECT_EQ(d->gemsPurchased, before + 788);
    EXPECT_EQ(d->purchaseLevel, 2);
}

// ---- the booster pack panel ----

// A common pack to open in the collections window.
class BoosterWindow : public ShopWindows {
protected:
    void seed(PersistentData& d) override {
        ShopWindows::seed(d);
        d.inventory.Add(Item::getBooster(ItemEnum::BOOSTER_PACK_COMMON, 1));
    }
};

TEST_F(BoosterWindow, TheHudOpensThePanelAndTheScreenshotShowsTheFiveItemsOfTheOpenedPack) {
    const std::string panel = kWindows + "UICollections/PanelBoosters";
    clickOn("HUD/BottomPanel/ButtonCollections");
    game_->run("seconds 0.5");
    ASSERT_TRUE(game_->shown(panel + "/ButtonOpen"));
    clickOn(panel + "/ButtonOpen");
    game_->run("seconds 2.5");
    ASSERT_TRUE(game_->shown(panel + "/Rewards/ButtonTake"));
    // The inside of each slot, clear of its rounded frame's edges.
    std::vector<SDL_Rect> slots;
    for (int k = 0; k < 5; ++k) {
        const SDL_Rect r = rectOf(panel + "/Rewards/Loot_" + std::to_string(k));
        slots.push_back({r.x + r.w / 8, r.y + r.h / 8, r.w * 3 / 4, r.h * 3 / 4});
    }
    const Engine::SdlBackend::Picture revealed = shot();

    // The same slots with the items' pictures and names taken away: their frames, and the board
    // showing through them faintly.
    for (int k = 0; k < 5; ++k) {
        Engine::Transform& slot = runtime().find(panel + "/Rewards/Loot_" + std::to_string(k))->transform();
        for (Engine::Transform* part : slot.children())
            part->gameObject().SetActive(false);
    }
    const Engine::SdlBackend::Picture frames = shot();
    // Each item brings its picture or icon and its name.
    for (int k = 0; k < 5; ++k) {
        const SDL_Rect& area = slots[static_cast<std::size_t>(k)];
        EXPECT_GT(busyShare(revealed, area), busyShare(frames, area) + 0.1f) << "Loot_" << k;
    }
}

// ---- the collections window's trophies ----

// A world trophy ready to claim and another one completed.
class CollectionsWindow : public ShopWindows {
protected:
    void seed(PersistentData& d) override {
        ShopWindows::seed(d);
        d.trophyData.evosMerged.assign(7, 0.0f);
        d.trophyData.evosMerged[0] = 800;
        d.trophyCustomData[1].level = 3;
    }
};

TEST_F(CollectionsWindow, TheTrophyTabShowsRowsAndItsClaimButtonPays) {
    const std::string window = kWindows + "UICollections";
    pickupsOutOfTheRows();
    clickOn("HUD/BottomPanel/ButtonCollections");
    clickOn(window + "/ButtonTabTrophies");
    game_->run("seconds 0.5");
    ASSERT_TRUE(game_->shown(window + "/PanelTrophy"));
    const SDL_Rect area = rowArea(window);
    EXPECT_GT(busyShare(shot(), area), 0.3f);

    const std::string row = window + "/PanelTrophy/List/Content/ERA1";
    ASSERT_TRUE(game_->shown(row + "/ButtonGet"));
    clickOn(row + "/ButtonGet");
    EXPECT_FALSE(game_->shown(row + "/ButtonGet"));
    EXPECT_EQ(game_->saved()->trophyCustomData[0].level, 1);

    runtime().find(window + "/PanelTrophy/List/Content")->SetActive(false);
    EXPECT_LT(busyShare(shot(), area), 0.15f);
}

// The shuttle programme under way: a level-42 creature started it, the science branch holds its share.
class ShuttleWindow : public ShopWindows {
protected:
    void seed(PersistentData& d) override {
        ShopWindows::seed(d);
        BoardScenarioTest::knowUpTo(d, 42);
        BoardScenarioTest::put(d, 6, 0, 42, BranchType::war);
        d.shuttle.fuel = {64, 0, 0};
    }

    const std::string window = kWindows + "UIShuttle";
};

TEST_F(ShuttleWindow, OpensOnTheStagesUnderConstructionAndLaterOnTheFlight) {
    // The start announced the programme; its message goes first.
    ASSERT_TRUE(game_->shown(kWindows + "UIMessageTutorialShuttle"));
    clickOn(kWindows + "UIMessageTutorialShuttle/ButtonClose");
    clickOn("HUD/ButtonShuttle");
    game_->run("seconds 0.5");
    ASSERT_TRUE(game_->shown(window));
    const std::string stages = window + "/Construction/Preparing/Stages";
    ASSERT_TRUE(game_->shown(stages));
    EXPECT_TRUE(game_->shown(window + "/Construction/Preparing/Progress/ButtonFinishInstant"));
    EXPECT_FALSE(game_->shown(window + "/Space"));
    EXPECT_GT(busyShare(shot(), rectOf(stages)), 0.3f) << "the seven stage pictures";

    // Built, crewed and fuelled, then launched: the flight with its warps.
    ShuttleTaskManager& tasks = Vellicor::Managers::GrandManager::ShuttleTaskManager();
    ShuttleModel& shuttle = *ShuttleTaskManager::Shuttle();
    for (int i = 0; i < ShuttleModel::MAX_STAGES; ++i)
        while (shuttle.stages[static_cast<std::size_t>(i)].substageType != ShuttleSubstageEnum::completed)
            tasks.clickCurrentTask(i);
    shuttle.prepareToLaunch.cheatCompleted();
    hud().uiShuttle->RefreshWidgets();
    game_->run("frames 1");
    const std::string launch = window + "/Construction/Preparing/Completed/ButtonLaunch";
    ASSERT_TRUE(game_->shown(launch));
    shot();
    clickOn(launch);
    game_->run("seconds 3.5");
    const std::string flight = window + "/Space/FlightProgress";
    ASSERT_TRUE(game_->shown(flight));
    EXPECT_FALSE(game_->shown(stages));
    EXPECT_GT(busyShare(shot(), rectOf(flight)), 0.3f) << "the flight's bar, time and warps";
}

// ---- boost and reward windows ----

struct ContentCase {
    const char* name;
    const char* window;               // under the HUD's windows
    std::vector<const char*> clicks;  // the controls that open it, from the HUD
    void (*open)(UIIngame&);          // or how the game opens it
    float minShare = 0.15f;           // of its rows' area that the window draws at least
};

void PrintTo(const ContentCase& inCase, std::ostream* out) {
    *out << inCase.name;
}

class BoostWindowContents : public ShopWindows, public ::testing::WithParamInterface<ContentCase> {
protected:
    void seed(PersistentData& d) override {
        ShopWindows::seed(d);
        d.goldDNA = 4;
        d.goldDNAActive = 6;
        d.worldResets = 2;
        d.dnaBankValue = 120;
        d.boostX2Cooldown = 5000.0f;
        d.dailyReward.rewardsInRow = 3;
        d.dailyReward.rewardsInRowSaved = 3;
    }
};

TEST_P(BoostWindowContents, TheWindowOpensWithItsControlsDrawn) {
    const ContentCase& c = GetParam();
    const std::string window = kWindows + c.window;
    ASSERT_FALSE(game_->shown(window));
    pickupsOutOfTheRows();
    for (const char* control : c.clicks)
        clickOn(control[0] == 'H' ? std::string(control) : kWindows + control);
    if (c.open) c.open(hud());
    game_->run("seconds 1.6");  // counters that count up have arrived
    ASSERT_TRUE(game_->shown(window));
    const SDL_Rect area = rowArea(window);
    const float drawn = busyShare(shot(), area);

    // Without its own controls the window is a frame with a title over what lies behind it: the HUD, or
    // the window it was opened from.
    Engine::GameObject* root = runtime().find(window);
    ASSERT_NE(root, nullptr);
    for (Engine::Transform* child : root->transform().children())
        if (child->gameObject().name() != "Title" && child->gameObject().name() != "ButtonClose")
            child->gameObject().SetActive(false);
    const float empty = busyShare(shot(), area);
    EXPECT_GT(drawn, empty + 0.05f) << "drawn " << drawn << ", empty " << empty;
    EXPECT_GT(drawn, c.minShare);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, BoostWindowContents,
    ::testing::Values(
        ContentCase{"Boosts", "UIBoosts", {"HUD/BottomPanel/ButtonBoosts"}, nullptr},
        ContentCase{"X2", "UIX2Window", {"HUD/BottomPanel/ButtonBoosts", "UIBoosts/ButtonX2"}, nullptr},
        // Alone, so the boosts window it is opened from does not show through.
        ContentCase{"ResetWorld", "UIResetWorld", {}, [](UIIngame& h) { h.ShowResetWorldWindow(); }},
        ContentCase{"MergerSpeedup", "UIMergerSpeedup", {}, [](UIIngame& h) { h.uiMergerSpeedup->Show(); }},
        ContentCase{"DailyReward", "UIDailyReward", {}, [](UIIngame& h) { h.uiDailyReward->Show(); }},
        ContentCase{"PiggyBank", "UIPig", {}, [](UIIngame& h) { h.uiPig->Init(32400.0f, 7200.0f); }},
        // A small popup: a line of text, the gems and one button.
        ContentCase{"InterstitialReward",
                    "UIInterstitialReward",
                    {},
                    [](UIIngame& h) { h.uiInterstitialReward->Show(); },
                    0.12f}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

// ---- the zoo ----

// Three aliens in the zoo and the zoo button shown (a shuttle flight came back).
class ZooWindow : public ShopWindows {
protected:
    void seed(PersistentData& d) override {
        ShopWindows::seed(d);
        d.shuttle.flyCount = 1;
        for (const auto type : {ZooCreatureEnum::cat, ZooCreatureEnum::razavr, ZooCreatureEnum::unicorn}) {
            ZooCreatureModel alien;
            alien.type = type;
            alien.level = 1;
            d.zooCreatures.push_back(alien);
        }
    }
};

TEST_F(ZooWindow, TheZooButtonShowsTheAliensAndTheBoardButtonComesBack) {
    clickOn("HUD/ButtonZoo");
    game_->run("seconds 1.5");
    ASSERT_TRUE(game_->shown("HUDZoo/ButtonBoard"));
    EXPECT_FALSE(game_->shown("HUD/ButtonZoo"));
    ASSERT_EQ(board().zooCreatures.size(), 3u);
    // One alien held where the camera looks, on the incubators' row.
    ZooMover& alien = *board().zooCreatures.front().get();
    Engine::Tweens::Kill(alien.transform());
    alien.transform().setPosition({100.0f, 1.0f, 0.0f});
    alien.targetPosition = {100.0f, 1.0f};
    alien.pauseMovement = 100.0f;
    game_->run("frames 1");
    const SDL_Point at = windowPoint(alien.transform().position());
    EXPECT_GT(busyShare(shot(), {at.x - 60, at.y - 60, 120, 120}), 0.1f) << "an alien drawn on the zoo";
    clickOn("HUDZoo/ButtonBoard");
    EXPECT_TRUE(game_->shown("HUD/ButtonZoo"));
    EXPECT_FALSE(game_->shown("HUDZoo/ButtonBoard"));
    EXPECT_EQ(board().currentGameMode, GameMode::normal);
}

// ---- the ad stand-ins' cards ----

class AdWindows : public ShopWindows {};

TEST_F(AdWindows, AVideoButtonShowsTheVideoCardOverTheGameAndItsCloseButtonEndsItUnpaid) {
    // Past the start's cooldowns, which keep every video button waiting.
    game_->run("seconds 11");
    const float x2 = board()._dataManager->boostX2Cooldown;
    clickOn("HUD/BottomPanel/ButtonBoosts");
    clickOn(kWindows + "UIBoosts/ButtonX2");
    clickOn(kWindows + "UIX2Window/ButtonWatch");
    game_->run("frames 2");
    const std::string card = "AdCard/Card";
    ASSERT_TRUE(game_->shown(card));
    EXPECT_EQ(componentAt<Engine::Text>(card + "/Panel/Info")->text(),
              Vellicor::Localizator::GetLocFormat("ads_video_countdown", {"5"}));
    // The panel carries its title, countdown and close button over the cover.
    EXPECT_GT(busyShare(shot(), rectOf(card + "/Panel")), 0.2f);
    clickOn(card + "/Panel/ButtonClose");
    game_->run("frames 2");
    EXPECT_FALSE(game_->shown(card));
    EXPECT_FLOAT_EQ(runtime().time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(board()._dataManager->boostX2Cooldown, x2) << "closed before its end, it pays nothing";
}

}  // namespace

// ---- the laboratory ----

// The zoo open (a flight came back) with a swamp alien, an egg incubating and gems for the unlocks.
class LabWindow : public ZooWindow {
protected:
    void seed(PersistentData& d) override {
        ZooWindow::seed(d);
        d.lastOpenedVersion = PersistentData::RunningAppVersion();
        d.incubatorEggs.resize(PersistentData::INCUBATOR_COUNT);
        IncubatorModel& first = d.incubatorEggs[0];
        first = {static_cast<std::int64_t>(Engine::Clock::current().unixSeconds()) + 30000, true, 1, true,
                 BiomeEnum::DESERT};
        d.alienDNA = 5000.0f;
        d.gems = 900;
    }

    const std::string labWindows = "HUDCommon/Windows/";
};

TEST_F(LabWindow, TheLaboratoryItsIncubatorAndTheResearchWindowOpenWithTheirContents) {
    clickOn("HUD/ButtonZoo");
    game_->run("seconds 1");
    clickOn("HUDZoo/ButtonLab");
    const std::string lab = labWindows + "UILaboratory";
    ASSERT_TRUE(game_->shown(lab));
    const std::string incubators = lab + "/Incubators";
    EXPECT_GT(busyShare(shot(), rectOf(incubators)), 0.3f) << "six incubators, one with its egg and time";

    clickOn(incubators + "/Incubator_1");
    ASSERT_TRUE(game_->shown(lab + "/Manage/Unlock"));
    EXPECT_GT(busyShare(shot(), rectOf(lab + "/Manage/Unlock/GemsFrame")), 0.2f)
        << "the gem price of an unlock";
    clickOn(lab + "/Manage/Unlock/GemsFrame/ButtonUnlockGems");
    EXPECT_EQ(board()._dataManager->GemsTotal(), 400);
    EXPECT_FALSE(game_->shown(lab + "/Manage"));
    clickOn(incubators + "/Incubator_0");
    ASSERT_TRUE(game_->shown(lab + "/Manage/Hatch/ButtonBoost"));
    shot();
    clickOn(lab + "/Manage/ButtonBack");
    clickOn(lab + "/ButtonClose");

    clickOn("HUDZoo/ButtonResearch");
    const std::string research = labWindows + "UIResearchAlien";
    ASSERT_TRUE(game_->shown(research));
    clickOn(research + "/Tab_SWAMP");
    EXPECT_GT(busyShare(shot(), rectOf(research + "/Page_SWAMP")), 0.3f)
        << "the swamp's alien and upgrade rows";
    EXPECT_GT(busyShare(shot(), rectOf(research + "/Biome")), 0.3f) << "the biome's level and its level-up";
}
