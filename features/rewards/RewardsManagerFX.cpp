// The fly-to-HUD effect of RewardsManager: icons burst from the reward's origin to a scatter point and
// then fly to the HUD control that the reward fills.

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "features/rewards/RewardsManager.h"
#include "game/audio_text/SoundManager.h"
#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "platform/core/Runtime.h"
#include "platform/time/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/hud/FXGetSkinWidget.h"
#include "ui/hud/FXIconCopy.h"
#include "ui/hud/UIIngame.h"

namespace {
// How a row sets its number of icons. iconCount() turns it into a figure, and playEffect() shows
// nothing when that figure is zero.
enum class IconCount {
    fixed,       // always `icons`
    upToValue,   // one per whole step below min(value, icons)
    perPack,     // one per whole step below value
    perPicture,  // one per skin granted
};
}  // namespace

// One row per reward type, describing two legs: from the origin to a scatter point, then on to the
// target. The prototype and target are pointers to members of UIIngame, so the constant table can
// name HUD objects without a HUD; playEffect() resolves them against the current one. The sound
// may be empty but not null, as its first character is read.
struct RewardsManager::FXStyle {
    RewardType type;
    const char* sound;  // played once before the icons; "" for none
    UIIngame::Object UIIngame::*prototype;
    IconCount count;
    int icons;
    float scaleMin, scaleMax;                     // both 0: the prototype's own scale
    // With 0.3, 0.15 and 0.01, icon 10 waits 0.1 seconds and then takes 0.3 to 0.45 seconds to
    // reach its scatter point.
    float firstDuration, firstSpread, firstStep;  // duration + R(0, spread), delay step * i
    UIIngame::Object UIIngame::*target;
    float secondDuration, secondDelayMin, secondDelayMax;  // delay R(min, max)
};

