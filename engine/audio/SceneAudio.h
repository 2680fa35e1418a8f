#pragma once
// A scene's part of the sound: where it is heard from, and the one point of the frame (after
// the updates) where the frame's requests reach the program's mixer, so that everything asked
// for in a frame is merged. A sound far from the listener is quieter: full volume within a
// source's near distance, then falling with the inverse of the distance.
#include <string_view>

#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class Transform;

class SceneAudio : public System {
public:
    // Null: every sound is heard at its own volume.
    void SetListener(const Transform* listener) { listener_ = listener; }
    const Transform* listener() const { return listener_; }

    // The share of a sound's volume heard from `position` with full volume within `near` world units.
    float Attenuation(Vec3 position, float near) const;
    void PlayAt(std::string_view clipName, AudioGroup group, Vec3 position, float volume, float near) const;
    void PlayAt(int clipId, AudioGroup group, Vec3 position, float volume, float near) const;

    void AfterUpdate(const Time& time) override;
    void ApplicationPause(bool paused);

private:
    const Transform* listener_ = nullptr;
};

}  // namespace engine
