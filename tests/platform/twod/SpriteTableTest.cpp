/*
 * Checks how a sprite table loaded from JSON turns a name into a look: an exact entry, a prefix
 * pattern that uses the number after the prefix, or a placeholder shape when nothing matches. A
 * table has to be loaded before its lookups mean anything, hence the ASSERT on load. Log capture
 * covers the two complaints, an unknown name and text that does not parse.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/twod/SpriteTable.h"

namespace {

TEST(SpriteTableTest, ExactNamesThenPatternsThenAVisiblePlaceholderWarnedOnce) {
    Engine::SpriteTable table;
    ASSERT_TRUE(table.load(R"({"sprites": {"egg": {"shape": "ellipse", "color": "#FF000080", "size": [1, 2]}},
                              "patterns": [{"prefix": "creature_", "shape": "circle", "text": "L{n}"}]})"));
    const auto egg = table.lookup("egg");
    EXPECT_EQ(egg.shape, Engine::SpriteShape::Ellipse);
    // The fourth colour byte is alpha: 0x80 is 128 of 255.
    EXPECT_FLOAT_EQ(egg.color.a, 128.0f / 255);
    EXPECT_EQ(egg.size, Engine::Vector2(1, 2));
    EXPECT_EQ(table.lookup("creature_17").text, "L17");

    Engine::LogCapture capture;
    EXPECT_EQ(table.lookup("nothing").shape, Engine::SpriteShape::Missing);
    EXPECT_EQ(table.lookup("nothing").shape, Engine::SpriteShape::Missing);
    // Two lookups of the same missing name leave a single warning, so a sprite looked up
    // repeatedly does not flood the log.
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"warning: sprite 'nothing' is not in the sprite table"}));
}

// A numbered pattern: shapes in runs of `per`, colours in turn within a run, the tint mixed in by its
// alpha; a name without a number takes the first look.
TEST(SpriteTableTest, NumberedPatternsPickShapeAndColourByTheNumber) {
    Engine::SpriteTable table;
    ASSERT_TRUE(table.load(R"({"patterns": [
        {"prefix": "c_", "shapes": ["blob", "robot"], "per": 2, "colors": ["#FF0000", "#0000FF"],
         "text": "{n}", "face": true, "sparkle": true, "trim": "#FFD54F", "textOutline": "#000000",
         "textAt": [0.5, 0.7]},
        {"prefix": "t_", "shapes": ["blob"], "colors": ["#FF0000"], "tint": "#0000FF80"}]})"));
    struct Case {
        const char* name;
        Engine::SpriteShape shape;
        Engine::Color color;
    };
    // Counting starts at 1. For c_3 the index is 2: 2 / 2 = 1 picks robot and 2 % 2 = 0 picks red.
    // For c_6 the index is 5: 5 / 2 = 2 wraps to blob and 5 % 2 = 1 picks blue.
    const Case cases[] = {{"c_1", Engine::SpriteShape::Blob, {1, 0, 0, 1}},
                          {"c_2", Engine::SpriteShape::Blob, {0, 0, 1, 1}},
                          {"c_3", Engine::SpriteShape::Robot, {1, 0, 0, 1}},
                          {"c_6", Engine::SpriteShape::Blob, {0, 0, 1, 1}},  // runs wrap around
                          {"c_", Engine::SpriteShape::Blob, {1, 0, 0, 1}}};
    for (const Case& c : cases) {
        const auto info = table.lookup(c.name);
        EXPECT_EQ(info.shape, c.shape) << c.name;
        EXPECT_EQ(info.color, c.color) << c.name;
    }
    const auto marked = table.lookup("c_12");
    EXPECT_EQ(marked.text, "12");
    EXPECT_TRUE(marked.face && marked.sparkle);
    EXPECT_EQ(marked.textOutline, Engine::Color::black());
    EXPECT_EQ(marked.textAt, Engine::Vector2(0.5f, 0.7f));
    EXPECT_NEAR(marked.trim.g, 0xD5 / 255.0f, 1e-6);
    const auto tinted = table.lookup("t_1");
    // The tint's alpha is its weight, 128 / 255 or about 0.502: red falls to about 0.498 and blue
    // rises to 0.502. The result's own alpha stays 1.
    EXPECT_NEAR(tinted.color.r, 1 - 128.0f / 255, 1e-5);
    EXPECT_NEAR(tinted.color.b, 128.0f / 255, 1e-5);
    EXPECT_EQ(tinted.color.a, 1.0f);
}

TEST(SpriteTableTest, BadTextIsRefused) {
    Engine::LogCapture capture;
    Engine::SpriteTable table;
    EXPECT_FALSE(table.load("{nope"));
    EXPECT_TRUE(capture.contains("error: sprite table does not parse"));
}

}  // namespace
