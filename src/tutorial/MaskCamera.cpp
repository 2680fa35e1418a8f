/*
 * Lines a mask camera up with its source and, for object masks, switches the listed objects' layer
 * around a single render.
 */
#include "tutorial/MaskCamera.h"

#include "core/Helper.h"
#include "engine/Camera.h"

namespace Internal::Visuals::Tutorial::MaskCamera {

void Follow(engine::Camera& mask, const engine::Camera& source) {
    Core::Helper::Mimic(mask, source);
    Core::Helper::Mimic(source.transform(), mask.transform());
}

void RenderAlone(engine::Camera& mask, const engine::Camera& source, const std::vector<MaskedObject>& objects) {
    Core::Helper::Mimic(source.transform(), mask.transform());
    // Entries whose object has been destroyed are skipped, both here and when the layers are put
    // back.
    for (const MaskedObject& o : objects)
        if (engine::GameObject* g = o.go.get()) g->layer = kHighlightLayer;
    mask.Render();
    for (const MaskedObject& o : objects)
        if (engine::GameObject* g = o.go.get()) g->layer = o.originalLayer;
}

}  // namespace Internal::Visuals::Tutorial::MaskCamera
