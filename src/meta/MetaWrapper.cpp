/*
 * Derives the panel's left offset from the rendered text width, both every frame and at once
 * through Validate.
 */
#include "meta/MetaWrapper.h"

#include <algorithm>
#include <limits>

namespace Internal::SavedMeta {

void MetaWrapper::Validate() {
    if (text) text->ForceMeshUpdate();
    Fit();
}

void MetaWrapper::SetLeft(engine::RectTransform& rectangle, float left) {
    rectangle.SetOffsetMin(engine::Vec2(left, rectangle.offsetMin().y));
}

void MetaWrapper::Fit() {
    if (!rectTransform || !text) return;
    const float width = text->renderedWidth();
    // With padding 0 and minClamp -80, a width of 150 gives -50, clamped to -80, while a width of
    // 200 gives -100 and is kept.
    float left = std::min(padding + (100 - width), minClamp);
    left = std::max(left, static_cast<float>(std::numeric_limits<std::int32_t>::min()));
    SetLeft(*rectTransform, left);
}

}  // namespace Internal::SavedMeta
