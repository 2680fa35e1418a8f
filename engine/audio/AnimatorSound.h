#pragma once
// Sounds attached to an animator's states: when a named state begins, its clip plays from
// where the animator's object stands. One per animator: it takes the animator's
// onStateStarted.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioGroup.h"

namespace engine {

class Animator;

class AnimatorSound : public Component {
public:
    float volume = 1;         // 0..1
    float nearDistance = 30;  // world units within which it is heard at full volume

    // The clip (by name in the mixer) that sounds when `state` begins; the clip must be loaded.
    void Attach(Animator& animator, std::string state, std::string_view clipName);

private:
    struct StateClip {
        std::string state;
        int clip;
    };
    void OnState(std::string_view state) const;
    std::vector<StateClip> clips_;
};

}  // namespace engine
