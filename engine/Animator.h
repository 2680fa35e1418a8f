#pragma once
// Plays named states of a model on scaled game time, with cross-fades between them and named
// float parameters. It computes no skeleton: the model poses itself from what the animator reports
// (the current state, its normalized time, the state fading out and the blend weight), either by
// reading it each frame or in onPose, called after every advance. Code that runs every frame
// reaches states and floats by index (StateIndex, FloatId), never by comparing names.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Time.h"

namespace engine {

class Animator final : public Component {
public:
    struct StatePlayback {
        int state = -1;           // index into the animator's states, -1 for none
        float normalizedTime = 0;  // 0 at the start, 1 at the end of one pass; keeps rising while it loops
    };

private:
    // A playing state with what its step needs copied from the state and its speed parameter, so
    // that a frame reads the animator alone: a battle steps one per soldier.
    struct Running {
        StatePlayback playback;
        float length = 1;     // seconds per pass
        float rate = 1;       // the speed parameter's value, 1 without one
        int speedFloat = -1;  // FloatId of the speed parameter, -1 for none
        bool loop = true;
    };
    // First in the object, next to what the scene reads: the whole of a frame's step.
    Running current_;
    Running previous_;
    float fadeDuration_ = 0;  // seconds
    float fadeElapsed_ = 0;   // seconds
    const Time* clock_ = nullptr;  // the scene's, kept from Awake

public:

    // A state that lasts lengthSeconds per pass. A looping state runs on; one that does not holds
    // its last frame. A named speed parameter multiplies its playback rate.
    void AddState(std::string name, float lengthSeconds, bool loop = true, std::string_view speedParameter = {});
    bool HasState(std::string_view name) const { return Find(name) >= 0; }
    // The index of a state, -1 when there is none; it stays the same when the state is added again.
    int StateIndex(std::string_view name) const { return Find(name); }
    int stateCount() const { return static_cast<int>(states_.size()); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;  // 0 when never set
    // The id of a float, made (at 0) when new; valid for the animator's life.
    int FloatId(std::string_view name);
    void SetFloat(int id, float value) {
        floats_[static_cast<std::size_t>(id)].second = value;
        if (id == current_.speedFloat) current_.rate = value;
        if (id == previous_.speedFloat) previous_.rate = value;
    }
    float GetFloat(int id) const { return id == current_.speedFloat ? current_.rate : floats_[static_cast<std::size_t>(id)].second; }

    // Switches at once, from normalizedTime of the new state. An unknown state is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    // Blends from the playing state into this one over durationSeconds of scaled time; the new
    // state starts at normalizedTimeOffset. Fading into the playing state restarts it.
    void CrossFade(std::string_view state, float durationSeconds, float normalizedTimeOffset = 0);
    // The same with the duration given as a fraction of the playing state's length.
    void CrossFadeNormalized(std::string_view state, float normalizedDuration, float normalizedTimeOffset = 0);

    std::string_view currentState() const;   // empty before the first Play or CrossFade
    int currentStateIndex() const { return current_.playback.state; }  // -1 before the first Play or CrossFade
    float normalizedTime() const { return current_.playback.normalizedTime; }
    bool IsInState(std::string_view name) const { return currentState() == name; }
    bool isInTransition() const { return previous_.playback.state >= 0; }
    std::string_view previousState() const;  // the state fading out, empty when none
    int previousStateIndex() const { return previous_.playback.state; }  // -1 when none
    float previousNormalizedTime() const { return previous_.playback.normalizedTime; }
    // Weight of the current state in a running cross-fade, 0 to 1; 1 when none runs.
    float transitionWeight() const;

    float speed = 1;  // playback rate of every state
    std::function<void(const Animator&)> onPose;
    // A state began (Play, or the start of a cross-fade into it): where a state's sound is attached.
    std::function<void(std::string_view state)> onStateStarted;

    // Moves every playing state on by dt scaled seconds; Update does this each frame.
    void Advance(float dt);

protected:
    void Awake() override;
    void Update() override;

private:
    struct State {
        std::string name;
        float length;  // seconds per pass
        bool loop;
        int speedFloat;  // FloatId of the speed parameter, -1 for none
    };
    int Find(std::string_view name) const;
    Running RunningFrom(int state, float normalizedTime) const;
    static void AdvancePlayback(Running& running, float dt);

    std::vector<State> states_;
    std::vector<std::pair<std::string, float>> floats_;
};

}  // namespace engine
