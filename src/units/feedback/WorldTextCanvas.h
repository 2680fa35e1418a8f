#pragma once
// The one world-space canvas of a scene that draws the health bars' numbers. A canvas per bar
// would rebuild and submit thousands of batches a frame; one canvas draws them all in one. The
// numbers are its direct children and follow their bars (ProgressBar keeps them on its pose).
#include "engine/Scene.h"
#include "engine/Transform.h"

namespace WorldTextCanvas {

// The canvas's transform in scene, made on first use.
engine::Transform& Of(engine::Scene& scene);

}  // namespace WorldTextCanvas
