/*
 * Takes over the source's picture settings and pose, then works out the size from its world
 * corners. Scaling anywhere above the source thus ends up in the copy's size, while the copy's own
 * local scale stays 1.
 */
#include "tutorial/CopyImage.h"

#include <array>
#include <glm/geometric.hpp>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Internal::Visuals::Tutorial::CopyImage {

void Follow(engine::Image& copy, const engine::Image& image, float canvasScale) {
    copy.SetSprite(image.sprite());
    copy.SetType(image.type());
    copy.SetPixelsPerUnitMultiplier(image.pixelsPerUnitMultiplier());
    engine::RectTransform& mimic = copy.rectTransform();
    const engine::RectTransform& source = image.rectTransform();
    mimic.SetPivot(source.pivot());
    mimic.SetPosition(source.position());
    mimic.SetLocalScale(engine::Vec3(1));
    mimic.SetRotation(source.rotation());
    // Corners: bottom left, top left, top right, bottom right; full 3D distances.
    const std::array<engine::Vec3, 4> c = source.GetWorldCorners();
    // Corners 0 and 3 span the width, 0 and 1 the height. A world width of 3 at a canvas scale of
    // 0.01 gives 300 units; the scale must not be zero.
    mimic.SetSizeDelta({glm::distance(c[0], c[3]) / canvasScale, glm::distance(c[0], c[1]) / canvasScale});
}

}  // namespace Internal::Visuals::Tutorial::CopyImage
