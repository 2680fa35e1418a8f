#pragma once
// Draws the rendering model with OpenGL. A frame: every enabled camera in depth order (into
// its target texture or the screen), then the post-processing volumes over the screen, then
// the frame's quad batches in (sortingLayer, sortingOrder) order, screen-space ones in pixels
// and world-space ones through their camera, into that camera's target even when the camera
// is switched off (a hand-driven camera's canvas reaches its texture whenever it was filled). Within a camera, opaque materials (render queue
// below 2500) draw first, then transparent ones back to front by (layer, order, distance).
// Faces show from both sides, but for materials that cull back faces (closed meshes).
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/backend/GlResources.h"
#include "engine/backend/GlShaders.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/Material.h"

namespace engine {

class Camera;
class MeshRenderer;
class Mesh;
class PropertySet;
class ParticleSystem;
class Renderer;
class Scene;
struct QuadBatch;

// What the last DrawFrame cost the driver: benchmarks and tests read it to show that the draw
// calls of a frame do not grow with what is on screen.
struct DrawStats {
    int draws = 0;            // glDraw* calls
    int programSwitches = 0;  // glUseProgram calls that changed the program
    int programs = 0;         // distinct programs among them
    long triangles = 0;
};

class GlRenderer : public GraphicsDevice {
public:
    explicit GlRenderer(bool gles);
    ~GlRenderer() override;

    // Draws a whole frame of `scene` onto the screen (the window's framebuffer), sized
    // Screen::width x Screen::height, and clears the frame's quad queue.
    void DrawFrame(const Scene& scene);
    // The screen's pixels as drawn so far this frame (row 0 at the bottom, opaque).
    std::unique_ptr<Texture2D> ReadScreen();
    const DrawStats& stats() const { return stats_; }

    void RenderCamera(const Camera& camera) override;
    void ReadPixels(const RenderTexture& source, int sx, int sy, int width, int height, Texture2D& dest, int dx,
                    int dy) override;
    void Forget(const Texture& texture) override { resources_.Forget(texture); }
    void Forget(const Mesh& mesh) override { resources_.Forget(mesh); }

private:
    struct View {
        Mat4 view{1}, proj{1};
        Vec3 right{1, 0, 0}, up{0, 1, 0}, position{0};
        int width = 0, height = 0;  // pixels of the target
        float time = 0;
        Vec3 lightDir{0, 1, 0};
        Color lightColor = Color::Black();
        Color ambient{0.35f, 0.37f, 0.42f, 1};
        Vec4 frustum[6];  // planes (normal, offset) with the inside positive
    };
    struct Item;

    // Binds the camera's target and viewport, clears as the camera asks; false when there is
    // nothing to draw into.
    bool BeginCamera(const Camera& camera, View& view, bool clear);
    void Draw3D(const Camera& camera);
    // Fills items_ with what the camera sees and order_ with them in drawing order.
    void CollectItems(const Camera& camera, const View& view);
    // The mesh that draws renderer at this distance, or null when it lies outside the view.
    const Mesh* Visible(const MeshRenderer& renderer, const Mat4& model, const View& view);
    void DrawItem(const Item& item, const View& view);
    // Whether b can join a's instanced draw: same mesh part, state and textures.
    static bool SameDraw(const GlProgram& program, const Item& a, const Item& b);
    void DrawInstanced(const GlInstancedProgram& twin, std::span<const Item* const> items, const View& view);
    static void EnableInstanced(int location, int stride, int firstFloat);
    // Where an item's property values come from, nearest first.
    static std::array<const PropertySet*, 4> Layers(const Item& item);
    void DrawParticles(const ParticleSystem& system, const Material& material, const View& view);
    void DrawBatch(const QuadBatch& batch);
    void DrawVolumes(const Scene& scene);
    void UseProgram(const GlProgram& program, const View& view, const Mat4& model);
    static void SetBlend(BlendMode mode, bool depthWrite);
    static void SetCulling(bool cull, bool mirrored);
    void Counted(std::size_t vertices, std::size_t instances = 1);

    bool gles_;
    GlResources resources_;
    GlShaders shaders_;
    unsigned quadVao_ = 0, quadVbo_ = 0;          // QuadVertex layout, streamed
    unsigned particleVao_ = 0, particleVbo_ = 0;  // position, corner, uv, colour, streamed
    unsigned instanceVbo_ = 0;                     // per-instance model and properties, streamed
    unsigned currentProgram_ = 0;
    std::vector<unsigned> usedPrograms_;  // this frame's, for stats_.programs
    std::shared_ptr<Material> defaultLit_;
    std::shared_ptr<Material> defaultSprite_;
    std::shared_ptr<Material> defaultParticle_;
    std::vector<float> scratch_;
    std::vector<float> instances_;
    std::vector<Item> items_;  // reused from frame to frame
    std::vector<const Item*> order_;
    DrawStats stats_;  // since the start of the last DrawFrame
};

}  // namespace engine
