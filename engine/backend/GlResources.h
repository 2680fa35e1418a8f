#pragma once
// GPU copies of the model's meshes, textures and render targets, made on first use and
// updated when their version changes. Keyed by the model object; the model tells the device
// when an object goes (Forget), so a reused address never finds a stale entry.
#include <unordered_map>

namespace engine {

class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

struct GlMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    unsigned version = 0;
    float center[3] = {0, 0, 0};  // bounding sphere in model units, for culling and detail
    float radius = 0;
};

struct GlTexture {
    unsigned id = 0;
    unsigned version = 0;
    int filter = -1;
};

struct GlTarget {
    unsigned fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
    bool hasDepth = false;
};

class GlResources {
public:
    GlResources();
    ~GlResources();
    GlResources(const GlResources&) = delete;
    GlResources& operator=(const GlResources&) = delete;

    const GlMesh& MeshFor(const Mesh& mesh);
    // The GL texture that draws `texture`: uploaded pixels, a render target's colour, or white.
    unsigned TextureFor(const Texture* texture);
    // Made (cleared to transparent black) on first use.
    const GlTarget& TargetFor(const RenderTexture& texture);
    bool HasTarget(const RenderTexture& texture) const;
    unsigned white() const { return white_; }

    void Forget(const Texture& texture);
    void Forget(const Mesh& mesh);

private:
    std::unordered_map<const Mesh*, GlMesh> meshes_;
    std::unordered_map<const Texture*, GlTexture> textures_;
    std::unordered_map<const Texture*, GlTarget> targets_;  // render textures
    unsigned white_ = 0;
};

}  // namespace engine
