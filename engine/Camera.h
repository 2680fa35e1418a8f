#pragma once
// A camera: projection, and conversions between world, viewport (0..1) and screen pixel
// coordinates (origin bottom-left). It looks along its transform's forward (+Z), up is +Y.
// Screen and viewport points carry in z the distance in front of the camera along forward.
// Enabled cameras on active objects draw every frame in ascending depth; a switched-off camera
// draws only when its owner calls Render (hand-driven masks). With a target texture the camera
// draws into it instead of the screen, and its pixel size is the texture's.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RenderTexture;
class Scene;

class Camera : public Component {
public:
    bool orthographic = false;
    float fieldOfView = 60;        // vertical, degrees
    float orthographicSize = 5;    // half the vertical extent, world units
    float nearClipPlane = 0.3f;    // world units
    float farClipPlane = 1000;     // world units
    Rect rect{0, 0, 1, 1};         // normalised viewport on the target
    int depth = 0;                 // drawing order, low first
    std::uint32_t cullingMask = 0xFFFFFFFFu;  // layers this camera draws
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    bool clearColor = true;        // false: keep what earlier cameras drew (depth is cleared)
    RenderTexture* targetTexture = nullptr;  // not owned; null: the screen
    // World units the drawn view is moved by (a shake). Only drawing sees it: rays and screen
    // conversions keep the camera's own pose, so a shake never moves where a pointer lands.
    Vec3 drawOffset{0};

    // The scene's main camera: the first enabled camera on an object tagged kMainTag, or null.
    static constexpr const char* kMainTag = "MainCamera";
    static Camera* Main(const Scene& scene);

    // Draws what this camera sees into its target now, enabled or not (nothing headless).
    void Render();
    // How often Render was called (headless runs count too).
    std::uint64_t renderRequests() const { return renderRequests_; }

    // Pixel size of what the camera renders into: its target, or the screen.
    virtual int pixelWidth() const;
    virtual int pixelHeight() const;
    float aspect() const;

    Mat4 projectionMatrix() const;
    Mat4 worldToCameraMatrix() const;  // view matrix (GL convention: looks down -Z)

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::uint64_t renderRequests_ = 0;
};

}  // namespace engine
