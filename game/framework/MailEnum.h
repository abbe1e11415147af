#pragma once

#include <cstdint>

namespace Vellicor::Observer {

// Names of the mails on the bus. AFTER_TICK is a bit: a name with it set is the once-per-frame copy of
// the plain name, so the copy of CHANGE_COINS (0) is AFTER_TICK itself.
enum class MailEnum : std::int32_t {
    CHANGE_COINS = 0,
    CHANGE_TARGET_TO_FUEL = 1,
    CLICK_CREATURE = 2,
    MERGE_CREATURE = 3,
    BUY_CREATURE = 4,
    COMBO_CREATURE = 5,
    HATCH_ALIENS = 6,
    UPGRADE_BIOMES = 7,
    UPGRADES_CREATURE = 8,
    CHANGE_EVO_POINTS = 9,
    FULL_EVO_POINTS = 10,
    LAUNCH_MAX_FUEL = 11,
    CHANGE_FUEL = 12,
    GC_START = 13,
    TICK = 14,
    TICK_PER_SECOND = 15,
    HTTP_REQUEST_JSON = 16,
    ADMOB_HandleUserEarnedReward = 17,
    ADMOB_HandleReward = 18,
    EGGS = 19,
    INCUBATOR_REFRESH = 20,
    SWITCH_LOCATION = 21,
    OPEN_WINDOW = 22,
    CLOSE_WINDOW = 23,
    SHUTTLE_FLYING_START = 24,
    SHUTTLE_CONSTRACTION_COMPLETED = 25,
    CREATURE_UNLOCKED_FIRST = 26,
    QUEST_COMPLETED = 27,
    PURCHASE = 28,
    WORLD_RESET = 29,
    WORLD_RESETED = 30,
    GEMS_SPENT = 31,
    GEMS_INCOME = 32,
    AD_LAUNCH = 33,
    AD_REWARDED = 34,
    AD_FAILED = 35,
    LEVEL_UP = 36,
    AD_ENDED = 37,
    AD_STARTED = 38,
    AD_AVAILABLE = 39,
    AD_CLOSED = 40,
    AD_OPENED = 41,
    SWITCH_GAMEMODE = 42,
    OFFERS_REFRESH = 43,
    WORLD_UNLOCKED = 44,
    WORLD_ASCEND = 45,
    NEW_DAY = 46,
    USE_OFFER = 47,
    BUY_OFFER = 48,
    BOUGHT_PRODUCT = 49,
    CHEAT_OFFER = 50,
    TROPHY_TAKE_REWARD = 51,
    OPENED_BOOSTER = 52,
    MERGED_CREATURE = 53,
    TO_CONSOLE = 54,
    OFFERS_RESET = 55,
    CHECK_OFFERWALL = 56,
    BEFORE_REFRESH_AFTER_SLEEP = 57,
    BIOME_REFRESH = 58,
    HAS_FRESH_SAVE = 59,
    INTERSTITIAL_SHOWED = 60,
    INTERSTITIAL_FAILED = 61,
    SHOW_INTERSTITIAL_ALARM = 62,
    HIDE_INTERSTITIAL_ALARM = 63,
    FIRST_INTERSTITIAL_SHOWED_THIS_SESSION = 64,
    AFTER_TICK = 256,
};

constexpr MailEnum operator|(MailEnum a, MailEnum b) {
    return static_cast<MailEnum>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

// "MERGE_CREATURE", "MERGE_CREATURE|AFTER_TICK"; 256 prints as "AFTER_TICK"; other values as "UNKNOWN".
const char* toString(MailEnum inMail);

}  // namespace Vellicor::Observer
