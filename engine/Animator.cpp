/*
 * Steps up to two playing states, the current one and the one fading out, and reports them to the
 * model. Play and CrossFade look a state up by name and copy what a step needs into a Running
 * record; Advance then works on these records alone. Because they are copies, a change to a state
 * or to its speed parameter must be written to them too. Awake has to run before Update, which
 * reads the clock kept there.
 */
#include "engine/Animator.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

void Animator::AddState(std::string name, float lengthSeconds, bool loop, std::string_view speedParameter) {
    int speedFloat = speedParameter.empty() ? -1 : FloatId(speedParameter);
    // The length is kept above zero because AdvancePlayback divides by it. A speed parameter that
    // FloatId has just made is 0, so its state stands still until the float is set.
    State state{std::move(name), std::max(lengthSeconds, 1e-4f), loop, speedFloat};
    // Replacing in place keeps the index that callers and the running records hold.
    if (int i = Find(state.name); i >= 0) states_[static_cast<std::size_t>(i)] = std::move(state);
    else states_.push_back(std::move(state));
    // A state added again while it plays plays on with its new length and loop.
    for (Running* r : {&current_, &previous_})
        if (r->playback.state >= 0) *r = RunningFrom(r->playback.state, r->playback.normalizedTime);
}

Animator::Running Animator::RunningFrom(int state, float normalizedTime) const {
    const State& s = states_[static_cast<std::size_t>(state)];
    float rate = s.speedFloat < 0 ? 1.0f : floats_[static_cast<std::size_t>(s.speedFloat)].second;
    return {{state, normalizedTime}, s.length, rate, s.speedFloat, s.loop};
}

int Animator::Find(std::string_view name) const {
    for (std::size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::SetFloat(std::string_view name, float value) { SetFloat(FloatId(name), value); }

// Entries are only appended, so an id stays valid even when the vector reallocates.
int Animator::FloatId(std::string_view name) {
    for (std::size_t i = 0; i < floats_.size(); ++i)
        if (floats_[i].first == name) return static_cast<int>(i);
    floats_.emplace_back(std::string(name), 0.0f);
    return static_cast<int>(floats_.size() - 1);
}

float Animator::GetFloat(std::string_view name) const {
    for (const auto& [key, v] : floats_)
        if (key == name) return v;
    return 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int index = Find(state);
    if (index < 0) {
        Log::Error("Animator on \"" + gameObject().name + "\": no state \"" + std::string(state) + "\"");
        return;
    }
    current_ = RunningFrom(index, normalizedTime);
    previous_ = {};
    fadeDuration_ = fadeElapsed_ = 0;
    // Called last, so the callback already sees the new state as current.
    if (onStateStarted) onStateStarted(state);
}

void Animator::CrossFade(std::string_view state, float durationSeconds, float normalizedTimeOffset) {
    // Keeps fadeDuration_ above zero whenever previous_ is set, which transitionWeight relies on
    // for its division.
    if (durationSeconds <= 0 || current_.playback.state < 0) {
        Play(state, normalizedTimeOffset);
        return;
    }
    int index = Find(state);
    if (index < 0) {
        Play(state);  // reports the unknown state
        return;
    }
    // Only two states are kept: a fade from B to C started during one from A to B drops A at once.
    previous_ = current_;
    current_ = RunningFrom(index, normalizedTimeOffset);
    fadeDuration_ = durationSeconds;
    fadeElapsed_ = 0;
    if (onStateStarted) onStateStarted(state);
}

void Animator::CrossFadeNormalized(std::string_view state, float normalizedDuration, float normalizedTimeOffset) {
    // A quarter of a 2 s state gives a 0.5 s fade; with nothing playing the duration is 0 and
    // CrossFade falls back to Play.
    float length = current_.playback.state >= 0 ? current_.length : 0;
    CrossFade(state, normalizedDuration * length, normalizedTimeOffset);
}

std::string_view Animator::currentState() const {
    const int state = current_.playback.state;
    return state >= 0 ? std::string_view(states_[static_cast<std::size_t>(state)].name) : std::string_view();
}

std::string_view Animator::previousState() const {
    const int state = previous_.playback.state;
    return state >= 0 ? std::string_view(states_[static_cast<std::size_t>(state)].name) : std::string_view();
}

float Animator::transitionWeight() const {
    if (previous_.playback.state < 0) return 1;
    return std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f);
}

void Animator::AdvancePlayback(Running& running, float dt) {
    float& t = running.playback.normalizedTime;
    // At rate 2 and length 0.5 s, a dt of 0.02 adds 0.08 of a pass.
    t += dt * running.rate / running.length;
    if (!running.loop) t = std::min(t, 1.0f);
}

void Animator::Advance(float dt) {
    // The speed scales the fade as well as the states, so at speed 0 a cross-fade stands still
    // too.
    dt *= speed;
    if (current_.playback.state >= 0) AdvancePlayback(current_, dt);
    if (previous_.playback.state >= 0) {
        AdvancePlayback(previous_, dt);
        fadeElapsed_ += dt;
        // Cleared before onPose, so the pose of the last fade frame already gets weight 1 and no
        // previous state.
        if (fadeElapsed_ >= fadeDuration_) {
            previous_ = {};
            fadeDuration_ = fadeElapsed_ = 0;
        }
    }
    if (onPose) onPose(*this);
}

void Animator::Awake() { clock_ = &scene().time; }

void Animator::Update() { Advance(clock_->deltaTime); }

}  // namespace engine
