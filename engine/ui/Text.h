#pragma once
// A UI text: a string in the rectangle's space, with line breaks and inline sprite tags (see
// TextLayout). The layout is remade whenever it is asked for after a change, so the rendered
// size is always current; ForceMeshUpdate lays out at once.
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    // Copied into the text's own storage, which grows but never shrinks: setting a number
    // every frame allocates nothing.
    void SetText(std::string_view text);
    float fontSize() const { return style_.fontSize; }
    void SetFontSize(float size);
    bool bold() const { return style_.bold; }
    void SetBold(bool bold);
    TextAlignment alignment() const { return style_.alignment; }
    void SetAlignment(TextAlignment alignment);
    float lineSpacing() const { return style_.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool shrinkToFit() const { return style_.shrinkToFit; }
    // Laid out smaller when it would run past the rectangle (see TextStyle).
    void SetShrinkToFit(bool shrink);
    // Where inline sprite tags look names up; null: the default atlas.
    void SetSpriteAtlas(const SpriteAtlas* atlas);

    void ForceMeshUpdate();
    // Room for this many characters and their quads, so a text that keeps changing within that
    // length is set and laid out without allocating.
    void ReserveCharacters(std::size_t characters) {
        text_.reserve(characters);
        layout_.quads.reserve(characters);
        ReserveTriangles(characters * MeshBuilder::kCornersPerQuad, characters);
    }
    const TextLayout& layout() const;
    float renderedWidth() const { return layout().renderedWidth(); }
    float renderedHeight() const { return layout().renderedHeight(); }
    // The rendered bounds in local units.
    Rect textBounds() const { return layout().bounds; }

    void Populate(MeshBuilder& mesh) const override;

private:
    std::string text_;
    TextStyle style_;
    const SpriteAtlas* sprites_ = nullptr;
    mutable TextLayout layout_;
    mutable bool dirty_ = true;
    mutable Rect laidOutIn_;
};

}  // namespace engine