namespace {

using Style = RewardsManager::FXStyle;
using RT = RewardType;
using UI = UIIngame;

constexpr float kTwoPi = 6.2831855f;
constexpr float kScatterMin = 0.99999994f;
constexpr float kScatterMax = 1.5999999f;

// A reward type without a row has no effect. Keep the array size equal to the number of rows: a
// larger size compiles but adds zero-filled entries whose sound is null.
const std::array<Style, 12> kStyles = {{
    {RT::coins, "fx_gain_coins", &UI::fx_GetCoin, IconCount::fixed, 25, 0.8f, 1.0f, 0.3f, 0.15f, 0.01f,
     &UI::coinObject, 0.75f, 0.0f, 0.1f},
    {RT::pigX2, "fx_gain_coins", &UI::fx_GetCoin, IconCount::fixed, 25, 0.8f, 1.0f, 0.3f, 0.15f, 0.01f,
     &UI::coinObject, 0.75f, 0.0f, 0.1f},
    {RT::pigCoins, "fx_gain_coins", &UI::fx_GetCoin, IconCount::fixed, 15, 1.0f, 1.15f, 0.5f, 0.0f, 0.02f,
     &UI::coinObject, 0.75f, 0.0f, 0.0f},
    {RT::gems, "fx_gain_gems_1", &UI::fx_GetGem, IconCount::upToValue, 15, 0.8f, 1.0f, 0.3f, 0.15f, 0.02f,
     &UI::gemObject, 0.75f, 0.1f, 0.4f},
    {RT::gemsPurchased, "fx_gain_gems_1", &UI::fx_GetGem, IconCount::upToValue, 15, 0.8f, 1.0f, 0.3f, 0.15f,
     0.02f, &UI::gemObject, 0.75f, 0.1f, 0.4f},
    {RT::gemvault, "fx_gain_gems_1", &UI::fx_GetGem, IconCount::fixed, 20, 0.8f, 1.0f, 0.3f, 0.15f, 0.0f,
     &UI::dnaBankGemTarget, 0.75f, 0.3f, 0.5f},
    {RT::goldDna, "fx_gain_gems_1", &UI::fx_GetGoldDNA, IconCount::upToValue, 10, 1.0f, 1.2f, 0.3f, 0.15f,
     0.05f, &UI::dnaBankGemTarget, 0.75f, 0.1f, 0.4f},
    {RT::alienDNA, "", &UI::fx_GetAlienDNA, IconCount::upToValue, 25, 0.8f, 1.0f, 0.3f, 0.15f, 0.01f,
     &UI::alienDNATarget, 0.75f, 0.0f, 0.1f},
    {RT::boosterpack, "fx_gain_gems_1", &UI::fx_GetBooster, IconCount::perPack, 0, 1.0f, 1.2f, 0.3f, 0.15f,
     0.15f, &UI::collectionButton, 0.75f, 0.1f, 0.4f},
    {RT::boosterpackEpic, "fx_gain_gems_1", &UI::fx_GetBoosterEpic, IconCount::perPack, 0, 1.0f, 1.2f, 0.3f,
     0.15f, 0.15f, &UI::collectionButton, 0.75f, 0.1f, 0.4f},
    {RT::skin, "", &UI::fx_GetSkin, IconCount::fixed, 1, 0.0f, 0.0f, 0.5f, 0.0f, 0.0f, &UI::collectionButton,
     1.0f, 0.1f, 0.4f},
    {RT::skinEra, "", &UI::fx_GetSkin, IconCount::perPicture, 0, 0.0f, 0.0f, 1.0f, 0.25f, 0.25f,
     &UI::collectionButton, 1.0f, 0.1f, 0.4f},
}};

// A maximum of 0 marks a range that is not used: the minimum comes back without a random draw.
float drawUpTo(float inMin, float inMax) {
    return inMax > 0.0f ? Engine::Random::Range(inMin, inMax) : inMin;
}

// HUD units per board unit: the scatter radius is measured on the board.
float hudScale() {
    // Subtracting the mapped origin removes any offset between board and HUD, which leaves the
    // length of one board unit.
    const float scale =
        (GameController::worldToHud({1.0f, 0.0f, 0.0f}) - GameController::worldToHud({})).magnitude();
    // A scale of 0 would pile the icons on the origin, and NaN or infinity would spoil their
    // positions, so 1 stands in for all of these.
    return std::isfinite(scale) && scale > 0.0f ? scale : 1.0f;
}

// The second leg, started when the first completes. The target's position is read at that moment,
// so a control that moved during the burst is still met, but a move during the delay or the flight
// is not followed.
void flyToTarget(const Engine::Ref<Engine::GameObject>& inIcon,
                 const Engine::Ref<Engine::GameObject>& inTarget, float inDuration, float inDelay) {
    Engine::GameObject* icon = inIcon.get();
    if (!icon) return;
    const Engine::GameObject* target = inTarget.get();
    if (!target) {
        // With no target there is no second leg to remove the icon at its end, so it is removed
        // here.
        Engine::Object::Destroy(*icon);
        return;
    }
    Engine::Tweens::DOMove(icon->transform(), target->transform().position(), inDuration)
        .SetDelay(inDelay)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([inIcon] {
            // The icon may have been destroyed before the tween ends, so the handle is asked
            // again.
            if (Engine::GameObject* done = inIcon.get()) Engine::Object::Destroy(*done);
        });
}

}  // namespace

const RewardsManager::FXStyle* RewardsManager::styleOf(RewardType inType) {
    const auto found =
        std::find_if(kStyles.begin(), kStyles.end(), [inType](const Style& s) { return s.type == inType; });
    // The pointer leads into the constant table, so it stays valid after the call.
    return found == kStyles.end() ? nullptr : &*found;
}

int RewardsManager::iconsUpTo(float inValue, int inLimit) {
    // Written as a negation so that NaN, which fails every comparison, gives 0 as well.
    if (!(inValue > 0.0f)) return 0;
    // A value of 2.5 has the steps 0, 1 and 2 below it and gives 3 icons; 20 with a limit of 15
    // gives 15. The minimum is taken in double because float cannot hold INT_MAX exactly and would
    // round it up past the range of int.
    const double steps = std::ceil(std::min(static_cast<double>(inValue), static_cast<double>(inLimit)));
    return static_cast<int>(steps);
}

int RewardsManager::iconCount(const FXStyle& inStyle, float inValue, std::size_t inPictures) {
    switch (inStyle.count) {
        case IconCount::fixed:
            return inStyle.icons;
        case IconCount::upToValue:
            return iconsUpTo(inValue, inStyle.icons);
        case IconCount::perPack:
            // The row's icon number plays no part here, so a reward of 4 packs shows 4 icons
            // however the row is filled in.
            return iconsUpTo(inValue, INT_MAX);
        case IconCount::perPicture:
            return static_cast<int>(std::min<std::size_t>(inPictures, INT_MAX));
    }
    return 0;
}

