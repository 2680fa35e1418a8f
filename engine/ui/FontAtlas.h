#pragma once
// The glyphs of the UI font, regular and bold, rasterised once into one texture (white, with
// coverage in alpha). Covers printable ASCII, Latin-1 and a few symbols; other characters
// draw as '?'. Metrics are in atlas pixels; a text of font size s scales them by
// s / pixelHeight().
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class FontAtlas {
public:
    struct Glyph {
        Rect uv;         // texture units
        Vec2 offset{0};  // lower-left corner relative to the pen on the baseline, pixels
        Vec2 size{0};    // pixels
        float advance = 0;
    };

    // Reads the two font files; throws std::runtime_error naming a file that cannot be read.
    FontAtlas(const std::string& regularPath, const std::string& boldPath, float pixelHeight = 48);
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // DejaVu Sans from the system's font folder, made on first use.
    static FontAtlas& Default();

    // The glyph of a code point, or of '?' when the atlas lacks it.
    const Glyph& Find(char32_t codePoint, bool bold) const;
    float Kerning(char32_t left, char32_t right, bool bold) const;
    float pixelHeight() const { return pixelHeight_; }
    float ascent(bool bold) const;   // above the baseline, pixels
    float descent(bool bold) const;  // below the baseline, negative, pixels
    float lineHeight(bool bold) const;
    const Texture2D& texture() const { return *texture_; }

private:
    struct Face;
    float pixelHeight_;
    std::unique_ptr<Face> faces_[2];
    std::unique_ptr<Texture2D> texture_;
};

}  // namespace engine
