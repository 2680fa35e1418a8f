/*
 * Checks how text is laid out, how a text component fills its canvas batch, and how glyphs are
 * stored in the font atlas. The layout tests call the builder directly and compare one layout with
 * another, so their expected widths and heights come from measured text and not from numbers tied
 * to a font. The batch test takes the longer path: it sets up a component on a canvas, steps a
 * frame and reads the vertices that come out.
 */
#include "UiFixture.h"

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/FontAtlas.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "tests/engine/Support.h"

using namespace uitest;

namespace {

// With bottom-left alignment in an area that starts at 0, 0, a quad's x can be compared directly
// with a rendered width. The 40 is the font size, which the icon checks below repeat as a plain
// number.
const TextStyle kStyle{40, false, TextAlignment::BottomLeft, 1};
const Rect kArea{0, 0, 1000, 200};

TextLayout Lay(std::string_view s, TextStyle style = kStyle) {
    return TextLayout::Build(s, style, kArea, FontAtlas::Default(), SpriteAtlas::Default());
}

// Gives the first quad that carries a sprite, or null when there is none. The pointer reaches into
// the layout's own quads, so pass a named layout that outlives it, not a temporary.
const TextLayout::Quad* SpriteQuad(const TextLayout& l) {
    for (const auto& q : l.quads)
        if (q.sprite) return &q;
    return nullptr;
}

}  // namespace

TEST(TextLayout, InlineSpriteTakesThePlaceOfItsTag) {
    const Sprite& coin = SpriteAtlas::Default().Get("coin");
    // The trailing space matters: the icon is expected to start at this width, so the space before
    // the tag has to count in it.
    TextLayout plain = Lay("15 ");
    TextLayout tagged = Lay("15 <sprite name=\"coin\">");
    ASSERT_EQ(tagged.quads.size(), 3u) << "two digits and the icon; the tag's letters are not drawn";
    const TextLayout::Quad* icon = SpriteQuad(tagged);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite, &coin);
    EXPECT_EQ(icon->texture, coin.texture);
    EXPECT_NEAR(icon->rect.x, plain.renderedWidth(), 1e-3) << "the icon starts where the tag stood";
    EXPECT_NEAR(icon->rect.width, 40, 1e-3) << "a square icon one font size high";
    EXPECT_NEAR(icon->rect.height, 40, 1e-3);
    EXPECT_NEAR(tagged.renderedWidth(), plain.renderedWidth() + 40, 1e-3) << "the rendered width counts the icon";

    // Text after the tag moves on by exactly the icon's width.
    TextLayout around = Lay("a<sprite name=coin>b");
    TextLayout bare = Lay("a");
    ASSERT_EQ(around.quads.size(), 3u);
    // A glyph's quad starts at the pen position plus the glyph's own offset. The offset is stored
    // at the atlas's pixel height, so it is scaled by 40 / pixelHeight and taken off to get back
    // to the pen. Quad 2 is the 'b', after the 'a' and the icon.
    float bX = around.quads[2].rect.x - FontAtlas::Default().Find(U'b', false).offset.x * 40 / FontAtlas::Default().pixelHeight();
    EXPECT_NEAR(bX, bare.renderedWidth() + 40, 1e-3);
}

TEST(TextLayout, LinesAlignmentAndUnknownTags) {
    TextLayout one = Lay("UPGRADE");
    TextLayout two = Lay("UPGRADE\n15 <sprite name=\"coin\">");
    EXPECT_EQ(two.lineCount, 2);
    EXPECT_GT(two.renderedHeight(), one.renderedHeight() * 1.8f);
    // The block is as wide as its widest line, whichever of the two that is.
    EXPECT_NEAR(two.renderedWidth(), std::max(one.renderedWidth(), Lay("15 <sprite name=\"coin\">").renderedWidth()), 1e-3);
    // Bottom alignment: the second line sits at the bottom, the icon's bottom on its descender.
    EXPECT_NEAR(two.bounds.y, 0, 1e-3);
    EXPECT_NEAR(SpriteQuad(two)->rect.y, 0, 1e-3);

    TextStyle centred = kStyle;
    centred.alignment = TextAlignment::Center;
    TextLayout c = Lay("UPGRADE", centred);
    EXPECT_NEAR(c.bounds.center().x, kArea.center().x, 1e-3);
    EXPECT_NEAR(c.bounds.center().y, kArea.center().y, 1e-3);
    TextStyle right = kStyle;
    right.alignment = TextAlignment::TopRight;
    TextLayout r = Lay("UPGRADE", right);
    // The area starts at 0, 0, so its width and height are also its right and top edges: the
    // bounds should end at 1000 and 200.
    EXPECT_NEAR(r.bounds.x + r.bounds.width, kArea.width, 1e-3);
    EXPECT_NEAR(r.bounds.y + r.bounds.height, kArea.height, 1e-3);

    // Empty text has no lines at all, not one empty line.
    EXPECT_EQ(Lay("").lineCount, 0);
    EXPECT_EQ(Lay("").renderedWidth(), 0);

    // The capture has to exist before the layout is built, because the error is logged during the
    // build. Only 'x' and 'y' leave quads, and the one error must name the sprite that was not
    // found.
    testsupport::LogCapture log;
    TextLayout missing = Lay("x<sprite name=\"nothing\">y");
    EXPECT_EQ(missing.quads.size(), 2u) << "an unknown sprite draws nothing";
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("nothing"), std::string::npos);
    EXPECT_EQ(Lay("<b>").quads.size(), 3u) << "other tags are plain text";
}

