/*
 * Builds one list entry per trophy at start and keeps the entries in step with the trophy
 * repository. Start tags each entry with its trophy and a reference back to the panel; a claim
 * click comes back through that reference, goes out as a mail, and the level is read again
 * afterwards to see what the claim changed. RefreshWidgets then redraws the active entries from
 * the repository.
 */
#include "ui/collections/UIPanelTrophy.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "features/trophies/TrophyLogicStruct.h"
#include "features/trophies/TrophyManager.h"
#include "features/trophies/TrophyRepositories.h"
#include "game/audio_text/Localizator.h"
#include "game/board/GOU.h"
#include "game/framework/GM.h"
#include "game/framework/MailEnum.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/collections/UITrophyWidget.h"
#include "ui/popups/UINewEra.h"

namespace {

using Vellicor::Localizator;
using Vellicor::Managers::Trophy::TrophyLogicStruct;
using Vellicor::Managers::Trophy::TrophyTaskEnum;
constexpr int kTiers = TrophyLogicStruct::TIERS;
constexpr int kEras = static_cast<int>(TrophyManager::trophyEra.size());
constexpr float kMinutesOfReward = 60.0f;

// A float as the game writes numbers in texts: 750, 0.5.
std::string number(float inValue) {
    return fmt::format("{}", inValue);
}

// Clamps the index, so a short list repeats its last picture: index 9 in a list of 7 gives element
// 6. The static string gives the returned reference something lasting to refer to when the list is
// empty.
const std::string& pick(const std::vector<std::string>& inList, int inIndex) {
    static const std::string kNone;
    if (inList.empty()) return kNone;
    return inList[static_cast<std::size_t>(std::clamp(inIndex, 0, static_cast<int>(inList.size()) - 1))];
}

// A hidden image keeps its old sprite; a new one is set only when it will be shown.
void showSprite(const Engine::Ref<Engine::Image>& inImage, bool inShown, const std::string& inSprite) {
    Engine::Image* image = inImage.get();
    if (!image) return;
    image->gameObject().SetActive(inShown);
    if (inShown) image->setSprite(inSprite);
}

}  // namespace

const Vellicor::Bean::BeanTable& UIPanelTrophy::beanTable() {
    static const Vellicor::Bean::BeanTable table = Vellicor::Bean::BeanTable::of<UIPanelTrophy>()
                                                       .inject(&UIPanelTrophy::_rep)
                                                       .inject(&UIPanelTrophy::_data);
    return table;
}

void UIPanelTrophy::Start() {
    Engine::GameObject* container = shopContainer.get();
    if (!container || !trophyWidget) {
        Engine::Log::error("UIPanelTrophy: {} is missing; bind it in the scene",
                           container ? "the entry template" : "the entry container");
        return;
    }
    // One entry for every trophy: each of them can become claimable, and only an entry can claim it.
    Engine::Transform& parent = container->transform();
    for (int i = 0; i < TrophyEnumCount; ++i) {
        // Relies on the enum running from 0 to TrophyEnumCount - 1 without gaps.
        const auto trophy = static_cast<TrophyEnum>(i);
        Engine::GameObject& row = Engine::Object::Instantiate(trophyWidget, parent.position(), &parent);
        row.setName(TrophyName(trophy));
        row.transform().SetSiblingIndex(i);
        UITrophyWidget* widget = row.GetComponent<UITrophyWidget>();
        if (!widget) {
            Engine::Log::error("UIPanelTrophy: the entry template has no UITrophyWidget");
            continue;
        }
        // Entries beyond the eras get era 0, which leaves their coin reward unscaled, as 4^0 is 1.
        widget->eraLevel = i < kEras ? i : 0;
        widget->trophyType = trophy;
        widget->_uiTrophy = ref<UIPanelTrophy>();
        // Stays hidden until a refresh finds the goal reached.
        GOU::setActive(widget->getButton, false);
        if (Engine::Image* image = widget->eraImage.get(); image && !eraIcons.empty())
            image->setSprite(pick(eraIcons, i));
        // Lets getTarget find the entry by trophy, whatever its place in the list after sorting.
        widgets[trophy] = widget->ref<UITrophyWidget>();
    }
    RefreshWidgets();
}

void UIPanelTrophy::RefreshWidgets() {
    lastRefreshTime = Engine::Time::time();
    Engine::GameObject* container = shopContainer.get();
    if (!container) return;
    // A snapshot: a completed entry moves to the end while the list is walked.
    std::vector<UITrophyWidget*> entries;
    Engine::Transform& parent = container->transform();
    for (int i = 0; i < parent.childCount(); ++i) {
        Engine::GameObject& child = parent.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (auto* widget = child.GetComponent<UITrophyWidget>()) entries.push_back(widget);
    }
    for (UITrophyWidget* widget : entries)
        refreshWidget(*widget);
}

