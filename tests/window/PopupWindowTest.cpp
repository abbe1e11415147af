// One popup of each kind in a real window: its screenshot shows its contents, not an empty frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "game/audio_text/Localizator.h"
#include "game/board/GameController.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/TempDir.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageAlienNoMerge.h"
#include "ui/popups/UIMessageNoGems.h"
#include "ui/popups/UIMessageNoVideoReward.h"
#include "ui/popups/UIMessageRateUs.h"
#include "ui/popups/UIMessageRemoteSaveFound.h"
#include "ui/popups/UIMessageSpeedUpVideo.h"
#include "ui/popups/UIMessageUpgradeInfo.h"
#include "ui/popups/UINewAlien.h"
#include "ui/popups/UINewEra.h"
#include "ui/popups/UINewEvo.h"

namespace {

using BoardScenarioTest::BoardScenario;
using Vellicor::Models::PersistentData;

// Ends in a slash so that a case's window name can be appended directly: "UIMessageNoGems" becomes
// "HUDCommon/Windows/UIMessageNoGems".
const std::string kWindows = "HUDCommon/Windows/";

struct PopupCase {
    // Becomes the suffix of the generated test name, so it must be unique among the cases and hold
    // only letters, digits or underscores.
    const char* name;
    const char* window;  // under the HUD's windows
    // Called with the running game's HUD once SetUp has finished; it only has to bring the popup
    // up, as the test runs the frames itself.
    std::function<void(UIIngame&)> open;
};

// googletest finds this through the argument's namespace, so it must stay beside PopupCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PopupCase& inCase, std::ostream* out) {
    *out << inCase.name;
}

// The share of an area's pixels that differ between two pictures.
float changedShare(const Engine::SdlBackend::Picture& inA, const Engine::SdlBackend::Picture& inB,
                   SDL_Rect inArea) {
    // Compares only the low 24 bits, so a difference in the top byte alone does not count. For an
    // area of 100 by 50 pixels, 26 changed ones give 26 / 5000 = 0.0052, just over the limit the
    // test sets.
    int changed = 0;
    for (int y = inArea.y; y < inArea.y + inArea.h; ++y)
        for (int x = inArea.x; x < inArea.x + inArea.w; ++x)
            changed += (inA.at(x, y) & 0xffffffu) != (inB.at(x, y) & 0xffffffu) ? 1 : 0;
    // An area with no pixels gives 0 instead of a division by zero, which the test then sees as
    // "nothing changed".
    const int all = inArea.w * inArea.h;
    return all > 0 ? static_cast<float>(changed) / static_cast<float>(all) : 0.0f;
}

class PopupWindow : public ::testing::TestWithParam<PopupCase> {
protected:
    void SetUp() override {
        std::string error;
        auto window = Engine::SdlBackend::create({}, error);
        ASSERT_TRUE(window) << error;
        // Taken before the move below: the scenario gets the ownership, and shot() still needs the
        // backend to request screenshots.
        window_ = window.get();
        game_ = std::make_unique<BoardScenario>(
            [](PersistentData& d) {
                BoardScenarioTest::knowUpTo(d, 8);
                d.worldUnlocked = 1;
                d.dnaBankValue = 40;
            },
            true, std::move(window));
        game_->run("frames 2");
        // contentArea() turns heights into picture rows with this same value. A fatal failure
        // here, or at the window above, makes googletest skip the test body.
        ASSERT_EQ(runtime().input().screenHeight(), 960);
    }

    Engine::Runtime& runtime() { return game_->host().runtime(); }

    // Between the title and the close button, inside the window's sides.
    SDL_Rect contentArea(const std::string& inWindow) {
        // Needs the popup to be open and laid out, so the test calls it only after running frames
        // and checking that the window is shown.
        Engine::GameObject* object = runtime().find(inWindow);
        const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        if (!rect) {
            // ASSERT macros cannot be used in a function that returns a value. The failure is
            // recorded and the empty rectangle makes changedShare() return 0, so the final check
            // fails as well.
            ADD_FAILURE() << "no window shown at " << inWindow;
            return {};
        }
        const Engine::Rect r = rect->screenRect();
        const int height = runtime().input().screenHeight();
        // The rectangle's y counts up from the bottom of the screen, while picture rows count down
        // from the top, hence the subtraction. With a screen height of 960, y = 200 and height =
        // 500, top is 960 - 590 = 370 and bottom is 960 - 325 = 635, so the area is 265 rows high.
        const int top = height - static_cast<int>(r.y + r.height * 0.78f);
        const int bottom = height - static_cast<int>(r.y + r.height * 0.25f);
        return {static_cast<int>(r.x + r.width * 0.08f), top, static_cast<int>(r.width * 0.84f),
                bottom - top};
    }

