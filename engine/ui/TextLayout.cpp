/*
 * Turns a string into textured quads in two passes. The first decodes characters and sprite tags
 * into lines of items whose pen positions start at zero, which yields each line's width. The
 * second places the block and its lines by the alignment and emits the quads. When shrinking is on
 * and the block is too big, the first pass serves only as a measurement and Build runs again at a
 * smaller size. The line storage is shared between calls, so Build must not run on two threads at
 * once.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {
namespace {

// One UTF-8 sequence at s[i]; advances i. A malformed byte reads as U+FFFD.
char32_t Decode(std::string_view s, std::size_t& i) {
    // Needs i < s.size(); at least one byte is consumed, so the caller's loop always advances.
    unsigned char c = static_cast<unsigned char>(s[i++]);
    if (c < 0x80) return c;
    int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the lead byte's payload bits. For C3 A9, extra is 1 and the mask 0x1F, leaving 3; the
    // next byte adds 0x29, giving 0xE9.
    char32_t cp = c & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so a newline after a cut-off
        // character still ends the line.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

// Reads <sprite name="x">, <sprite name=x> or <sprite="x"> at s[i]. On success returns the
// name and moves i past the tag.
std::optional<std::string_view> SpriteTag(std::string_view s, std::size_t& i) {
    constexpr std::string_view open = "<sprite";
    if (s.substr(i, open.size()) != open) return std::nullopt;
    // Works on a copy of the position: on failure i stays put and the caller draws the '<' as an
    // ordinary character.
    std::size_t j = i + open.size();
    auto skipSpaces = [&] {
        while (j < s.size() && s[j] == ' ') ++j;
    };
    skipSpaces();
    if (s.substr(j, 4) == "name") {
        j += 4;
        skipSpaces();
    }
    if (j >= s.size() || s[j] != '=') return std::nullopt;
    ++j;
    skipSpaces();
    std::size_t start, end;
    if (j < s.size() && (s[j] == '"' || s[j] == '\'')) {
        char quote = s[j];
        start = j + 1;
        end = s.find(quote, start);
        if (end == std::string_view::npos) return std::nullopt;
        j = end + 1;
    } else {
        start = j;
        while (j < s.size() && s[j] != ' ' && s[j] != '>') ++j;
        end = j;
    }
    // The search starts after a closing quote, so a quoted name may itself contain '>'. Anything
    // between the value and the '>' is skipped, and an empty name is no tag.
    std::size_t close = s.find('>', j);
    if (close == std::string_view::npos || end == start) return std::nullopt;
    i = close + 1;
    // A view into s, valid only as long as that text is.
    return s.substr(start, end - start);
}

constexpr float kFitMargin = 0.999f;  // a shrunk text stays clear of rounding at the rectangle's edge

// One glyph or one icon: exactly one of the two pointers is set.
struct Item {
    const FontAtlas::Glyph* glyph = nullptr;
    const Sprite* sprite = nullptr;
    float x = 0;  // pen position, local units from the line start
};

struct Line {
    std::vector<Item> items;
    float width = 0;
};

}  // namespace

TextLayout TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& area, const FontAtlas& font,
                             const SpriteAtlas& sprites) {
    TextLayout out;
    Build(text, style, area, font, sprites, out);
    return out;
}

void TextLayout::Build(std::string_view text, const TextStyle& style, const Rect& area, const FontAtlas& font,
                       const SpriteAtlas& sprites, TextLayout& out) {
    out.quads.clear();
    // Scales font atlas pixels to local units: a font size of 36 with a pixelHeight of 72 gives
    // 0.5.
    const float k = style.fontSize / font.pixelHeight();
    const float ascent = font.ascent(style.bold) * k, descent = font.descent(style.bold) * k;
    const float lineStep = font.lineHeight(style.bold) * k * style.lineSpacing;

    // Texts change on the one main loop while the game runs: the lines reuse their storage.
    static std::vector<Line> scratch;
    // Counts the lines in use; scratch may hold more, left over from longer texts.
    std::size_t lineCount = 1;
    auto newLine = [&]() -> Line& {
        if (scratch.size() < lineCount) scratch.emplace_back();
        Line& line = scratch[lineCount - 1];
        line.items.clear();
        line.width = 0;
        return line;
    };
    newLine();
    float pen = 0;
    char32_t previous = 0;
    for (std::size_t i = 0; i < text.size();) {
        // Fetched anew each time round, since newLine may grow scratch and move its lines.
        Line& line = scratch[lineCount - 1];
        if (text[i] == '<') {
            std::size_t at = i;
            if (std::optional<std::string_view> name = SpriteTag(text, at)) {
                i = at;
                // No kerning across an icon. An unknown name still consumes its tag.
                previous = 0;
                const Sprite* s = sprites.Find(*name);
                if (!s) {
                    Log::Error("Text: no sprite named \"" + std::string(*name) + "\" for an inline sprite tag");
                    continue;
                }
                line.items.push_back({nullptr, s, pen});
                // Keeps the picture's proportions at one font size high: a 64 x 32 sprite at size
                // 36 advances the pen by 72.
                pen += s->rect.height > 0 ? style.fontSize * s->rect.width / s->rect.height : 0;
                continue;
            }
        }
        char32_t cp = Decode(text, i);
        // Dropped, so "\r\n" breaks the line once.
        if (cp == U'\r') continue;
        if (cp == U'\n') {
            // The width must be stored before newLine, which can invalidate this reference.
            line.width = pen;
            ++lineCount;
            newLine();
            pen = 0;
            previous = 0;
            continue;
        }
        int repeat = 1;
        // A tab is four spaces wherever it stands; there are no tab stops.
        if (cp == U'\t') {
            cp = U' ';
            repeat = 4;
        }
        const FontAtlas::Glyph& g = font.Find(cp, style.bold);
        if (previous) pen += font.Kerning(previous, cp, style.bold) * k;
        for (int r = 0; r < repeat; ++r) {
            line.items.push_back({&g, nullptr, pen});
            pen += g.advance * k;
        }
        previous = cp;
    }
    // No '\n' closes the last line, so its width is stored here. A text ending in '\n' has an
    // empty last line that counts towards the height.
    scratch[lineCount - 1].width = pen;
    if (text.empty()) lineCount = 0;
    out.lineCount = static_cast<int>(lineCount);

    // The last line adds its ascent and descent instead of a full step: three lines with step 40,
    // ascent 30 and descent -10 make 2 * 40 + 30 + 10 = 120.
    const float blockHeight = lineCount == 0 ? 0 : (lineCount - 1) * lineStep + ascent - descent;
    if (style.shrinkToFit) {
        // Every measure grows with the font size, so the size that fits is one division away.
        float widest = 0;
        for (std::size_t n = 0; n < lineCount; ++n) widest = std::max(widest, scratch[n].width);
        float scale = 1;
        // The tighter bound wins: a 200 x 120 block in a 100 x 80 area gets min(0.5, 0.67) = 0.5,
        // so size 36 becomes about 17.98 with the margin.
        if (area.width > 0 && widest > area.width) scale = area.width / widest;
        if (area.height > 0 && blockHeight > area.height) scale = std::min(scale, area.height / blockHeight);
        if (scale < 1) {
            TextStyle fitted = style;
            fitted.fontSize *= scale * kFitMargin;
            // Cleared so the nested call cannot shrink again. That call overwrites scratch and
            // fills out completely, hence the return right after it.
            fitted.shrinkToFit = false;
            Build(text, fitted, area, font, sprites, out);
            return;
        }
    }

    // Vertical placement of the block, then each line's start by its width.
    const int column = static_cast<int>(style.alignment) % 3;  // 0 left, 1 centre, 2 right
    // Relies on the enum listing three rows of three: Right is 5, so column 2 and row 1.
    const int row = static_cast<int>(style.alignment) / 3;     // 0 top, 1 middle, 2 bottom
    // The y axis points up. In the middle row, a block of 40 in an area of height 100 at y 0 has
    // its top at 70, with 30 left on each side.
    float top = row == 0 ? area.y + area.height : row == 1 ? area.y + (area.height + blockHeight) * 0.5f : area.y + blockHeight;
    auto lineStart = [&](float width) {
        return column == 0 ? area.x : column == 1 ? area.x + (area.width - width) * 0.5f : area.x + area.width - width;
    };

    // An empty text keeps this start, so its zero-size bounds still sit at the aligned spot.
    float maxWidth = 0, left = lineStart(0);
    for (std::size_t n = 0; n < lineCount; ++n) {
        const Line& line = scratch[n];
        float baseline = top - ascent - n * lineStep;
        float x0 = lineStart(line.width);
        // The bounds take the widest line's start, which is also the leftmost one in every
        // alignment.
        if (n == 0 || line.width > maxWidth) {
            maxWidth = line.width;
            left = x0;
        }
        // Glyphs of no width emit no quad; their advance is already in the pen positions.
        for (const Item& it : line.items) {
            if (it.sprite) {
                const Sprite& s = *it.sprite;
                float w = style.fontSize * s.rect.width / s.rect.height;
                Vec2 texSize(s.texture->width(), s.texture->height());
                Rect uv{s.rect.x / texSize.x, s.rect.y / texSize.y, s.rect.width / texSize.x, s.rect.height / texSize.y};
                out.quads.push_back({{x0 + it.x, baseline + descent, w, style.fontSize}, uv, s.texture, &s});
            } else if (it.glyph->size.x > 0) {
                const FontAtlas::Glyph& g = *it.glyph;
                Rect r{x0 + it.x + g.offset.x * k, baseline + g.offset.y * k, g.size.x * k, g.size.y * k};
                out.quads.push_back({r, g.uv, &font.texture(), nullptr});
            }
        }
    }
    // A rectangle's origin is its lower-left corner, hence the block height taken off the top.
    out.bounds = {left, top - blockHeight, maxWidth, blockHeight};
}

}  // namespace engine