void UIPanelTrophy::refreshWidget(UITrophyWidget& w) {
    if (!_rep) return;
    const TrophyEnum t = w.trophyType;
    const auto saved = _rep->getTrophyData(t);
    const int level = saved.level;
    // The saved level counts tiers won, so it is also the index of the next one: level 1 points at
    // the second tier. At full level the clamp holds the last tier, whose task and reward then
    // stay on display.
    const auto c = static_cast<std::size_t>(std::clamp(level, 0, kTiers - 1));
    const TrophyLogicStruct& logic = _rep->getTrophy(t);
    const float p = static_cast<float>(saved.value());
    const float goal = logic.taskValue[c];
    const int icons = static_cast<int>(trophyIcons.size());

    // Tier icons count from 0, so at level 2 the tier last won has icon 1; level 0 has none to
    // show.
    showSprite(w.trophyCurrentImage, level > 0, pick(trophyIcons, std::clamp(level - 1, 0, icons - 1)));
    const bool completed = level >= kTiers;
    showSprite(w.trophyNextImage, !completed, pick(trophyIcons, std::clamp(level, 0, icons - 1)));
    // Completed entries move in walking order, so they keep their order among themselves.
    if (completed) w.transform().SetAsLastSibling();

    const TrophyTaskEnum task = TrophyLogicStruct::TaskType(logic, static_cast<int>(c));
    const std::string kind = Vellicor::Managers::Trophy::TrophyTaskName(task);
    // Merge tasks take the era's name; other kinds have a name of their own.
    GOU::setText(w.eraNameText, task == TrophyTaskEnum::merge
                                    ? Localizator::GetLoc(UINewEra::EraKey("eraname_", w.eraLevel))
                                    : Localizator::GetLoc("trophy_type_" + kind + "_name"));
    GOU::setText(w.taskText, Localizator::GetLocFormat("trophy_type_" + kind, {number(goal)}));

    Engine::Image* bar = w.progressImage.get();
    GOU::setActive(w.completeImage, completed);
    if (completed) {
        if (bar) bar->setFillAmount(1.0f);
        GOU::setText(w.progressText, Localizator::GetLoc("trophy_completed"));
        GOU::setActive(w.getButton, false);
    } else {
        // A zero goal would divide by zero, so it counts as full. Progress 30 of 40 fills 0.75.
        if (bar) bar->setFillAmount(goal > 0 ? p / goal : 1.0f);
        GOU::setText(w.progressText, number(p) + "/" + number(goal));
        GOU::setActive(w.getButton, p >= goal);
    }

    // At most one icon below matches, so a redraw also clears the icon of the previous tier.
    const RewardType reward = logic.rewardType[c];
    GOU::setActive(w.coinsImage, reward == RewardType::coins);
    GOU::setActive(w.gemsImage, reward == RewardType::gems);
    GOU::setActive(w.gemsVaultImage, reward == RewardType::gemvault);
    GOU::setActive(w.goldDNAImage, reward == RewardType::goldDna);
    GOU::setActive(w.boosterpackImage, reward == RewardType::boosterpack);
    GOU::setActive(w.boosterpackEpicImage, reward == RewardType::boosterpackEpic);
    // Coins are worked out from the current income at each redraw; other rewards come from the
    // tier's own value.
    GOU::setText(w.rewardValueText,
                 Vellicor::Utils::RoundNumber(reward == RewardType::coins ? GetCoinsRewardValue(w.eraLevel)
                                                                          : logic.reward[c]));
}

void UIPanelTrophy::OnGetRewardClick(TrophyEnum inTrophy) {
    // Read before the mail, since the claim may raise the level.
    const int before = _rep ? _rep->getTrophyData(inTrophy).level : 0;
    Vellicor::Managers::GM::sendMail(Vellicor::Observer::MailEnum::TROPHY_TAKE_REWARD, inTrophy,
                                     Vellicor::Observer::MailData(this));
    // Only the claim that completed the trophy counts; a refused one leaves the level where it was.
    const bool completedNow = _rep && before < kTiers && _rep->getTrophyData(inTrophy).level == kTiers;
    // Only era trophies are logged, and the time played is rounded up: 12.3 becomes 13.
    if (_data && completedNow && TrophyManager::isEraTrophy(inTrophy)) {
        const std::string event = "trophy_3_earned_" + TrophyName(inTrophy);
        AnalyticsManager::LogEvent(event, "timePlayed", static_cast<int>(std::ceil(_data->timePlayed)));
        Engine::Log::info("{} event fired. Timeplayed = {}", event, _data->timePlayed);
    }
    RefreshWidgets();
}

// The panel itself stands in for trophies without an entry or a coin icon.
Engine::GameObject* UIPanelTrophy::getTarget(TrophyEnum inTrophy) {
    if (const auto found = widgets.find(inTrophy); found != widgets.end())
        if (UITrophyWidget* widget = found->second.get(); widget && widget->coinsImage)
            return widget->coinsImage.get();
    return &gameObject();
}

float UIPanelTrophy::GetCoinsRewardValue(int inEra) const {
    // No record means no income, hence a reward of 0. With 10 coins per second, era 2 gives 10 *
    // 60 * 16 = 9600.
    const float coinsPS = _data ? _data->coinsPS : 0.0f;
    return coinsPS * kMinutesOfReward * std::pow(4.0f, static_cast<float>(inEra));
}
