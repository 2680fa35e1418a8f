/*
 * Converts points between world, viewport and screen and builds picking rays from them. World to
 * viewport goes through the view and projection matrices, viewport to screen through rect and the
 * pixel size, and each step has its inverse here. While enabled, the camera is registered with the
 * scene's RenderWorld, whose list Main searches.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/render/GraphicsDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine {

int Camera::pixelWidth() const { return targetTexture ? targetTexture->width() : Screen::width; }
int Camera::pixelHeight() const { return targetTexture ? targetTexture->height() : Screen::height; }

void Camera::Render() {
    ++renderRequests_;
    if (Graphics::device) Graphics::device->RenderCamera(*this);
}

Camera* Camera::Main(const Scene& scene) {
    for (Camera* camera : RenderWorld::Of(scene).cameras())
        if (camera->gameObject().tag == kMainTag) return camera;
    return nullptr;
}

void Camera::OnEnable() { RenderWorld::Of(scene()).Add(this); }
void Camera::OnDisable() { RenderWorld::Of(scene()).Remove(this); }

float Camera::aspect() const {
    float w = static_cast<float>(pixelWidth()) * rect.width;
    float h = static_cast<float>(pixelHeight()) * rect.height;
    // Half the width of a 1920 x 1080 target gives 960 / 1080, about 0.89; a target or rect
    // without height gives 1 instead of a division by zero.
    return h > 0 ? w / h : 1.0f;
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // Size 5 at aspect 2 shows 20 units across and 10 up.
        float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearClipPlane, farClipPlane);
    }
    return glm::perspective(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Mat4 world = glm::translate(Mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    // Built from position and rotation only, so the object's scale does not distort the view. The
    // flip of z turns the camera's +Z forward into the -Z that the projection expects.
    return glm::scale(Mat4(1), Vec3(1, 1, -1)) * glm::inverse(world);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
    Vec4 clip = projectionMatrix() * view;
    // In perspective w is 0 for a point in the camera's own plane. Behind the camera it is
    // negative, which mirrors x and y, so check that the returned z is positive before using them.
    float w = clip.w != 0 ? clip.w : 1e-6f;
    Vec3 ndc = Vec3(clip) / w;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, -view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    float depth = viewport.z;
    Vec2 ndc(viewport.x * 2 - 1, viewport.y * 2 - 1);
    Vec3 viewPoint;
    if (orthographic) {
        float h = orthographicSize, w = orthographicSize * aspect();
        viewPoint = Vec3(ndc.x * w, ndc.y * h, -depth);
    } else {
        float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
        // The visible half height grows with depth: at 60 degrees and depth 10 the top edge lies
        // about 5.77 units up. At depth 0 every point falls on the camera itself.
        viewPoint = Vec3(ndc.x * tanHalf * aspect() * depth, ndc.y * tanHalf * depth, -depth);
    }
    return Vec3(glm::inverse(worldToCameraMatrix()) * Vec4(viewPoint, 1));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) const {
    float pw = static_cast<float>(pixelWidth()), ph = static_cast<float>(pixelHeight());
    // With rect.x and rect.width both 0.5 on 1920 pixels, viewport x 0.5 lands on pixel 1440.
    return {(rect.x + v.x * rect.width) * pw, (rect.y + v.y * rect.height) * ph, v.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    float pw = static_cast<float>(pixelWidth()), ph = static_cast<float>(pixelHeight());
    float rw = rect.width * pw, rh = rect.height * ph;
    return {rw > 0 ? (s.x - rect.x * pw) / rw : 0, rh > 0 ? (s.y - rect.y * ph) / rh : 0, s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    Vec3 nearPoint = ViewportToWorldPoint(Vec3(viewport, nearClipPlane));
    // Two points one unit apart in depth give the direction in either projection: parallel rays
    // when orthographic, spreading ones in perspective. The origin lies on the near plane, not at
    // the camera.
    Vec3 farPoint = ViewportToWorldPoint(Vec3(viewport, nearClipPlane + 1));
    Ray r;
    r.origin = nearPoint;
    r.direction = glm::normalize(farPoint - nearPoint);
    return r;
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return ViewportPointToRay(Vec2(ScreenToViewportPoint(Vec3(screen, 0)))); }

}  // namespace engine
