/*
 * Decides whether today's reward can be claimed and keeps the streak of daily claims. Times are
 * reduced to reward day numbers, which change at startSecondsOfNewDay and not at midnight, and
 * decisions rest on the difference between today's number and that of the last claim. CheckRewards
 * resets a broken streak and offers the reward, DailyRewardCollect records the claim, and
 * DailyRewardRestoreFromSave brings a lost streak back. The state lives in the saved record, so
 * each method fetches it and gives up without one.
 */
#include "features/calendar/DailyRewardController.h"

#include <charconv>
#include <string>

#include "game/board/GOU.h"
#include "game/board/GameController.h"
#include "game/framework/Utils.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "ui/hud/UIIngame.h"
#include "ui/rewards/UIDailyReward.h"

using Vellicor::Utils;
using Vellicor::Models::PersistentData;

DailyRewardController* DailyRewardController::instance = nullptr;

namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

// The whole text must be a number. from_chars alone would accept the "2024" that opens a date, so
// the end is compared too. On failure out may already hold such a leading part and must not be
// used.
bool readInteger(std::string_view inText, std::int64_t& out) {
    const char* end = inText.data() + inText.size();
    const auto [ptr, ec] = std::from_chars(inText.data(), end, out);
    return ec == std::errc{} && ptr == end;
}

// A round-trip text: the wall-clock part, then "Z" (UTC), "+hh:mm"/"-hh:mm" (that offset) or nothing
// (local time). The result is in local time.
bool readRoundTrip(std::string_view inText, Engine::DateTime& out) {
    std::string text(inText);
    std::int64_t offsetSeconds = 0;
    bool hasZone = false;
    if (!text.empty() && text.back() == 'Z') {
        text.pop_back();
        hasZone = true;
    } else if (text.size() > 6 && (text[text.size() - 6] == '+' || text[text.size() - 6] == '-') &&
               text[text.size() - 3] == ':') {
        // The sign and the colon are both checked above, since the date "2024-01-02" also has a
        // '-' six places from its end. For "+05:30" the offset is 5 * 3600 + 30 * 60 = 19800
        // seconds.
        std::int64_t hours = 0, minutes = 0;
        const std::string_view zone(text.data() + text.size() - 5, 5);
        if (!readInteger(zone.substr(0, 2), hours) || !readInteger(zone.substr(3, 2), minutes)) return false;
        offsetSeconds = (hours * 3600 + minutes * 60) * (text[text.size() - 6] == '-' ? -1 : 1);
        text.resize(text.size() - 6);
        hasZone = true;
    }
    Engine::DateTime wall;
    if (!Engine::DateTime::TryParseIso(text, wall)) return false;
    if (!hasZone) {
        out = wall;
        return true;
    }
    // Subtracting the text's own offset gives UTC. The local offset is then taken for that moment,
    // not for now, so a claim made before a clock change keeps its local hour.
    const double utc = wall.UnixSeconds() - static_cast<double>(offsetSeconds);
    out = Engine::DateTime::FromUnixSeconds(utc + static_cast<double>(Engine::Clock::utcOffsetAt(utc)));
    return true;
}

}  // namespace

void DailyRewardController::Awake() {
    instance = this;
}

void DailyRewardController::Start() {
    if (GameController* board = GameController::instance) _gameController = board->ref<GameController>();
    CheckRewards();
}

void DailyRewardController::OnDestroy() {
    // Clears the pointer only if it is still this controller's, so a newer one that has already
    // woken stays reachable.
    if (instance == this) instance = nullptr;
}

std::int64_t DailyRewardController::RewardDayOf(const Engine::DateTime& inLocal) const {
    return Utils::convertDateTimeToDay1970(inLocal, startSecondsOfNewDay);
}

std::int64_t DailyRewardController::currentRewardDay() const {
    return RewardDayOf(Utils::getCurrentDateTime());
}

