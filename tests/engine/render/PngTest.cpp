/*
 * Encodes a small texture and decodes it again with stb_image, an independent reader, then checks
 * how Png::Write treats an existing file and a bad path. The stb_image implementation is compiled
 * here, and a program may hold it only once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "tests/engine/Support.h"

using namespace engine;

TEST(Png, EncodesTopRowFirstAndWritesTheFile) {
    Texture2D t(3, 2);
    t.SetPixel(0, 0, {255, 0, 0, 255});    // bottom-left
    t.SetPixel(2, 1, {0, 0, 255, 128});    // top-right
    std::vector<std::uint8_t> bytes = Png::Encode(t);
    int w = 0, h = 0, n = 0;
    unsigned char* px = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    // Decoded pixels run from the top row down, four bytes each. The texture counts y from the
    // bottom, so with height 2 its (0, 0) is found at (0, 1).
    auto at = [&](int x, int y) { return Color32{px[(y * w + x) * 4], px[(y * w + x) * 4 + 1], px[(y * w + x) * 4 + 2], px[(y * w + x) * 4 + 3]}; };
    EXPECT_EQ(at(0, 1), (Color32{255, 0, 0, 255})) << "our bottom row is the file's last";
    EXPECT_EQ(at(2, 0), (Color32{0, 0, 255, 128}));
    stbi_image_free(px);

    testsupport::TempDir dir("deckfront-png");
    const auto path = dir / "picture.png";
    std::ofstream(path) << "old contents, longer than nothing";
    ASSERT_TRUE(Png::Write(t, path.string()));
    EXPECT_EQ(std::filesystem::file_size(path), bytes.size()) << "the file is replaced";
    // Write does not create the absent folder; it reports the failure through its result.
    EXPECT_FALSE(Png::Write(t, (dir / "missing" / "x.png").string()));
}
