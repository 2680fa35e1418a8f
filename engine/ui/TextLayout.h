#pragma once
// Lays a string out in a rectangle: lines split at '\n' (no wrapping), aligned horizontally and
// vertically, and rich sprite tags <sprite name="coin"> drawn as icons inside the line in
// place of the tag, one font size high, advancing the pen by their width. A tag naming no
// sprite draws nothing (and logs). Other text in angle brackets is drawn as written. With
// shrinkToFit the block never runs past its rectangle: a text too long for it is drawn smaller.
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class FontAtlas;
class SpriteAtlas;
class Texture;
struct Sprite;

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

struct TextStyle {
    float fontSize = 36;  // canvas units from the lowest descender to the highest ascender
    bool bold = false;
    TextAlignment alignment = TextAlignment::TopLeft;
    float lineSpacing = 1;  // multiple of the font's line height
    // A block wider or taller than its rectangle is laid out at the font size that fits it (a
    // rectangle of no width or height sets no bound that way).
    bool shrinkToFit = false;
};

struct TextLayout {
    struct Quad {
        Rect rect;  // local units
        Rect uv;    // texture units
        const Texture* texture = nullptr;
        const Sprite* sprite = nullptr;  // set for inline icons
    };
    std::vector<Quad> quads;
    // The area the laid-out text covers (pen advances and line heights), local units.
    Rect bounds;
    int lineCount = 0;

    float renderedWidth() const { return bounds.width; }
    float renderedHeight() const { return bounds.height; }

    static TextLayout Build(std::string_view text, const TextStyle& style, const Rect& area, const FontAtlas& font,
                            const SpriteAtlas& sprites);
    // The same into out, reusing its storage.
    static void Build(std::string_view text, const TextStyle& style, const Rect& area, const FontAtlas& font,
                      const SpriteAtlas& sprites, TextLayout& out);
};

}  // namespace engine
