#pragma once
// The drawing side of the rendering model, supplied by the backend. Without one (headless)
// the model runs the same and nothing is drawn: hand-driven camera renders do nothing and
// render textures read back as transparent black.
namespace engine {

class Camera;
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // Draws what `camera` sees into its target texture (or the screen) now.
    virtual void RenderCamera(const Camera& camera) = 0;
    // Copies a width x height block of `source` at (sx, sy) into `dest` at (dx, dy).
    virtual void ReadPixels(const RenderTexture& source, int sx, int sy, int width, int height, Texture2D& dest,
                            int dx, int dy) = 0;
    // The object is going away or released its storage: free what the device holds for it.
    virtual void Forget(const Texture& texture) = 0;
    virtual void Forget(const Mesh& mesh) = 0;
};

// The one device of the process, or null.
struct Graphics {
    static inline GraphicsDevice* device = nullptr;
};

}  // namespace engine
