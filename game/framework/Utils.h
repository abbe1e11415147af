#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board/BranchType.h"
#include "game/framework/MailData.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/time/DateTime.h"

namespace Vellicor {

// Shared helpers of the game core: level arithmetic, dates as seconds or days since 1970, number and
// time texts, random points, a digest.
class Utils {
public:
    // Levels 1 to 42 in seven worlds of six; level 0 (an egg) is in world 0.
    static int getIndexEvoWorldOfCreature(int inEvoLevel);
    static BranchType getCurrentBranch(int inEvoLevel, BranchType inBranchType);
    static bool IsCreatureLastInWorld(int num);
    static bool IsCreatureFirstInWorld(int num);
    // Room on the board for one more creature of that level: its world (the current branch's board for
    // worlds 5 and 6) holds fewer creatures than the saved capacity. False for a level that does not
    // exist or while there is no live record.
    static bool canSpawnCreatureAvailability(int evoLevel);
    // The sprite name of a creature's picture, or of its skin. A level outside 1 to 42 is clamped
    // (below 1 quietly: level 0 shows the first creature).
    static std::string GetCreatureImage(int evoLevel, bool isEpic, BranchType inBranch);
    // canSpawnCreatureAvailability; when there is no room the no-room popup opens.
    static bool CheckPurchaseAvailability(int evoLevel);
    // The creature's name in the language in use; a skin's name carries the skin prefix.
    static std::string GetCreatureName(int evoLevel, bool isEpic, BranchType inBranch);
    // The localisation key of a creature's name: "creature_07", "creature_31_war", "creature_05_skin".
    static std::string creatureNameKey(int evoLevel, bool isEpic, BranchType inBranch);

    static int cut(int inValue, int inMin, int inMax);
    // Squared distance in x and y; z is ignored.
    static float fastDistanceSQR(Engine::Vector3 inVector1, Engine::Vector3 inVector2);
    static Engine::Vector2 RandomPointInBox(Engine::Vector2 center, Engine::Vector2 size);
    // A point left and a point right of the box, each `border` beyond its width.
    static std::array<Engine::Vector2, 2> RandomPointsOutBox(Engine::Vector2 center, Engine::Vector2 size,
                                                             float border);

    // Index of the first element that matches, or -1.
    template <class T>
    static int getIndexFirst(const std::vector<T>& inArray, const std::function<bool(const T&)>& match) {
        if (!match) throw std::invalid_argument("match is null");
        for (std::size_t i = 0; i < inArray.size(); ++i)
            if (match(inArray[i])) return static_cast<int>(i);
        return -1;
    }

    static Observer::MailMap createMap(const std::string& key, Observer::MailData value);
    // 32 lower-case hexadecimal digits of the MD5 digest of the text's bytes.
    static std::string Md5Sum(const std::string& strToEncrypt);

    // Dates. The conversions take a DateTime as a plain wall-clock value: local in, local seconds out.
    static Engine::DateTime getCurrentDateTime();
    static double convertDateTimeToSeconds1970(Engine::DateTime inDateTime, int inShiftOfSeconds = 0);
    static std::int64_t convertDateTimeToSeconds1970_long(Engine::DateTime inDateTime,
                                                          int inShiftOfSeconds = 0);
    static std::int64_t convertDateTimeToDay1970(Engine::DateTime inDateTime, int inShiftOfSeconds = 0);
    static Engine::DateTime convertSeconds1970ToDateTime(std::int64_t seconds);
    // Weeks since Monday 1970-01-05, of the local now (or of the given local time).
    static int getWeek1970();
    static int getWeek1970(Engine::DateTime inLocalNow);
    // Seconds to the next local midnight, 1 to 86400.
    static int getSecondsToEndDay();
    static int getSecondsToEndDay(Engine::DateTime inLocalNow);

    // Number and time texts, with "." as the decimal separator.
    static std::string RoundNumber(float number);
    // An amount gained, as the HUD and popups show it: "+" before the text.
    static std::string Plus(std::string_view amount);
    static std::string SecondsToTimeFormat(float _seconds);
    static std::string SecondsToTimeFormatHMS(float _seconds);
    // The unit texts come from the localiser: text("sys_hour"), text("sys_min"), text("sys_sec").
    static std::string SecondsToTimeFormatHMSLetters(
        float _seconds, const std::function<std::string(const std::string&)>& text);
    static std::string SecondsToTimeFormatHM(float _seconds);
    static std::string SecondsToTimeFormatH(float _seconds);
};

}  // namespace Vellicor