TEST_F(UiTest, TextBatchUsesTheGlyphAtlasAndTheCoinSprite) {
    Canvas* canvas = MakeCanvas("ui");
    GameObject* go = scene.Create<RectTransform>("price", &canvas->transform());
    static_cast<RectTransform&>(go->transform()).SetSizeDelta({600, 100});
    auto* text = go->AddComponent<Text>();
    text->SetFontSize(50);
    text->SetText("12 <sprite name=\"coin\">");
    text->SetColor(Color(0, 0, 0, 0.5f));
    // Read before any frame has run, so the width must be available without waiting for one. It is
    // the baseline for the last check of this test.
    float width = text->renderedWidth();
    Frame();

    // Glyphs and icon come from different textures, so they need one draw command each. A quad is
    // two triangles, six vertices: two digits make 12, the space adds none, and the icon makes 6.
    const QuadBatch& b = canvas->batch();
    ASSERT_EQ(b.commands.size(), 2u);
    EXPECT_EQ(b.commands[0].texture, &FontAtlas::Default().texture());
    EXPECT_EQ(b.commands[0].vertexCount, 12u) << "two glyphs";
    EXPECT_EQ(b.commands[1].texture, &SpriteAtlas::Default().texture());
    EXPECT_EQ(b.commands[1].vertexCount, 6u);
    // The commands share one vertex array, so the icon's first corner is found through its
    // command's firstVertex.
    const QuadVertex& iconVertex = b.vertices[b.commands[1].firstVertex];
    EXPECT_EQ(iconVertex.color, Color(1, 1, 1, 0.5f)) << "the icon keeps its colours, with the text's alpha";
    EXPECT_EQ(b.vertices[0].color, text->color());

    // A change shows in the rendered width at once.
    text->SetText("1234 <sprite name=\"coin\">");
    // Rebuilds the text without stepping a frame; the two extra digits must then make it wider
    // than before.
    text->ForceMeshUpdate();
    EXPECT_GT(text->renderedWidth(), width);
}

TEST(FontAtlas, GlyphsAreRasterisedIntoOneTexture) {
    const FontAtlas& font = FontAtlas::Default();
    const FontAtlas::Glyph& a = font.Find(U'A', false);
    const FontAtlas::Glyph& boldA = font.Find(U'A', true);
    EXPECT_GT(a.size.x, 0);
    EXPECT_GT(boldA.advance, a.advance) << "bold is wider";
    EXPECT_NE(a.uv, boldA.uv);
    // Compares addresses: a missing character must give the very same glyph entry as '?', not just
    // one that looks alike.
    EXPECT_EQ(&font.Find(U'\u4E2D', false), &font.Find(U'?', false)) << "missing characters draw as ?";
    // The middle of the left stroke of an 'l' is covered.
    const FontAtlas::Glyph& l = font.Find(U'l', false);
    const Texture2D& tex = font.texture();
    // The uv rectangle is in fractions of the texture, so its centre is multiplied by the
    // texture's size to get a pixel.
    int x = static_cast<int>((l.uv.x + l.uv.width * 0.5f) * tex.width());
    int y = static_cast<int>((l.uv.y + l.uv.height * 0.5f) * tex.height());
    EXPECT_GT(tex.GetPixel(x, y).a, 200);
    // A font file that can't be read must fail in the constructor, not leave an atlas without
    // glyphs.
    EXPECT_THROW(FontAtlas("/nonexistent.ttf", "/nonexistent.ttf"), std::runtime_error);
}

// Shrinking to fit: a text that fits keeps its size; one too wide or too tall is drawn at the
// size that fills its rectangle on that side; an unbounded side sets no limit.
TEST(TextLayout, ShrinkToFitKeepsTheBlockInsideItsRectangle) {
    TextStyle fit = kStyle;
    fit.shrinkToFit = true;
    // Measured at full size, so that the areas below can be set as fractions of the text's real
    // extent whatever the font's metrics are.
    const float wide = Lay("Spend your coins on upgrades:").renderedWidth();
    const float tall = Lay("a\nb\nc\nd\ne").renderedHeight();
    struct Case {
        const char* name;
        std::string_view text;
        Rect area;
        float scale;  // of the font size, about
    } cases[] = {
        {"fits", "Spend your coins on upgrades:", {0, 0, wide + 10, 200}, 1},
        {"too wide", "Spend your coins on upgrades:", {0, 0, wide / 2, 200}, 0.5f},
        {"too tall", "a\nb\nc\nd\ne", {0, 0, 1000, tall / 4}, 0.25f},
        {"no width", "Spend your coins on upgrades:", {0, 0, 0, 200}, 1},
    };
    for (const Case& c : cases) {
        TextLayout l = TextLayout::Build(c.text, fit, c.area, FontAtlas::Default(), SpriteAtlas::Default());
        TextLayout full = TextLayout::Build(c.text, kStyle, c.area, FontAtlas::Default(), SpriteAtlas::Default());
        // Height grows with the font size, so the ratio of the two heights shows the scale that
        // was chosen. Half the needed width gives about 0.5; five lines in a quarter of their
        // height give about 0.25.
        EXPECT_NEAR(l.renderedHeight() / full.renderedHeight(), c.scale, 0.01f) << c.name;
        EXPECT_LE(l.renderedHeight(), c.area.height) << c.name;
        // A width of 0 means no limit, so the text is rightly wider than its area and the width
        // checks can't apply.
        if (c.area.width <= 0) continue;
        EXPECT_LE(l.renderedWidth(), c.area.width) << c.name;
        for (const TextLayout::Quad& q : l.quads) EXPECT_LE(q.rect.x + q.rect.width, c.area.x + c.area.width + 0.5f) << c.name;
    }
}
