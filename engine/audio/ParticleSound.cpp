/*
 * Looks up the clip's id once, then queues the clip from the particle system's emit callback, and
 * only while this component is active and enabled.
 */
#include "engine/audio/ParticleSound.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SceneAudio.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void ParticleSound::Attach(ParticleSystem& system, std::string_view clipName) {
    clip_ = Audio::mixer().ClipId(clipName);
    if (clip_ < 0) Log::Error("ParticleSound on \"" + gameObject().name + "\": no sound named " + std::string(clipName));
    // The callback captures this, so the component has to outlive every emit of the system.
    system.onEmit = [this](const ParticleSystem& emitter, int) {
        if (isActiveAndEnabled())
            scene().audio().PlayAt(clip_, AudioGroup::Effects, emitter.transform().position(), volume, nearDistance);
    };
}

}  // namespace engine
