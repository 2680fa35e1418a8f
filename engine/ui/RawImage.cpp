#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void RawImage::SetNativeSize() {
    if (!texture) return;
    RectTransform& rt = rectTransform();
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({texture->width() * uvRect.width, texture->height() * uvRect.height});
}

void RawImage::Populate(MeshBuilder& mesh) const {
    Rect r = rectTransform().rect();
    mesh.Quad(texture, r.min(), r.max(), uvRect.min(), uvRect.max(), color);
}

}  // namespace engine
