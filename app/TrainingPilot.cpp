#include "TrainingPilot.h"

#include <utility>

#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Transform.h"

namespace {

constexpr float kReach = 0.35f;        // world units: close enough to a waypoint
constexpr float kThumbHeight = 0.22f;  // share of the screen's height where the thumb presses
constexpr float kDrag = 0.12f;         // share of the screen's shorter side the thumb drags: past the ring

}  // namespace

TrainingPilot::TrainingPilot(std::vector<engine::Vec3> waypoints, const engine::Transform& character, const engine::Camera& camera)
    : waypoints_(std::move(waypoints)), character_(&character), camera_(&camera) {}

void TrainingPilot::LetGo(engine::Scene& scene) {
    next_ = waypoints_.size();
    if (pressed_ && !released_) scene.input.PointerUp({engine::Screen::width * 0.5f, engine::Screen::height * kThumbHeight});
    released_ = true;
}

void TrainingPilot::BeforeFrame(engine::Scene& scene) {
    const engine::Vec2 thumb{engine::Screen::width * 0.5f, engine::Screen::height * kThumbHeight};
    const engine::Vec3 at = character_->position();
    while (!done() && glm::length(engine::Vec2(waypoints_[next_].x - at.x, waypoints_[next_].z - at.z)) < kReach) ++next_;
    if (done()) {
        LetGo(scene);
        return;
    }
    if (!pressed_) {
        scene.input.PointerDown(thumb);
        pressed_ = true;
        return;
    }
    // The way on screen: both points at the character's height, so the camera's tilt does not bend it.
    engine::Vec3 target{waypoints_[next_].x, at.y, waypoints_[next_].z};
    engine::Vec3 from = camera_->WorldToScreenPoint(at), to = camera_->WorldToScreenPoint(target);
    engine::Vec2 way{to.x - from.x, to.y - from.y};
    float length = glm::length(way);
    if (length < 1e-3f) return;
    float reach = kDrag * static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
    scene.input.PointerMove(thumb + way / length * reach);
}
