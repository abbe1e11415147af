#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "game/board/ComboLine.h"
#include "game/board/CreatureMover.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/twod/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/gamesupport/BoardScenario.h"
#include "ui/hud/UIIngame.h"

namespace {

using BoardScenarioTest::BoardScenario;
using Vellicor::Utils;

// The game scene in a real window, played with mouse events put on SDL's own queue, so they take the
// same way in as the player's mouse: the window's event poll, its point mapping and the engine's input.
class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto window = Engine::SdlBackend::create({}, error);
        ASSERT_TRUE(window) << error;
        game_ = std::make_unique<BoardScenario>(
            [](auto& d) {
                d.worldUnlocked = 1;
                d.gems = 7;
                BoardScenarioTest::knowUpTo(d, 8);
                BoardScenarioTest::put(d, 0, 0, 3);
            },
            true, std::move(window));
        game_->spreadOut();
        game_->run("frames 2");
        const Engine::Input& input = runtime().input();
        ASSERT_EQ(input.screenHeight(), 960) << "the mapping below assumes an unscaled portrait window";
    }

    Engine::Runtime& runtime() { return game_->host().runtime(); }
    GameController& board() { return *GameController::instance; }
    UIIngame& hud() { return *board()._uiIngame; }

    // A board point in window coordinates (y down).
    SDL_Point windowPoint(Engine::Vector3 inWorld) {
        const Engine::Vector2 screen = Engine::Camera::main()->WorldToScreenPoint(inWorld);
        return {static_cast<int>(screen.x), runtime().input().screenHeight() - static_cast<int>(screen.y)};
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

}  // namespace