// Accepts both forms of the saved claim: a day number, as DailyRewardCollect writes it, or a
// round-trip time. Day 0 means never claimed, which is also the answer for unreadable text.
std::int64_t DailyRewardController::ClaimedDayOf(std::string_view inSaved) const {
    std::int64_t day = 0;
    if (readInteger(inSaved, day)) return day;
    Engine::DateTime claimed;
    if (readRoundTrip(inSaved, claimed)) return RewardDayOf(claimed);
    Engine::Log::warning("daily reward: unreadable claim time \"{}\", counted as never claimed", inSaved);
    return 0;
}

void DailyRewardController::CheckRewards() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    nowDay = currentRewardDay();
    const std::int64_t last = ClaimedDayOf(data->dailyReward.lastRewardClaimedTime);
    UIIngame* hud = GameController::hud();
    // Hidden first, so that returning early for a reward already claimed leaves no button behind.
    if (hud) GOU::setActive(hud->uiDailyRewardButton, false);
    // With today as day 20000, a last claim on 19999 gives 1 and keeps the streak, 20000 gives 0
    // and ends the check, and 19998 gives 2 and resets. Never claimed is set to -1, which also
    // resets, as does a claim dated in the future.
    const std::int64_t gap = last == 0 ? -1 : nowDay - last;
    if (gap == 0) return;
    if (gap != 1) DailyRewardReset();
    DailyRewardConfirmed();
}

void DailyRewardController::DailyRewardConfirmed() {
    const auto data = PersistentDataManager::Instance();
    UIIngame* hud = GameController::hud();
    // The reward is held back until the player is past level 6 or has reset the world at least
    // once.
    if (!data || !hud || (data->evoMaxLevel <= 6 && data->worldResets <= 0)) return;
    GOU::setActive(hud->uiDailyRewardButton, true);
    GOU::setActive(hud->uiCreatureOfferButton, false);
}

// Leaves rewardsInRowSaved alone, because DailyRewardRestoreFromSave needs it. The text "0" reads
// back as day 0, never claimed.
void DailyRewardController::DailyRewardReset() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    data->dailyReward.lastRewardClaimedTime = "0";
    data->dailyReward.rewardsInRow = 0;
}

void DailyRewardController::DailyRewardCollect() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    // The day of the claim itself: a session that runs across 06:00 claims for the new day.
    nowDay = currentRewardDay();
    auto& daily = data->dailyReward;
    daily.lastRewardClaimedTime = std::to_string(nowDay);
    daily.daysRewarded += 1;
    daily.rewardsInRow += 1;
    // The copy survives a later reset: after five claims in a row and a missed day, the streak is
    // 0 but the copy is still 5.
    daily.rewardsInRowSaved = daily.rewardsInRow;
    data->Save(false);
}

void DailyRewardController::DailyRewardRestoreFromSave() {
    const auto data = PersistentDataManager::Instance();
    if (!data) return;
    nowDay = currentRewardDay();
    // Dated yesterday, so the next CheckRewards sees a gap of 1 and offers today's reward with the
    // streak intact.
    data->dailyReward.lastRewardClaimedTime = std::to_string(nowDay - 1);
    data->dailyReward.rewardsInRow = data->dailyReward.rewardsInRowSaved;
    data->Save(false);
}

// The end of the reward day minus the present, both measured from the shifted start of day. If
// days start at 06:00, then at 05:00 the previous reward day still runs and 3600 seconds are left.
double DailyRewardController::GetSecondsLeft() const {
    const std::int64_t local = Utils::convertDateTimeToSeconds1970_long(Utils::getCurrentDateTime());
    const std::int64_t day = currentRewardDay();
    return static_cast<double>((day + 1) * kSecondsPerDay - (local - startSecondsOfNewDay));
}

void DailyRewardController::RefreshWidgets() {
    UIIngame* hud = GameController::hud();
    if (UIDailyReward* window = hud ? hud->uiDailyReward.get() : nullptr) window->RefreshWidgets();
}
