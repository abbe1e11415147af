/*
 * Fixes the printed names and the numbers of MailEnum, for plain names and for names combined with
 * AFTER_TICK.
 */
#include "game/framework/MailEnum.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Vellicor::Observer::MailEnum;

// CHANGE_COINS adds no bits, so combined with AFTER_TICK it prints as AFTER_TICK alone. Numbers
// outside the table, such as 65 and -1, print as UNKNOWN.
TEST(MailEnumTest, NamesAndCopies) {
    struct Case {
        MailEnum mail;
        const char* text;
    };
    const Case cases[] = {
        {MailEnum::CHANGE_COINS, "CHANGE_COINS"},
        {MailEnum::MERGE_CREATURE, "MERGE_CREATURE"},
        {MailEnum::FIRST_INTERSTITIAL_SHOWED_THIS_SESSION, "FIRST_INTERSTITIAL_SHOWED_THIS_SESSION"},
        {MailEnum::MERGE_CREATURE | MailEnum::AFTER_TICK, "MERGE_CREATURE|AFTER_TICK"},
        {MailEnum::AFTER_TICK, "AFTER_TICK"},
        {MailEnum::CHANGE_COINS | MailEnum::AFTER_TICK, "AFTER_TICK"},
        {static_cast<MailEnum>(65), "UNKNOWN"},
        {static_cast<MailEnum>(-1), "UNKNOWN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::string(toString(c.mail)), c.text) << static_cast<int>(c.mail);
}

// Inserting a name in the middle of the enum shifts the later numbers and fails here. The combined
// value 259 is 256 + 3, well above 64, the highest plain value checked.
TEST(MailEnumTest, ValuesFollowTheTable) {
    EXPECT_EQ(static_cast<int>(MailEnum::GC_START), 13);
    EXPECT_EQ(static_cast<int>(MailEnum::CHEAT_OFFER), 50);
    EXPECT_EQ(static_cast<int>(MailEnum::HAS_FRESH_SAVE), 59);
    EXPECT_EQ(static_cast<int>(MailEnum::FIRST_INTERSTITIAL_SHOWED_THIS_SESSION), 64);
    EXPECT_EQ(static_cast<int>(MailEnum::MERGE_CREATURE | MailEnum::AFTER_TICK), 259);
}

}  // namespace
