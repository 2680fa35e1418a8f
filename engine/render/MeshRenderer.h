#pragma once
// Draws a mesh at its object's transform; material slot i draws submesh i (slots beyond the
// submeshes draw nothing, submeshes without a slot draw with a plain white "Lit").
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::shared_ptr<Mesh> mesh;
};

}  // namespace engine
