#pragma once
// The bot's thumb in the training yard: it presses on the lower part of the screen and drags
// towards each waypoint in turn (as seen through the camera), so the character runs there through
// the same virtual joystick a person uses; past the last waypoint it lets go.
#include <vector>

#include "engine/Math.h"

namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

class TrainingPilot {
public:
    TrainingPilot(std::vector<engine::Vec3> waypoints, const engine::Transform& character, const engine::Camera& camera);

    void BeforeFrame(engine::Scene& scene);
    // The yard has ended: the thumb lifts, and the pilot is done.
    void LetGo(engine::Scene& scene);
    bool done() const { return next_ >= waypoints_.size(); }

private:
    std::vector<engine::Vec3> waypoints_;
    const engine::Transform* character_;
    const engine::Camera* camera_;
    std::size_t next_ = 0;
    bool pressed_ = false;
    bool released_ = false;
};
