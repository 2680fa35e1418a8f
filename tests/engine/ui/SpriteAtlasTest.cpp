/*
 * Reads pixels back to check the coin sprite, the packing rules of an atlas, and the coverage and
 * clipping of a Painter. A sprite is a region of the atlas texture, and a Painter draws in
 * coordinates relative to its own area, so the checks add the origin of that region or area before
 * they call GetPixel.
 */
#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;

namespace {
// Coordinates count from the sprite's corner and may step outside it: y = -1 reads the atlas pixel
// next to the sprite.
Color32 PixelOf(const Sprite& s, int x, int y) {
    return static_cast<const Texture2D*>(s.texture)->GetPixel(static_cast<int>(s.rect.x) + x, static_cast<int>(s.rect.y) + y);
}
}  // namespace

TEST(SpriteAtlas, CoinIsAGoldDiscWithADarkerRim) {
    const Sprite& coin = SpriteAtlas::Default().Get("coin");
    EXPECT_EQ(coin.rect.width, 64);
    Color32 face = PixelOf(coin, 40, 25), rim = PixelOf(coin, 32, 2), corner = PixelOf(coin, 1, 1);
    EXPECT_EQ(face.a, 255);
    EXPECT_GT(face.r, 200);
    EXPECT_GT(face.r, face.b + 150) << "gold, not grey";
    EXPECT_EQ(rim.a, 255);
    EXPECT_LT(rim.r + rim.g, face.r + face.g) << "the rim is darker";
    EXPECT_EQ(corner.a, 0);
    // Filtering at the edge of a picture blends towards the rim's colour, never black.
    Color32 outside = PixelOf(coin, 32, -1), besideRim = PixelOf(coin, 32, 0);
    EXPECT_EQ(outside.a, 0);
    EXPECT_EQ(outside.r, 255);
    EXPECT_EQ(besideRim.a, 0);
    EXPECT_EQ(besideRim.r, rim.r) << "transparent neighbours of the rim carry its colour";
    EXPECT_EQ(besideRim.g, rim.g);
    EXPECT_THROW(SpriteAtlas::Default().Get("no such icon"), std::out_of_range);
}

TEST(SpriteAtlas, NamesAreUniqueAndSpaceRunsOut) {
    SpriteAtlas atlas(64, "small");
    const Sprite& a = atlas.Add("a", 20, 20, [](Painter& p) { p.Clear(Color::White()); });
    EXPECT_EQ(atlas.Find("a"), &a);
    EXPECT_THROW(atlas.Add("a", 4, 4, nullptr), std::invalid_argument);
    const Sprite& b = atlas.Add("b", 20, 20, nullptr);
    // Here a is read after b was added, so the reference that Add returns has to survive later
    // additions.
    EXPECT_GE(b.rect.x, a.rect.x + a.rect.width + 2) << "a gap keeps filtering from bleeding";
    EXPECT_THROW(atlas.Add("huge", 100, 10, nullptr), std::length_error);
}

TEST(Painter, ShapesAreAntialiasedAndClippedToTheirArea) {
    Texture2D tex(32, 16);
    Painter(tex).Clear();  // new textures start opaque black
    Painter left(tex, {0, 0, 16, 16});
    left.FillCircle({8, 8}, 20, Color(1, 0, 0, 1));  // larger than the area
    EXPECT_EQ(tex.GetPixel(15, 8).a, 255);
    EXPECT_EQ(tex.GetPixel(16, 8).a, 0) << "clipped to its area";

    Painter right(tex, {16, 0, 16, 16});
    right.Line({0, 8}, {16, 8}, 2, Color::White());
    EXPECT_EQ(tex.GetPixel(24, 8).a, 255);
    EXPECT_EQ(tex.GetPixel(24, 12).a, 0);
    right.Clear();
    // The rim reaches x = 8 + 4.25 = 12.25, so pixel 12 is only about a quarter covered.
    right.FillCircle({8, 8}, 4.25f, Color::White());
    std::uint8_t edge = tex.GetPixel(16 + 12, 8).a;  // the pixel the rim crosses
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
    right.Clear();
    const Vec2 triangle[] = {{0, 0}, {16, 0}, {0, 16}};
    // Half opacity is 127.5 out of 255, stored as 128. The local point (1, 1) lies in the
    // triangle, while (14, 14) is beyond its slanted edge.
    right.FillPolygon(triangle, Color(0, 0, 1, 0.5f));
    EXPECT_EQ(tex.GetPixel(17, 1).a, 128);
    EXPECT_EQ(tex.GetPixel(16 + 14, 14).a, 0);
}
