/*
 * Turns a distance into a volume and passes the request to the program's mixer, where it waits
 * until AfterUpdate flushes the queue.
 */
#include "engine/audio/SceneAudio.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/audio/Audio.h"

namespace engine {

float SceneAudio::Attenuation(Vec3 position, float near) const {
    if (!listener_) return 1;
    float distance = glm::length(position - listener_->position());
    // The divisor never drops below near: with near at 30, a distance of 20 gives 1 and a distance
    // of 60 gives 0.5.
    return near / std::max(near, distance);
}

void SceneAudio::PlayAt(std::string_view clipName, AudioGroup group, Vec3 position, float volume, float near) const {
    Audio::Play(clipName, group, volume * Attenuation(position, near));
}

void SceneAudio::PlayAt(int clipId, AudioGroup group, Vec3 position, float volume, float near) const {
    Audio::mixer().Play(clipId, group, volume * Attenuation(position, near));
}

void SceneAudio::AfterUpdate(const Time& time) { Audio::mixer().Flush(time.unscaledDeltaTime); }

void SceneAudio::ApplicationPause(bool paused) { Audio::mixer().SetPaused(paused); }

}  // namespace engine
