/*
 * Works out creature levels, spawn room, names and sprites, and turns dates and amounts into
 * numbers or display text. It keeps no state of its own: the spawn check reads the live save data,
 * and the purchase check builds on it. Dates are tick counts measured from 1970, and the week and
 * end-of-day helpers start from the whole-second conversion. Several text helpers format first and
 * trim zeros and separators afterwards, so the trimmers depend on the exact format strings.
 */
#include "game/framework/Utils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <openssl/evp.h>

#include "game/audio_text/Localizator.h"
#include "game/board/BoardGeometry.h"
#include "game/board/GameController.h"
#include "game/board/WorldStruct.h"
#include "game/save/PersistentData.h"
#include "game/save/PersistentDataManager.h"
#include "platform/log/Log.h"
#include "platform/time/Clock.h"
#include "platform/time/Random.h"
#include "ui/hud/UIIngame.h"
#include "ui/popups/UIMessageNoRoom.h"

namespace Vellicor {
namespace {

// One suffix per factor of 1000, so the index is the number of divisions made: 2 divisions give
// "M".
constexpr std::array<const char*, 14> kSuffixes = {"",   "K",  "M",  "B",  "T",   "Q",   "Qi",
                                                   "Sx", "Sp", "Oc", "No", "Dec", "Udc", "Ddc"};
constexpr std::int64_t kSecondsPerDay = 86'400;

std::string trimEnd(std::string text, char c) {
    while (!text.empty() && text.back() == c)
        text.pop_back();
    return text;
}

std::string trimStart(const std::string& text, char c) {
    const auto first = text.find_first_not_of(c);
    return first == std::string::npos ? std::string() : text.substr(first);
}

// "12.30" -> "12.3", "10.0" -> "10", "0.0" -> "0".
std::string trimNumber(std::string text) {
    // Needs a decimal point in the text: it stops the first trim, so "100.0" becomes "100",
    // whereas a plain "100" would shrink to "1".
    return trimEnd(trimEnd(trimEnd(std::move(text), '0'), '.'), ',');
}

// "0:05:07" -> "05:07".
std::string trimLeadingZeros(const std::string& text) {
    return trimStart(trimStart(text, '0'), ':');
}

// Rounds down before the cast, which alone would round toward zero: -0.5 gives -1, not 0.
long long floorOf(float value) {
    return static_cast<long long>(std::floor(value));
}

// Integer division truncates toward zero, so an inexact quotient of operands with different signs
// is lowered by one: -4 / 7 gives -1.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

}  // namespace

int Utils::getIndexEvoWorldOfCreature(int inEvoLevel) {
    // Level 6 gives 0 and level 7 gives 1. Level 0 also lands in world 0, because -1 / 6 truncates
    // to 0.
    return (inEvoLevel - 1) / BoardGeometry::LEVELS_PER_WORLD;
}

BranchType Utils::getCurrentBranch(int inEvoLevel, BranchType inBranchType) {
    // Shared levels belong to science whichever branch the caller passes.
    return inEvoLevel <= BoardGeometry::LAST_SHARED_LEVEL ? BranchType::science : inBranchType;
}

bool Utils::IsCreatureLastInWorld(int num) {
    constexpr int per = BoardGeometry::LEVELS_PER_WORLD;
    // The lower bound keeps out 0, which is also a multiple of the world size.
    return num >= per && num <= BoardGeometry::TOP_LEVEL && num % per == 0;
}

bool Utils::IsCreatureFirstInWorld(int num) {
    // The upper bound reaches one past the top level, so 43 counts as the first level of a world
    // after the last one.
    return num >= 1 && num <= BoardGeometry::TOP_LEVEL + 1 && num % BoardGeometry::LEVELS_PER_WORLD == 1;
}

bool Utils::canSpawnCreatureAvailability(int evoLevel) {
    if (evoLevel < 0 || evoLevel > BoardGeometry::TOP_LEVEL) {
        Engine::Log::warning("canSpawnCreatureAvailability: no creature of level {}", evoLevel);
        return false;
    }
    const auto data = PersistentDataManager::Instance();
    if (!data) return false;
    const int world = getIndexEvoWorldOfCreature(evoLevel);
    // Worlds before the branching point are stored in the science list only, so the player's
    // current branch matters just for the later ones.
    const BranchType branch =
        world < BoardGeometry::FIRST_BRANCH_WORLD ? BranchType::science : data->currentBranch;
    const std::vector<WorldStruct>& worlds = branch == BranchType::culture ? data->worldDataCulture
                                             : branch == BranchType::war   ? data->worldDataWar
                                                                           : data->worldData;
    // The saved list may be shorter than the level range; a world without an entry has no room.
    if (static_cast<std::size_t>(world) >= worlds.size()) return false;
    // The same capacity the board spawns against, so a "yes" here is never refused there.
    const int capacity = std::clamp(data->maxCreaturesNum, 1, WorldStruct::SLOTS);
    return worlds[static_cast<std::size_t>(world)].creaturesNum < capacity;
}

bool Utils::CheckPurchaseAvailability(int evoLevel) {
    if (canSpawnCreatureAvailability(evoLevel)) return true;
    // The refusal stands even when the popup can't be shown: controller, HUD and popup are each
    // checked, and a missing one just skips it.
    if (GameController* gc = GameController::instance)
        if (UIIngame* hud = gc->_uiIngame.get())
            if (UIMessageNoRoom* popup = hud->uiMessageNoRoom.get()) popup->Show();
    return false;
}

// The branch suffix comes before the skin suffix, so an epic level 31 of the war branch gives
// "creature_31_war_skin". Science adds no suffix, and an out-of-range level is clamped silently.
std::string Utils::creatureNameKey(int evoLevel, bool isEpic, BranchType inBranch) {
    const int level = std::clamp(evoLevel, 0, BoardGeometry::TOP_LEVEL);
    std::string key = fmt::format("creature_{:02}", level);
    if (level >= BoardGeometry::BRANCH_LEVEL && inBranch == BranchType::culture) key += "_culture";
    if (level >= BoardGeometry::BRANCH_LEVEL && inBranch == BranchType::war) key += "_war";
    return isEpic ? key + "_skin" : key;
}

std::string Utils::GetCreatureName(int evoLevel, bool isEpic, BranchType inBranch) {
    const std::string name = Localizator::GetLoc(creatureNameKey(evoLevel, isEpic, inBranch));
    // The prefix is joined without a separator, so any space between the two has to come from the
    // localised text.
    return isEpic ? Localizator::GetLoc("collections_neo") + name : name;
}

std::string Utils::GetCreatureImage(int evoLevel, bool isEpic, BranchType inBranch) {
    if (evoLevel < 0 || evoLevel > BoardGeometry::TOP_LEVEL)
        Engine::Log::warning("GetCreatureImage: level {} clamped to 1..{}", evoLevel,
                             BoardGeometry::TOP_LEVEL);
    const int level = std::clamp(evoLevel, 1, BoardGeometry::TOP_LEVEL);
    // Sprite names are built the other way round from the name keys: skin and branch go in front
    // and the level isn't padded, as in "skin_war_creature_31" or "creature_5".
    std::string name = isEpic ? "skin_" : "";
    if (level >= BoardGeometry::BRANCH_LEVEL && inBranch == BranchType::culture) name += "culture_";
    if (level >= BoardGeometry::BRANCH_LEVEL && inBranch == BranchType::war) name += "war_";
    return name + "creature_" + std::to_string(level);
}

int Utils::cut(int inValue, int inMin, int inMax) {
    // With crossed bounds the minimum wins, whereas std::clamp would be undefined there.
    return std::max(inMin, std::min(inMax, inValue));
}

// Skips the square root, so compare the result with a squared radius: offsets of 3 and 4 give 25.
float Utils::fastDistanceSQR(Engine::Vector3 inVector1, Engine::Vector3 inVector2) {
    const float dx = inVector1.x - inVector2.x;
    const float dy = inVector1.y - inVector2.y;
    return dx * dx + dy * dy;
}

Engine::Vector2 Utils::RandomPointInBox(Engine::Vector2 center, Engine::Vector2 size) {
    const float r1 = Engine::Random::value();
    const float r2 = Engine::Random::value();
    // Subtracting 0.5 centres the offset: a draw of 0.5 lands on the centre, and size is the full
    // width and height.
    return center + Engine::Vector2((r1 - 0.5f) * size.x, (r2 - 0.5f) * size.y);
}

std::array<Engine::Vector2, 2> Utils::RandomPointsOutBox(Engine::Vector2 center, Engine::Vector2 size,
                                                         float border) {
    const float r1 = Engine::Random::value();
    const float r2 = Engine::Random::value();
    // The sideways offset is the whole width plus the border, not half of it: width 4 and border 1
    // put the points 5 left and right of the centre. Their heights are drawn separately, within
    // the box.
    return {center + Engine::Vector2(-size.x - border, (r1 - 0.5f) * size.y),
            center + Engine::Vector2(size.x + border, (r2 - 0.5f) * size.y)};
}

Observer::MailMap Utils::createMap(const std::string& key, Observer::MailData value) {
    return Observer::MailMap{{key, std::move(value)}};
}

std::string Utils::Md5Sum(const std::string& strToEncrypt) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // EVP_Digest returns 1 on success and writes the digest's real length, which the loop below
    // uses instead of the buffer size. On failure the caller gets an empty string.
    if (EVP_Digest(strToEncrypt.data(), strToEncrypt.size(), digest, &length, EVP_md5(), nullptr) != 1) {
        Engine::Log::error("Md5Sum Error 1");
        return std::string();
    }
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

Engine::DateTime Utils::getCurrentDateTime() {
    return Engine::Clock::current().localNow();
}

// Keeps the fraction of a second, unlike the _long variant. A positive shift moves the result
// back.
double Utils::convertDateTimeToSeconds1970(Engine::DateTime inDateTime, int inShiftOfSeconds) {
    const auto ticks = inDateTime.Ticks() - Engine::DateTime::UnixEpochTicks;
    return static_cast<double>(ticks) / static_cast<double>(Engine::DateTime::TicksPerSecond) -
           inShiftOfSeconds;
}

std::int64_t Utils::convertDateTimeToSeconds1970_long(Engine::DateTime inDateTime, int inShiftOfSeconds) {
    const auto ticks = inDateTime.Ticks() - Engine::DateTime::UnixEpochTicks;
    // The division drops the fraction before the shift is subtracted, so the result is always
    // whole seconds.
    return ticks / Engine::DateTime::TicksPerSecond - inShiftOfSeconds;
}

// The shift is taken off before dividing, so it moves the hour at which a day begins: with 3600,
// half past midnight on day 10 still counts as day 9.
std::int64_t Utils::convertDateTimeToDay1970(Engine::DateTime inDateTime, int inShiftOfSeconds) {
    // Whole seconds in 64 bits: a 32-bit count runs out in 2038.
    const auto ticks = inDateTime.Ticks() - Engine::DateTime::UnixEpochTicks -
                       static_cast<std::int64_t>(inShiftOfSeconds) * Engine::DateTime::TicksPerSecond;
    return ticks / Engine::DateTime::TicksPerSecond / kSecondsPerDay;
}

// Reverses convertDateTimeToSeconds1970_long when that was called without a shift, apart from the
// dropped fraction.
Engine::DateTime Utils::convertSeconds1970ToDateTime(std::int64_t seconds) {
    return Engine::DateTime(Engine::DateTime::UnixEpochTicks + seconds * Engine::DateTime::TicksPerSecond);
}

int Utils::getWeek1970() {
    return getWeek1970(getCurrentDateTime());
}

int Utils::getWeek1970(Engine::DateTime inLocalNow) {
    const std::int64_t days = convertDateTimeToSeconds1970_long(inLocalNow) / kSecondsPerDay;
    // Day 0 was a Thursday, so day 4 is the first Monday and starts week 0. Flooring puts day 3 in
    // week -1, where plain division would put it in week 0 too.
    return static_cast<int>(floorDiv(days - 4, 7));
}

int Utils::getSecondsToEndDay() {
    return getSecondsToEndDay(getCurrentDateTime());
}

int Utils::getSecondsToEndDay(Engine::DateTime inLocalNow) {
    // At midnight exactly the remainder is 0, which gives a full 86400 rather than 0; one second
    // before midnight gives 1.
    return static_cast<int>(kSecondsPerDay - convertDateTimeToSeconds1970_long(inLocalNow) % kSecondsPerDay);
}

std::string Utils::RoundNumber(float number) {
    // Infinity and NaN are printed as they are, without a suffix.
    if (!std::isfinite(number)) return fmt::format("{}", number);
    float divided = number;
    std::size_t i = 0;
    while (divided >= 1000.0f && i + 1 < kSuffixes.size()) {
        divided /= 1000.0f;
        ++i;
    }
    // Two decimals from a million up, one from ten thousand: 1500000 gives "1.5M" and 12345 gives
    // "12.3K". Below that the undivided number is shown, so 2500 stays "2500", and negative
    // numbers are never shortened.
    if (number >= 1000000.0f) return trimNumber(fmt::format("{:.2f}", divided)) + kSuffixes[i];
    if (number >= 10000.0f) return trimNumber(fmt::format("{:.1f}", divided)) + kSuffixes[i];
    return trimNumber(fmt::format("{:.1f}", number));
}

std::string Utils::Plus(std::string_view amount) {
    // Appended rather than "+" + text: GCC 12 warns falsely about the insert at the front.
    std::string out(1, '+');
    out += amount;
    return out;
}

// Minutes run on past an hour: 3661 seconds give "61:01".
std::string Utils::SecondsToTimeFormat(float _seconds) {
    return fmt::format("{:02}:{:02}", floorOf(_seconds / 60.0f), floorOf(std::fmod(_seconds, 60.0f)));
}

std::string Utils::SecondsToTimeFormatHMS(float _seconds) {
    const long long hours = floorOf(_seconds / 3600.0f);
    const long long minutes = floorOf((_seconds - 3600.0f * static_cast<float>(hours)) / 60.0f);
    const long long seconds = floorOf(std::fmod(_seconds, 60.0f));
    // Only a zero hour is trimmed away: 3907 seconds give "1:05:07", 307 give "05:07" and 0 gives
    // "00:00".
    return trimLeadingZeros(fmt::format("{}:{:02}:{:02}", hours, minutes, seconds));
}

std::string Utils::SecondsToTimeFormatHMSLetters(float _seconds,
                                                 const std::function<std::string(const std::string&)>& text) {
    // Without a localiser the units are empty and the digits remain.
    const auto unit = [&](const char* key) { return text ? text(key) : std::string(); };
    const long long hours = floorOf(_seconds / 3600.0f);
    const long long minutes = floorOf((_seconds - 3600.0f * static_cast<float>(hours)) / 60.0f);
    const std::string h = fmt::format("{}", hours);
    const std::string m = fmt::format("{:02}", minutes);
    const std::string s = fmt::format("{:02}", floorOf(std::fmod(_seconds, 60.0f)));
    // A zero hour gets no unit, so that the trim below can remove its lone digit. Zero seconds are
    // left out altogether.
    const std::string hourPart = h == "0" ? h : h + unit("sys_hour");
    const std::string secondPart = s == "00" ? std::string() : s + unit("sys_sec");
    return trimLeadingZeros(fmt::format("{} {} {}", hourPart, m + unit("sys_min"), secondPart));
}

// Hours stay even when zero, and leftover seconds are dropped: 307 seconds give "00:05".
std::string Utils::SecondsToTimeFormatHM(float _seconds) {
    const long long hours = floorOf(_seconds / 3600.0f);
    const long long minutes = floorOf((_seconds - 3600.0f * static_cast<float>(hours)) / 60.0f);
    return trimStart(fmt::format("{:02}:{:02}", hours, minutes), ':');
}

std::string Utils::SecondsToTimeFormatH(float _seconds) {
    // One decimal at most: 5400 seconds give "1.5" and 7200 give "2".
    return trimNumber(fmt::format("{:.1f}", _seconds / 3600.0f));
}

}  // namespace Vellicor
