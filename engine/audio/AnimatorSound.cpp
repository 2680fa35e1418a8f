/*
 * Links animation states to sounds. Attach resolves a clip name to its mixer id and hooks the
 * animator's callback; from then on each state start runs through OnState, which plays the
 * matching clips from the object's current position.
 */
#include "engine/audio/AnimatorSound.h"

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SceneAudio.h"

namespace engine {

void AnimatorSound::Attach(Animator& animator, std::string state, std::string_view clipName) {
    int id = Audio::mixer().ClipId(clipName);
    if (id < 0) Log::Error("AnimatorSound on \"" + gameObject().name + "\": no sound named " + std::string(clipName));
    clips_.push_back({std::move(state), id});
    // The callback captures this component, so further Attach calls on the same animator only add
    // to clips_.
    animator.onStateStarted = [this](std::string_view started) { OnState(started); };
}

void AnimatorSound::OnState(std::string_view state) const {
    if (!isActiveAndEnabled()) return;
    // No break: a state attached twice plays both clips.
    for (const StateClip& c : clips_)
        if (c.state == state) scene().audio().PlayAt(c.clip, AudioGroup::Effects, transform().position(), volume, nearDistance);
}

}  // namespace engine
