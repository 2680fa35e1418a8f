/*
 * Plays the named clip from the object's position at the moment of the call, on request or on
 * enabling.
 */
#include "engine/audio/AudioSource.h"

#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/SceneAudio.h"

namespace engine {

void AudioSource::Play() const { scene().audio().PlayAt(clip, group, transform().position(), volume, nearDistance); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace engine
