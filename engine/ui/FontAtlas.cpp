/*
 * Builds the glyph atlas in the constructor: for both faces it reads the file, scales the font to
 * the pixel height, packs and draws the glyphs into one shared texture and records their metrics.
 * After that there are only lookups, with index 0 of faces_ regular and 1 bold. The font bytes
 * stay loaded because kerning is still read from them at each call.
 */
#include "engine/ui/FontAtlas.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <stb_truetype.h>

#include "engine/ui/AtlasPacker.h"

namespace engine {
namespace {

constexpr int kAtlasSize = 1024;
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Printable ASCII and Latin-1, then symbols a game's texts use.
std::vector<char32_t> CodePoints() {
    // 95 ASCII and 96 Latin-1 characters plus 17 symbols make at most 208 glyphs a face; the codes
    // 127 to 159 between the two ranges are left out.
    std::vector<char32_t> out;
    for (char32_t c = 32; c < 127; ++c) out.push_back(c);
    for (char32_t c = 160; c < 256; ++c) out.push_back(c);
    for (char32_t c : {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2190, 0x2191, 0x2192, 0x2193,
                       0x2605, 0x2665, 0x2713, 0x2715})
        out.push_back(c);
    return out;
}

}  // namespace

struct FontAtlas::Face {
    // info points into these bytes, so they must stay in place for as long as the face is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1;
    float ascent = 0, descent = 0, lineGap = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
};

FontAtlas::FontAtlas(const std::string& regularPath, const std::string& boldPath, float pixelHeight)
    : pixelHeight_(pixelHeight), texture_(std::make_unique<Texture2D>(kAtlasSize, kAtlasSize)) {
    texture_->name = "font";
    // Texts are drawn from about half down to a quarter of the size the glyphs are made at.
    texture_->filterMode = FilterMode::Trilinear;
    // The empty pixels are white as well, so filtering at a glyph's edge fades only the alpha and
    // mixes in no dark fringe.
    for (Color32& p : texture_->pixels()) p = {255, 255, 255, 0};
    AtlasPacker packer(kAtlasSize, kAtlasSize, 4);  // room for the smaller levels
    const std::string* paths[2] = {&regularPath, &boldPath};
    std::vector<unsigned char> bitmap;
    for (int f = 0; f < 2; ++f) {
        auto face = std::make_unique<Face>();
        std::ifstream in(*paths[f], std::ios::binary);
        face->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in.good() && !in.eof()) face->data.clear();
        // A file that did not open leaves data empty; testing that first keeps stb_truetype from
        // reading an empty buffer.
        if (face->data.empty() || !stbtt_InitFont(&face->info, face->data.data(), stbtt_GetFontOffsetForIndex(face->data.data(), 0)))
            throw std::runtime_error("FontAtlas: cannot read the font file " + *paths[f]);
        // This scale makes ascent minus descent equal to pixelHeight.
        face->scale = stbtt_ScaleForPixelHeight(&face->info, pixelHeight);
        int ascent, descent, lineGap;
        stbtt_GetFontVMetrics(&face->info, &ascent, &descent, &lineGap);
        face->ascent = ascent * face->scale;
        face->descent = descent * face->scale;
        face->lineGap = lineGap * face->scale;

        for (char32_t cp : CodePoints()) {
            int index = stbtt_FindGlyphIndex(&face->info, static_cast<int>(cp));
            // Index 0 means the font lacks the character. '?' is kept even then, because Find
            // falls back on it without a further check.
            if (index == 0 && cp != U'?') continue;
            int advance, bearing, x0, y0, x1, y1;
            stbtt_GetGlyphHMetrics(&face->info, index, &advance, &bearing);
            stbtt_GetGlyphBitmapBox(&face->info, index, face->scale, face->scale, &x0, &y0, &x1, &y1);
            int w = x1 - x0, h = y1 - y0;
            std::optional<PixelRect> place = packer.Place(w, h);
            if (!place) throw std::length_error("FontAtlas: the glyphs do not fit a " + std::to_string(kAtlasSize) + " pixel atlas");
            // A space has an empty box: nothing is drawn, but it still gets an entry below for its
            // advance.
            if (w > 0 && h > 0) {
                bitmap.assign(static_cast<std::size_t>(w) * h, 0);
                stbtt_MakeGlyphBitmap(&face->info, bitmap.data(), w, h, w, face->scale, face->scale, index);
                // The bitmap's first row is its top; the texture's row 0 is its bottom.
                for (int row = 0; row < h; ++row)
                    for (int x = 0; x < w; ++x)
                        texture_->SetPixel(place->x + x, place->y + (h - 1 - row), {255, 255, 255, bitmap[static_cast<std::size_t>(row) * w + x]});
            }
            Glyph g;
            g.uv = {place->x / float(kAtlasSize), place->y / float(kAtlasSize), w / float(kAtlasSize), h / float(kAtlasSize)};
            // The box's y points down from the baseline, so its bottom is negated: y0 = -30 and y1
            // = 8 give a height of 38 and an offset of -8, below the baseline.
            g.offset = Vec2(x0, -y1);
            g.size = Vec2(w, h);
            g.advance = advance * face->scale;
            face->glyphs.emplace(cp, g);
        }
        faces_[f] = std::move(face);
    }
    texture_->Apply();
}

// Defined here, where Face is complete, since unique_ptr cannot delete a type that is only
// declared.
FontAtlas::~FontAtlas() = default;

FontAtlas& FontAtlas::Default() {
    // If the constructor throws, the static stays unset and the next call tries again.
    static std::unique_ptr<FontAtlas> atlas = std::make_unique<FontAtlas>(kRegularPath, kBoldPath);
    return *atlas;
}

// The reference stays valid as long as the atlas does, since the maps do not change after
// construction.
const FontAtlas::Glyph& FontAtlas::Find(char32_t codePoint, bool bold) const {
    const auto& glyphs = faces_[bold ? 1 : 0]->glyphs;
    auto it = glyphs.find(codePoint);
    if (it == glyphs.end()) it = glyphs.find(U'?');
    return it->second;
}

float FontAtlas::Kerning(char32_t left, char32_t right, bool bold) const {
    const Face& f = *faces_[bold ? 1 : 0];
    return stbtt_GetCodepointKernAdvance(&f.info, static_cast<int>(left), static_cast<int>(right)) * f.scale;
}

float FontAtlas::ascent(bool bold) const { return faces_[bold ? 1 : 0]->ascent; }
float FontAtlas::descent(bool bold) const { return faces_[bold ? 1 : 0]->descent; }
float FontAtlas::lineHeight(bool bold) const {
    const Face& f = *faces_[bold ? 1 : 0];
    // descent is negative, so subtracting it adds: 37, -11 and a gap of 0 give 48.
    return f.ascent - f.descent + f.lineGap;
}

}  // namespace engine
