/*
 * Drives a started board through its entry points (share widget, rating popup, offerwall, world
 * reset and zoo camera) and checks what comes out at the far end: the clipboard, opened URLs,
 * analytics lines in the log, HUD objects and the saved record. A fresh BoardWorld is built for
 * each test or table case, so flags and opened pages do not carry over. The localiser's language
 * is the one process-wide setting changed here, and a scope object puts it back. The zoo tests
 * share a fixture that plays a finger drag frame by frame and then reads the camera position.
 */
#include <gtest/gtest.h>

#include <string>

#include "features/laboratory/LabController.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/Utils.h"
#include "platform/config/Settings.h"
#include "platform/core/Runtime.h"
#include "platform/device/HeadlessDevice.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"
#include "platform/sdk/LocalAds.h"
#include "platform/sdk/SdkHost.h"
#include "platform/twod/BoxCollider2D.h"
#include "platform/twod/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardTestSupport.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageGetReward.h"
#include "ui/popups/UIMessageNoRoom.h"
#include "ui/popups/UIMessageRateUs.h"

namespace {

using BoardTest::BoardWorld;
using Vellicor::Localizator;

// The localiser's language for one test; the name is process-wide.
class LanguageFor {
public:
    // The old name is copied in the initialiser list, before the body overwrites it; assigning
    // first would save the new name and leave the language changed for later tests.
    explicit LanguageFor(const std::string& inName) : before_(Localizator::locString) {
        Localizator::locString = inName;
    }
    // Runs on every way out of the scope, including the early return of a failed ASSERT.
    ~LanguageFor() { Localizator::locString = before_; }
    // A copy would restore the language a second time, at the end of its own scope, so copying is
    // ruled out.
    LanguageFor(const LanguageFor&) = delete;
    LanguageFor& operator=(const LanguageFor&) = delete;

private:
    std::string before_;
};

TEST(ShareWidget, TheLinkFollowsTheLanguageOnTheConfiguredHost) {
    // PT and JA stand for languages without a page of their own: both expect the path with no
    // suffix.
    const std::pair<const char*, const char*> cases[] = {
        {"RU", "/vkr_ru"}, {"EN", "/vkr_en"}, {"DE", "/vkr_de"}, {"PT", "/vkr"}, {"JA", "/vkr"}};
    BoardWorld world;
    world.runtime().settings().set(Engine::Settings::SHARE_LINK_HOST, "https://vkr.example/");
    for (const auto& [language, path] : cases) {
        const LanguageFor chosen(language);
        world.gc().ShowShareWidget();
        EXPECT_EQ(world.runtime().device().clipboard(), std::string("https://vkr.example") + path)
            << language;
        // The popup opened by the share is closed again, so the next language starts from the same
        // state.
        world.gc()._uiIngame->uiMessageGetReward->Hide();
    }
}

TEST(ShareWidget, LogsTheShareAndOffersFiveMinutesOfIncomeThatTheButtonPays) {
    BoardWorld world;
    const LanguageFor chosen("EN");
    UIMessageGetReward& popup = *world.gc()._uiIngame->uiMessageGetReward.get();
    // Five minutes are 300 seconds, so an income of 12 per second makes a reward of 3600.
    world.data().coinsPS = 12.0f;
    // Read after the start, so coins the record already holds do not count towards the reward.
    const float coinsBefore = world.data().Coins();
    Engine::LogCapture log;
    world.gc().ShowShareWidget();
    EXPECT_TRUE(log.contains("info: analytics share_clicked"));
    EXPECT_EQ(world.runtime().device().clipboard(), "/vkr_en");  // no host set: the bare path
    ASSERT_TRUE(popup.IsActive());
    EXPECT_FLOAT_EQ(popup.rewardVal, 12.0f * 300.0f);
    EXPECT_EQ(popup.rewardText->text(), "+" + Vellicor::Utils::RoundNumber(3600.0f));
    Engine::GameObject* claim = world.runtime().find("HUDCommon/Windows/UIMessageGetReward/ButtonClaim");
    ASSERT_NE(claim, nullptr);
    // Goes through the button's own listener rather than a popup method, so the wiring in the HUD
    // is covered as well.
    claim->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FLOAT_EQ(world.data().Coins(), coinsBefore + 3600.0f);
    EXPECT_FALSE(popup.IsActive());
}

TEST(RateUs, TheDesktopHasNoInAppReviewSoTheRequestFailsOnALaterFrame) {
    BoardWorld world;
    Engine::LogCapture log;
    world.gc().showRateUs();
    EXPECT_TRUE(log.contains("info: ZORV showRateUs() start"));
    EXPECT_TRUE(log.contains("info: analytics review_try_open"));
    EXPECT_FALSE(log.contains("review_opening_failed"));  // the platform answers later, never at once
    // A few frames let the deferred answer arrive; the check just above needs to run before any of
    // them.
    world.frames(3);
    EXPECT_TRUE(log.contains("info: analytics review_opening_failed"));
    EXPECT_TRUE(log.contains("warning: ZORV  requestReviewFlow error ApiNotAvailable"));
    EXPECT_FALSE(log.contains("review_opened"));
}

// Rating and declining both set isRateUs, while "later" leaves it false; only rating opens a page.
TEST(RateUs, RatingOpensTheStorePageAndRatingOrDecliningEndTheQuestions) {
    struct Case {
        const char* button;
        bool rated;
        bool opensPage;
    };
    const Case cases[] = {
        {"ButtonRate", true, true}, {"ButtonNoThanks", true, false}, {"ButtonLater", false, false}};
    for (const Case& c : cases) {
        // Built inside the loop because isRateUs and the list of opened URLs would otherwise carry
        // over from the previous button.
        BoardWorld world;
        // A cast to a reference throws if the device is of another type, so the test fails there
        // instead of going on with a null pointer.
        auto& device = dynamic_cast<Engine::HeadlessDevice&>(world.runtime().device());
        UIMessageRateUs& popup = *world.gc()._uiIngame->uiMessageRateUs.get();
        popup.Show();
        Engine::GameObject* button =
            world.runtime().find(std::string("HUDCommon/Windows/UIMessageRateUs/") + c.button);
        ASSERT_NE(button, nullptr) << c.button;
        button->GetComponent<Engine::Button>()->onClick.Invoke();
        EXPECT_EQ(world.data().isRateUs, c.rated) << c.button;
        EXPECT_FALSE(popup.IsActive()) << c.button;
        const auto urls = device.openedUrls();
        if (c.opensPage) {
            // Fatal on purpose: the next line indexes the list.
            ASSERT_EQ(urls.size(), 1u);
            EXPECT_EQ(urls[0], "https://play.google.com/store/apps/details?id=com.tamblix.vellicor");
        } else {
            EXPECT_TRUE(urls.empty()) << c.button;
        }
    }
}

TEST(RateUs, WithoutAPackageIdentifierThereIsNoPageToOpen) {
    BoardWorld world;
    auto& device = dynamic_cast<Engine::HeadlessDevice&>(world.runtime().device());
    device.setPackageId("");
    Engine::LogCapture log;
    world.gc()._uiIngame->uiMessageRateUs->OnRateClick();
    EXPECT_TRUE(log.contains("warning: Unable to open URL"));
    EXPECT_TRUE(device.openedUrls().empty());
    // A page that could not be opened does not count as rated, so the flag stays false.
    EXPECT_FALSE(world.data().isRateUs);
}

TEST(Offerwall, IsAskedForTheDefaultPlacement) {
    BoardWorld world;
    world.frames(2);
    Engine::LogCapture log;
    world.gc().ShowOfferwall();
    world.frames(2);
    EXPECT_EQ(Engine::SdkHost::ensure().localAds()->shown(), Engine::LocalAds::Card::Offerwall);
    EXPECT_TRUE(log.contains("I got OfferwallOpenedEvent"));
}

TEST(WorldResetEntries, LogsTheResetPlaysTheEffectAndHidesTheOfferButtons) {
    // The reset count is seeded with 2, which is why the analytics line is expected to report 3.
    BoardWorld world([](auto& d) {
        d.goldDNA = 4;
        d.worldResets = 2;
    });
    UIIngame& hud = *world.gc()._uiIngame.get();
    // Both buttons are switched on first, so finding them off afterwards is the work of the reset.
    GOU::setActive(hud.uiVideoOfferButton, true);
    GOU::setActive(hud.uiDailyRewardButton, true);
    Engine::LogCapture log;
    world.gc().ResetWorld();
    EXPECT_TRUE(log.contains("info: analytics world_reset world_resets=3"));
    EXPECT_TRUE(GOU::isActive(hud.fx_ResetWorld));
    EXPECT_FALSE(GOU::isActive(hud.uiVideoOfferButton));
    EXPECT_FALSE(GOU::isActive(hud.uiDailyRewardButton));
}

// The zoo camera follows the finger inside the laboratory's camera area.
struct ZooPan : ::testing::Test {
    // The member world is already built when this body runs, so the controller and the camera
    // exist. The camera starts at the centre of the area, leaving 5 units to either side and 3 up
    // and down.
    ZooPan() {
        Engine::GameObject& object = world.runtime().createObject("ZooCameraBounds");
        object.transform().setPosition({0.0f, 100.0f, 0.0f});
        auto& box = object.AddComponent<Engine::BoxCollider2D>();
        box.size = {10.0f, 6.0f};  // x -5 to 5, y 97 to 103
        // The box serves only as a rectangle: the clamping tests below get its limits although the
        // collider is disabled.
        box.setEnabled(false);
        world.gc()._labController->zooCameraBounds = box.ref<Engine::BoxCollider2D>();
        world.gc().currentGameMode = GameMode::zoo;
        camera().transform().setPosition({0.0f, 100.0f, -10.0f});
    }
    Engine::Camera& camera() { return *Engine::Camera::main(); }
    Engine::Vector3 at() { return camera().transform().position(); }
    // Finger 0 dragged by `inBy` screen pixels in `inSteps` frames, held, then lifted.
    void drag(Engine::Vector2 inBy, int inSteps) {
        Engine::Input& input = world.runtime().input();
        const Engine::Vector2 from{100.0f, 100.0f};
        // The press is held for two frames before the first move, so the drag has a known starting
        // point.
        input.pointerDown(0, from);
        world.frames(2);
        for (int i = 1; i <= inSteps; ++i) {
            // Each position is computed from the start, not added to the last one, so rounding
            // does not build up and the last step lands on the full distance.
            input.pointerMove(0, from + inBy * (static_cast<float>(i) / static_cast<float>(inSteps)));
            world.frames(1);
        }
        // Sampled while the finger is still down, because the flag is false again after the lift.
        dragging = world.gc().isDraggingZooMap;
        world.frames(2);  // held still: every fixed step has seen the movement
        // Lifted exactly where the finger last was, so the release itself adds no movement.
        input.pointerUp(0, from + inBy);
        world.frames(2);
    }
    BoardWorld world{[](auto& d) { d.worldUnlocked = 3; }};
    bool dragging = false;
};

TEST_F(ZooPan, MovesTheCameraAgainstTheFinger) {
    // 300 pixels correspond to one world unit here: 300 to the left gives x + 1, and 150 up gives
    // y - 0.5.
    drag({-300.0f, 150.0f}, 10);  // a finger left and up moves the view right and down
    EXPECT_TRUE(dragging);
    EXPECT_NEAR(at().x, 1.0f, 1e-3f);
    EXPECT_NEAR(at().y, 99.5f, 1e-3f);
    EXPECT_FLOAT_EQ(at().z, -10.0f);
    EXPECT_FALSE(world.gc().isDraggingZooMap);  // the finger is up
    EXPECT_EQ(world.gc().currentWorld, 1);      // no world swipe in the zoo
}

TEST_F(ZooPan, IsClampedToTheArea) {
    // At 300 pixels a unit this asks for 20 units each way, far past the limits, so the camera
    // stops at the corner (5, 97).
    drag({-6000.0f, 6000.0f}, 10);
    EXPECT_FLOAT_EQ(at().x, 5.0f);
    EXPECT_FLOAT_EQ(at().y, 97.0f);
    EXPECT_FLOAT_EQ(at().z, -10.0f);
    // A point outside the area from elsewhere comes back to its closest point at the first move.
    camera().transform().setPosition({40.0f, 0.0f, -10.0f});
    drag({1.0f, 0.0f}, 1);
    EXPECT_FLOAT_EQ(at().x, 5.0f);
    EXPECT_FLOAT_EQ(at().y, 97.0f);
}

TEST_F(ZooPan, StaysStillWhileAWindowIsOpenOrACreatureIsHeld) {
    // The two blockers are tried one after the other; the window is hidden before the second drag
    // so that the creature flag alone has to stop it.
    world.gc()._uiIngame->uiMessageNoRoom->Show();
    drag({-300.0f, 0.0f}, 10);
    EXPECT_FALSE(dragging);
    world.gc()._uiIngame->uiMessageNoRoom->Hide();
    world.gc().isClickedCreatureZoo = true;
    drag({-300.0f, 0.0f}, 10);
    EXPECT_FALSE(dragging);
    // The position is checked once at the end, which covers both drags.
    EXPECT_FLOAT_EQ(at().x, 0.0f);
    EXPECT_FLOAT_EQ(at().y, 100.0f);
}

}  // namespace
