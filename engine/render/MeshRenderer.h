#pragma once
// Draws a mesh at its object's transform; material slot i draws submesh i (slots beyond the
// submeshes draw nothing, submeshes without a slot draw with a plain white "Lit"). Far away a
// coarser stand-in may draw instead: the last of `lods` whose screenHeight the object's
// bounding sphere no longer covers (a fraction of the target's height); the stand-ins must have
// the same submeshes.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

struct MeshLod {
    float screenHeight = 0;  // below this share of the target's height, `mesh` draws
    std::shared_ptr<Mesh> mesh;
};

class MeshRenderer : public Renderer {
public:
    MeshRenderer() : Renderer(Kind::Mesh) {}
    std::shared_ptr<Mesh> mesh;
    std::vector<MeshLod> lods;  // coarser first to coarsest, screenHeight falling
};

}  // namespace engine
