/*
 * Draws part of a texture as one quad over the rectangle, and can size the rectangle to that
 * part's pixels.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture_) return;
    RectTransform& rt = rectTransform();
    // With the anchors together the size delta is the whole size: half of a 256 wide texture gives
    // 128.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({texture_->width() * uvRect_.width, texture_->height() * uvRect_.height});
}

void RawImage::Populate(MeshBuilder& mesh) const {
    Rect r = rectTransform().rect();
    mesh.Quad(texture_, r.min(), r.max(), uvRect_.min(), uvRect_.max(), color());
}

}  // namespace engine
