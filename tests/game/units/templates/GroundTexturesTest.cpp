#include <gtest/gtest.h>

#include <algorithm>

#include "units/templates/GroundTextures.h"

namespace {

// The grass only shades the authored ground colour: near white, never black, with visible
// variation; the mown bands alternate down the field.
TEST(GroundTexturesTest, GrassVariesAroundWhiteInBands) {
    const engine::Texture2D& grass = GroundTextures::Grass();
    int lowest = 255, highest = 0;
    for (const engine::Color32& c : grass.pixels()) {
        lowest = std::min({lowest, int(c.r), int(c.g), int(c.b)});
        highest = std::max({highest, int(c.r), int(c.g), int(c.b)});
        ASSERT_EQ(c.a, 255);
    }
    EXPECT_GE(lowest, 170);
    EXPECT_GE(highest - lowest, 20);
    auto rowMean = [&](int y) {
        long sum = 0;
        for (int x = 0; x < grass.width(); ++x) sum += grass.GetPixel(x, y).g;
        return static_cast<double>(sum) / grass.width();
    };
    const int band = grass.height() / 10;
    EXPECT_GT(rowMean(band / 2), rowMean(band + band / 2));
}

// The shadow is darkest at its centre and fades to nothing before the quad's edge, so no square
// ever shows.
TEST(GroundTexturesTest, ShadowIsASoftDisc) {
    const engine::Texture2D& shadow = GroundTextures::Shadow();
    const int n = shadow.width(), mid = n / 2;
    EXPECT_GT(shadow.GetPixel(mid, mid).a, 90);
    EXPECT_GT(shadow.GetPixel(mid, mid).a, shadow.GetPixel(mid + 3 * n / 8, mid).a);  // three quarters out
    for (int i = 0; i < n; ++i)
        for (engine::Color32 edge : {shadow.GetPixel(i, 0), shadow.GetPixel(0, i), shadow.GetPixel(i, n - 1), shadow.GetPixel(n - 1, i)})
            EXPECT_LE(edge.a, 8) << "edge pixel " << i;
}

}  // namespace
