#pragma once
// A sound that belongs to an object of the scene, heard from where the object stands. A
// template gives its objects their sounds with it; pooled copies that play on enable sound
// each time they are spawned.
#include <string>

#include "engine/Component.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;                 // name of the clip in the mixer
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;                 // 0..1
    float nearDistance = 30;          // world units within which it is heard at full volume
    bool playOnEnable = false;

    void Play() const;

protected:
    void OnEnable() override;
};

}  // namespace engine
