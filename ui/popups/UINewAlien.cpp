/*
 * Announces an alien kind with sound, picture and name, and pays its gems when closed. `SetImage`
 * stores the kind so that `CloseWindow` can name it in the grant. `gemReward` is only read here,
 * so it must be set before `SetImage` shows it. Sharing also ends in `CloseWindow`, so both ways
 * out pay.
 */
#include "ui/popups/UINewAlien.h"

#include <array>
#include <cstddef>

#include "features/rewards/RewardsManager.h"
#include "game/audio_text/Localizator.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

namespace {

// The enum's value is the index, so the order must follow `ZooCreatureEnum`.
constexpr std::array<std::string_view, 9> kAlienNames{"cat",   "owlcat",  "razavr", "unicorn", "fairydragon",
                                                      "tukan", "firedog", "snail",  "manta"};

// The kind's index into the tables, clamped: a kind read from a record may be out of range.
std::size_t indexOf(ZooCreatureEnum inAlien, std::size_t inCount) {
    // Kept signed so that a negative kind is caught before the conversion to an unsigned index.
    const auto i = static_cast<long long>(inAlien);
    // Index 0 is not valid in an empty table; callers with a list that may be empty check it
    // first.
    if (inCount == 0) return 0;
    if (i < 0 || static_cast<std::size_t>(i) >= inCount) {
        Engine::Log::warning("UINewAlien: alien kind {} clamped", i);
        // With nine names, -1 becomes 0 ("cat") and 9 becomes 8 ("manta").
        return i < 0 ? 0 : inCount - 1;
    }
    return static_cast<std::size_t>(i);
}

}  // namespace

std::string_view UINewAlien::AlienName(ZooCreatureEnum inAlien) {
    return kAlienNames[indexOf(inAlien, kAlienNames.size())];
}

void UINewAlien::SetImage(ZooCreatureEnum alienType) {
    if (SoundManager* sound = SoundManager::Instance()) sound->Play("ui_creature_new");
    alien = alienType;
    if (Engine::Image* image = evoImage.get(); image && !evoImages.empty())
        image->setSprite(evoImages[indexOf(alienType, evoImages.size())]);
    GOU::setText(evoNameText, Vellicor::Localizator::GetLoc("alien_" + std::string(AlienName(alienType))));
    GOU::setText(gemRewardText, Vellicor::Utils::Plus(std::to_string(gemReward)));
    GOU::setActive(shareButton, false);
    Show();
}

void UINewAlien::CloseWindow() {
    if (RewardsManager* rewards = RewardsManager::instance)
        rewards->GetReward(
            RewardModel{RewardType::gems, static_cast<float>(gemReward), 0, BranchType::science, gemObject},
            "newAlien", std::string(AlienName(alien)));
    Hide();
}

void UINewAlien::OnShareButtonPressed() {
    if (GameController* gc = GameController::instance) gc->ShowShareWidget();
    CloseWindow();
}