    Engine::SdlBackend::Picture shot() {
        // The counter rises before use, giving shot1.png, then shot2.png, so the second picture of
        // a test does not overwrite the first.
        const std::string file = shots_.file("shot" + std::to_string(++shotCount_) + ".png");
        // The request has to come before the frame, because the picture is taken while that frame
        // runs.
        window_->requestScreenshot(file);
        game_->run("frames 1");
        Engine::SdlBackend::Picture picture;
        // The file is read only if the backend reports success. A failure does not stop the test
        // here; the picture is returned as it stands.
        EXPECT_TRUE(window_->lastScreenshotOk() && Engine::SdlBackend::readPng(file, picture)) << file;
        return picture;
    }

    Engine::SdlBackend* window_ = nullptr;  // owned by the game
    std::unique_ptr<BoardScenario> game_;

private:
    TestSupport::TempDir shots_;
    int shotCount_ = 0;
};

TEST_P(PopupWindow, TheOpenedPopupShowsItsContents) {
    const PopupCase& c = GetParam();
    const std::string window = kWindows + c.window;
    c.open(*GameController::instance->_uiIngame);
    game_->run("frames 2");
    ASSERT_TRUE(game_->shown(window));
    // Measured once, before anything is hidden, so both pictures are compared over the same
    // pixels.
    const SDL_Rect area = contentArea(window);
    const Engine::SdlBackend::Picture full = shot();

    // The same popup with only its title and close button: the empty frame the contents must beat.
    Engine::GameObject* root = runtime().find(window);
    ASSERT_NE(root, nullptr);
    // Goes through the direct children only. They are switched off, not removed, so the indexes
    // stay valid during the loop.
    for (int i = 0; i < root->transform().childCount(); ++i) {
        Engine::GameObject& child = root->transform().GetChild(i).gameObject();
        if (child.name() != "Title" && child.name() != "ButtonClose") child.SetActive(false);
    }
    // Pictures, texts and buttons change a part of the area; a popup of two short texts about 1 %.
    EXPECT_GT(changedShare(full, shot(), area), 0.005f);
}

// The test name and the window name may differ: "NewLevel" opens "UINewEvo". A new popup needs one
// more entry here, with the call that opens it; the test body stays the same.
INSTANTIATE_TEST_SUITE_P(
    Popups, PopupWindow,
    ::testing::Values(
        PopupCase{"NoGems", "UIMessageNoGems", [](UIIngame& ui) { ui.uiMessageNoGems->Show(); }},
        PopupCase{"NoVideoReward", "UIMessageNoVideoReward",
                  [](UIIngame& ui) { ui.uiMessageNoVideoReward->Show(); }},
        PopupCase{"ShareLinkReward", "UIMessageGetRewardShareLink",
                  [](UIIngame& ui) { ui.ShowLinkRewardWindow(); }},
        PopupCase{"Quest", "UIMessageQuest", [](UIIngame& ui) { ui.ShowQuestWindow(); }},
        PopupCase{"RateUs", "UIMessageRateUs", [](UIIngame& ui) { ui.uiMessageRateUs->Show(); }},
        PopupCase{"RemoteSave", "UIMessageRemoteSaveFound",
                  [](UIIngame& ui) { ui.uiMessageRemoteSaveFound->Init(5400.0f, 1.5e6f, 120.0f); }},
        PopupCase{"SpeedUpVideo", "UIMessageSpeedUpVideo",
                  [](UIIngame& ui) { ui.uiMessageSpeedUpVideo->Show(); }},
        PopupCase{"Trophies", "UIMessageTrophy", [](UIIngame& ui) { ui.ShowTrophyWindow(); }},
        PopupCase{"UpgradeInfo", "UIMessageUpgradeInfo",
                  [](UIIngame& ui) {
                      // This window gets its title and text from the caller, so the case passes
                      // two localized strings.
                      ui.uiMessageUpgradeInfo->Init(Vellicor::Localizator::GetLoc("ui_msg_speed_up_title"),
                                                    Vellicor::Localizator::GetLoc("ui_msg_speed_up_text"));
                  }},
        PopupCase{
            "AlienNoMerge", "UIMessageAlienNoMerge",
            [](UIIngame& ui) { ui.uiAlienNoMerge->Init("zoo_alien_2", "zoo_alien_5", BiomeEnum::DESERT); }},
        PopupCase{"NewLevel", "UINewEvo", [](UIIngame& ui) { ui.uiNewEvo->SetImage(7); }},
        PopupCase{"NewEra", "UINewEra", [](UIIngame& ui) { ui.uiNewEra->ShowEraImage(1); }},
        PopupCase{"NewAlien", "UINewAlien",
                  [](UIIngame& ui) { ui.uiNewAlien->SetImage(ZooCreatureEnum::unicorn); }}),
    [](const auto& inInfo) { return std::string(inInfo.param.name); });

}  // namespace
