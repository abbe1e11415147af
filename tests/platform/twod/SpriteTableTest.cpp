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
    EXPECT_FLOAT_EQ(egg.color.a, 128.0f / 255);
    EXPECT_EQ(egg.size, Engine::Vector2(1, 2));
    EXPECT_EQ(table.lookup("creature_17").text, "L17");

    Engine::LogCapture capture;
    EXPECT_EQ(table.lookup("nothing").shape, Engine::SpriteShape::Missing);
    EXPECT_EQ(table.lookup("nothing").shape, Engine::SpriteShape::Missing);
    EXPECT_EQ(capture.lines(),
              (std::vector<std::string>{"warning: sprite 'nothing' is not in the sprite table"}));
}

TEST(SpriteTableTest, BadTextIsRefused) {
    Engine::LogCapture capture;
    Engine::SpriteTable table;
    EXPECT_FALSE(table.load("{nope"));
    EXPECT_TRUE(capture.contains("error: sprite table does not parse"));
}

}  // namespace
