/*
 * Clicks a language button in the settings window of a running game, then checks that the title
 * uses the second font and looks different from the same title in the main font. SetUp starts the
 * game on a real window, adds the Localizator and opens the settings, in that order. The test then
 * takes the title's pixels twice through drawn(), changing only the font in between. TearDown puts
 * the language back to English.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/audio_text/Localizator.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "tests/support/TempDir.h"

namespace {

using BoardScenarioTest::BoardScenario;
using Vellicor::Localizator;

constexpr const char* kSettings = "HUDCommon/Windows/UISettings/";

// The settings window in a real window: each language's texts are drawn in their own font.
class SettingsOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto window = Engine::SdlBackend::create({}, error);
        ASSERT_TRUE(window) << error;
        // Kept as a plain pointer because the scenario takes ownership in the next statement.
        window_ = window.get();
        game_ = std::make_unique<BoardScenario>([](auto& d) { BoardScenarioTest::knowUpTo(d, 8); }, true,
                                                std::move(window));
        // The tests read both fonts from Localizator::instance, so the component is added before
        // the settings open.
        runtime().createObject("Localizator").AddComponent<Localizator>();
        game_->run("frames 2");
        // The reply is compared whole, line break included, so any other answer to the click ends
        // the setup.
        ASSERT_EQ(game_->run("click HUD/BottomPanel/ButtonSettings"), "ok\n");
        game_->run("frames 1");
    }
    // googletest calls this even after a fatal failure in SetUp, and before the fixture's members
    // are destroyed.
    void TearDown() override { Localizator::SetLoc(Engine::SystemLanguage::English); }

    Engine::Runtime& runtime() { return game_->host().runtime(); }

    // The pixels inside a text's rectangle, from a screenshot of the next frame.
    std::vector<std::uint32_t> drawn(const std::string& inPath) {
        const std::string file = shots_.file("shot" + std::to_string(++shots) + ".png");
        window_->requestScreenshot(file);
        game_->run("frames 1");
        Engine::SdlBackend::Picture picture;
        EXPECT_TRUE(window_->lastScreenshotOk() && Engine::SdlBackend::readPng(file, picture)) << file;
        Engine::GameObject* object = runtime().find(inPath);
        const auto* rect = object ? object->GetComponent<Engine::RectTransform>() : nullptr;
        std::vector<std::uint32_t> out;
        // No pixels means no text rectangle or no picture; callers have to check for that before
        // comparing.
        if (!rect || picture.width == 0) return out;
        const Engine::Rect r = rect->screenRect();
        const int height = runtime().input().screenHeight();
        // Rows are flipped as the rectangle counts from the bottom: with height 960, y = 800 and a
        // text 60 high, rows 100 to 159 are read. Pixels outside the picture are left out.
        for (int y = height - static_cast<int>(r.y + r.height); y < height - static_cast<int>(r.y); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                if (x >= 0 && y >= 0 && x < picture.width && y < picture.height)
                    out.push_back(picture.at(x, y));
        return out;
    }

    Engine::SdlBackend* window_ = nullptr;
    std::unique_ptr<BoardScenario> game_;
    TestSupport::TempDir shots_;
    int shots = 0;
};

// The fixture already derives from Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class CjkLanguages : public SettingsOnScreen, public ::testing::WithParamInterface<const char*> {};

TEST_P(CjkLanguages, TheTitleIsDrawnWithTheLettersOfItsFontNotTheMainOnesBoxes) {
    ASSERT_EQ(game_->run(std::string("click ") + kSettings + "ButtonLang_" + GetParam()), "ok\n");
    const std::string title = std::string(kSettings) + "Title";
    Engine::Text* text = runtime().find(title)->GetComponent<Engine::Text>();
    // Fatal, since the comparison below means nothing unless the click has already switched the
    // font.
    ASSERT_EQ(text->font(), Localizator::instance->fontSecond);
    const auto own = drawn(title);
    // An empty result would differ from any real picture and let the last comparison pass for
    // nothing.
    ASSERT_FALSE(own.empty());
    // The same text in the main font, which has no such letters: what a missed switch would draw.
    text->setFont(Localizator::instance->fontMain);
    // drawn() runs a frame before reading, so the font set just above is the one in this picture.
    const auto boxes = drawn(title);
    EXPECT_NE(own, boxes);
    // The language buttons keep their own scripts drawable whatever the language in use.
    const std::string japanese = std::string(kSettings) + "ButtonLang_JA/Caption";
    // Checked under each of the three languages, so the Japanese caption must keep this font with
    // Chinese or Korean selected too.
    EXPECT_EQ(runtime().find(japanese)->GetComponent<Engine::Text>()->font(),
              Localizator::instance->fontSecond);
}

// Each value is both the end of the button's name, as in "ButtonLang_JA", and the suffix of the
// test name.
INSTANTIATE_TEST_SUITE_P(Settings, CjkLanguages, ::testing::Values("JA", "CN", "KR"),
                         [](const auto& inInfo) { return std::string(inInfo.param); });

}  // namespace