Engine::Vector3 RewardsManager::hudPositionOf(const Engine::GameObject& inObject) {
    const Engine::Vector3 at = inObject.transform().position();
    // HUD controls are placed in canvas units already; board objects are in world units.
    return Engine::Canvas::of(inObject) ? at : GameController::worldToHud(at);
}

// Draws an angle and a distance, and leaves z as it was. At 100 HUD units per board unit the point
// lies about 100 to 160 units from the origin.
Engine::Vector3 RewardsManager::CalcScatter(Engine::Vector3 inOrigin) const {
    const float angle = Engine::Random::Range(0.0f, kTwoPi);
    const float radius = Engine::Random::Range(kScatterMin, kScatterMax) * hudScale();
    return inOrigin + Engine::Vector3{std::cos(angle), std::sin(angle), 0.0f} * radius;
}

void RewardsManager::playEffect(const RewardModel& inReward, const std::vector<std::string>& inSkinPictures) {
    const FXStyle* style = styleOf(inReward.type);
    const Engine::GameObject* origin = inReward.fromObj.get();
    const GameController* gc = GameController::instance;
    UIIngame* ui = gc ? gc->_uiIngame.get() : nullptr;
    // A reward without an origin, or one granted while no HUD exists, simply goes without the
    // effect; the grant does not depend on it.
    if (!style || !origin || !ui) return;
    const bool zoo = gc->currentGameMode == GameMode::zoo;
    Engine::GameObject* container = (zoo ? ui->fxContainer_zoo : ui->fxContainer).get();
    const Engine::GameObject* prototype = (ui->*style->prototype).get();
    const int count = iconCount(*style, inReward.value, inSkinPictures.size());
    // Checked before the sound, so a reward that shows no icons is silent too.
    if (!container || !prototype || count <= 0) return;
    if (*style->sound)
        if (SoundManager* sound = SoundManager::Instance()) sound->Play(style->sound);
    const Engine::Vector3 start = hudPositionOf(*origin);
    // A missing target is not checked here: the icons still burst, and flyToTarget() removes them
    // after the first leg.
    const Engine::Ref<Engine::GameObject> target = ui->*style->target;
    for (int i = 0; i < count; ++i) {
        const auto picture = static_cast<std::size_t>(i);
        // Icons beyond the end of the list get an empty name, which leaves the prototype's picture
        // in place.
        flyIcon(*style, *container, *prototype, target, start, i,
                picture < inSkinPictures.size() ? inSkinPictures[picture] : std::string());
    }
}

void RewardsManager::flyIcon(const FXStyle& inStyle, Engine::GameObject& inContainer,
                             const Engine::GameObject& inPrototype,
                             const Engine::Ref<Engine::GameObject>& inTarget, Engine::Vector3 inStart,
                             int inIndex, const std::string& inSkinPicture) const {
    Engine::GameObject& icon = FXIconCopy::Instantiate(inPrototype, inStart, &inContainer.transform());
    // Hidden until the first leg starts; otherwise the icons still waiting for their turn would
    // sit in a heap at the origin.
    icon.SetActive(false);
    if (inStyle.scaleMax > 0.0f) {
        // One draw serves both axes, so the icon keeps its proportions.
        const float s = Engine::Random::Range(inStyle.scaleMin, inStyle.scaleMax);
        icon.transform().setLocalScale({s, s, 1.0f});
    }
    if (!inSkinPicture.empty())
        if (const FXGetSkinWidget* card = icon.GetComponent<FXGetSkinWidget>())
            if (Engine::Image* picture = card->imgEvo.get()) picture->setSprite(inSkinPicture);
    const Engine::Vector3 scatter = CalcScatter(inStart);
    const float firstDuration = inStyle.firstDuration + drawUpTo(0.0f, inStyle.firstSpread);
    const float secondDelay = drawUpTo(inStyle.secondDelayMin, inStyle.secondDelayMax);
    // The callbacks run after this method has returned, so they capture handles and plain values,
    // not references to its locals or parameters.
    const Engine::Ref<Engine::GameObject> ref = icon.ref();
    Engine::Tweens::DOMove(icon.transform(), scatter, firstDuration)
        .SetDelay(inStyle.firstStep * static_cast<float>(inIndex))
        .SetEase(Engine::Ease::OutQuad)
        .OnStart([ref] { GOU::setActive(ref, true); })
        .OnComplete([ref, inTarget, duration = inStyle.secondDuration, secondDelay] {
            flyToTarget(ref, inTarget, duration, secondDelay);
        });
}
