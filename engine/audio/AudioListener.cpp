/*
 * Registers the object's transform as the scene's listener while enabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/Scene.h"
#include "engine/audio/SceneAudio.h"

namespace engine {

void AudioListener::OnEnable() { scene().audio().SetListener(&transform()); }

void AudioListener::OnDisable() {
    // A listener enabled later stays in place.
    if (scene().audio().listener() == &transform()) scene().audio().SetListener(nullptr);
}

}  // namespace engine
