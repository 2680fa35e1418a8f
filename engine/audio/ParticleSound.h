#pragma once
// A sound attached to a particle system's bursts: each Emit plays the clip from where the
// system stands at that moment. It takes the system's onEmit.
#include <string_view>

#include "engine/Component.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class ParticleSystem;

class ParticleSound : public Component {
public:
    float volume = 1;         // 0..1
    float nearDistance = 30;  // world units within which it is heard at full volume

    void Attach(ParticleSystem& system, std::string_view clipName);

private:
    int clip_ = -1;
};

}  // namespace engine
