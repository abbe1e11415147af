/*
 * Paints each creature family with ShapeRaster::paint at 64x64 and checks the raw pixels. One test
 * reduces the pictures to opaque-or-not masks and compares them in pairs; the other counts white
 * and gold pixels to see the face and the trim. Both build their input with creature(), so the
 * families differ only in shape.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/backend/sdl/ShapeRaster.h"

namespace {

using Engine::ShapeRaster;
using Engine::SpriteInfo;
using Engine::SpriteShape;

constexpr int kSide = 64;

// The first test names families by their index in this list, so 0 is Blob there; the second prints
// the enum value instead.
constexpr std::array<SpriteShape, 7> kFamilies = {
    SpriteShape::Blob,    SpriteShape::Star,  SpriteShape::Flower, SpriteShape::Shell,
    SpriteShape::Crystal, SpriteShape::Robot, SpriteShape::Comet};

SpriteInfo creature(SpriteShape inShape) {
    SpriteInfo info;
    info.shape = inShape;
    // This blue has too little red to pass as white or gold, so the body colour does not disturb
    // the pixel counts.
    info.color = {0.2f, 0.6f, 0.9f, 1.0f};
    info.face = true;
    return info;
}

std::vector<bool> mask(const std::vector<std::uint32_t>& inPixels) {
    std::vector<bool> out;
    for (const std::uint32_t p : inPixels)
        out.push_back((p >> 24) > 128);
    return out;
}

int count(const std::vector<std::uint32_t>& inPixels, bool (*inTest)(int r, int g, int b)) {
    int n = 0;
    for (const std::uint32_t p : inPixels)
        if ((p >> 24) > 200 && inTest(int(p & 0xff), int(p >> 8 & 0xff), int(p >> 16 & 0xff))) ++n;
    return n;
}

// The families must read apart by outline alone, as a player sees them at a glance.
TEST(ShapeRasterTest, TheCreatureFamiliesHaveDifferentSilhouettes) {
    std::vector<std::vector<bool>> masks;
    for (const SpriteShape s : kFamilies)
        masks.push_back(mask(ShapeRaster::paint(creature(s), kSide, kSide)));
    // Each pair is compared once. Of 4096 pixels, more than 1365 must be filled and more than 204
    // must differ between two families.
    for (std::size_t a = 0; a < masks.size(); ++a) {
        int filled = 0;
        for (const bool m : masks[a])
            filled += m;
        EXPECT_GT(filled, kSide * kSide / 3) << "family " << a << " is too thin to carry a number";
        for (std::size_t b = a + 1; b < masks.size(); ++b) {
            int differ = 0;
            for (std::size_t i = 0; i < masks[a].size(); ++i)
                differ += masks[a][i] != masks[b][i];
            EXPECT_GT(differ, kSide * kSide / 20) << "families " << a << " and " << b << " look alike";
        }
    }
}

TEST(ShapeRasterTest, FaceTrimAndSparkleShowInThePicture) {
    const auto white = [](int r, int g, int b) { return r > 200 && g > 200 && b > 200; };
    const auto gold = [](int r, int g, int b) { return r > 230 && g > 190 && g < 230 && b < 110; };
    for (const SpriteShape s : kFamilies) {
        SpriteInfo plain = creature(s);
        plain.face = false;
        EXPECT_GT(count(ShapeRaster::paint(creature(s), kSide, kSide), white),
                  count(ShapeRaster::paint(plain, kSide, kSide), white) + 20)
            << "eyes of family " << static_cast<int>(s);
        SpriteInfo skin = creature(s);
        // As bytes this trim is about (255, 213, 79), inside the range the gold test accepts.
        skin.trim = {1.0f, 0.835f, 0.31f, 1.0f};
        skin.sparkle = true;
        EXPECT_GT(count(ShapeRaster::paint(skin, kSide, kSide), gold), 40)
            << "gold rim of family " << static_cast<int>(s);
        // Without trim there must be no gold at all, which proves that the pixels counted above
        // come from the skin settings.
        EXPECT_EQ(count(ShapeRaster::paint(creature(s), kSide, kSide), gold), 0);
    }
}

}  // namespace
