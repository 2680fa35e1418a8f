/*
 * Holds a string and its style and turns them into quads lazily. Setters only mark the layout
 * stale and the vertices dirty; layout() rebuilds on the next request, whether from Populate or a
 * size query. The mutable cache is what lets those const calls do the work.
 */
#include "engine/ui/Text.h"

#include "engine/ui/FontAtlas.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

void Text::SetText(std::string_view text) {
    // Writing the same string again costs no new layout.
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
    SetVerticesDirty();
}

void Text::SetFontSize(float size) {
    style_.fontSize = size;
    dirty_ = true;
    SetVerticesDirty();
}

void Text::SetBold(bool bold) {
    style_.bold = bold;
    dirty_ = true;
    SetVerticesDirty();
}

void Text::SetAlignment(TextAlignment alignment) {
    style_.alignment = alignment;
    dirty_ = true;
    SetVerticesDirty();
}

void Text::SetLineSpacing(float spacing) {
    style_.lineSpacing = spacing;
    dirty_ = true;
    SetVerticesDirty();
}

void Text::SetShrinkToFit(bool shrink) {
    style_.shrinkToFit = shrink;
    dirty_ = true;
    SetVerticesDirty();
}

// Kept by pointer, and the laid-out quads point at its sprites, so the atlas must outlive its use
// here.
void Text::SetSpriteAtlas(const SpriteAtlas* atlas) {
    sprites_ = atlas;
    dirty_ = true;
    SetVerticesDirty();
}

const TextLayout& Text::layout() const {
    Rect area = rectTransform().rect();
    // The area is compared too, because a resized rectangle does not set the flag.
    if (dirty_ || area != laidOutIn_) {
        TextLayout::Build(text_, style_, area, FontAtlas::Default(), sprites_ ? *sprites_ : SpriteAtlas::Default(), layout_);
        laidOutIn_ = area;
        dirty_ = false;
    }
    return layout_;
}

void Text::ForceMeshUpdate() {
    dirty_ = true;
    layout();
}

void Text::Populate(MeshBuilder& mesh) const {
    // Icons keep their own colours; only the text's alpha reaches them.
    Color icon(1, 1, 1, color().a);
    for (const TextLayout::Quad& q : layout().quads)
        mesh.Quad(q.texture, q.rect.min(), q.rect.max(), q.uv.min(), q.uv.max(), q.sprite ? icon : color());
}

}  // namespace engine
