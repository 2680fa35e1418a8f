#pragma once
// The guided first battle, run once per save through the onboarding step TEMP_STEP. It waits
// until play has really begun (a level playing, its hand dealt, the game clock running and no
// screen open), then, on the first level, holds the game clock and highlights the first card.
// The press on it ends that step and, let through to the card, starts its drag; in the same
// gesture a drop point on the player's half of the field is marked with the 3D highlighter in
// manual mode: the dimmed hand and the ground take input, and the first placement ends the
// step and lets the clock run, so the waves start. After the first won
// level, once its reward is taken and before the next level is dealt, it holds the clock again
// and points at the upgrade button until the upgrade screen opens (the step is then complete
// and saved at once); the next level is dealt when that screen closes, so what was bought is in
// its hand. A save already past the first level gets the upgrade step at once, in play.
// The battle code knows nothing of it: it only watches the managers and the screens.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class TutorialDriver : public engine::Component {
public:
    static constexpr float kBlackoutDelay = 0.3f;   // seconds of real time before the first dimming
    static constexpr float kDropAhead = 8.0f;       // world units from the player's base towards the enemy: the hand pointing there stays clear of the base
    static constexpr float kMarkerSize = 1.4f;      // world units across
    static constexpr float kFadeDuration = 0.5f;    // seconds of real time of the upgrade highlight's fade in
    static inline const char* kCardText = "Drag a card onto the field";
    static inline const char* kDropText = "Drop it here";
    static inline const char* kUpgradeText = "Spend coins on upgrades";

    enum class Step { WaitingForPlay, Card, Drop, WaitingForWin, Reward, Upgrade, Shopping, Done };

    // Set where the battle runs under a menu: play has begun only once it answers true too.
    std::function<bool()> playAllowed;

    Step step() const { return step_; }
    // The drop point's marker while the drop step runs.
    engine::GameObject* marker() const { return marker_.get(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    bool PlayRunning() const;
    void BeginCard();
    void BeginDrop();
    void EndDrop();
    void HoldReward();
    void BeginUpgrade();
    void Finish();
    void HoldClock(bool hold);

    Step step_ = Step::WaitingForPlay;
    engine::Weak<engine::GameObject> marker_;
    int handBefore_ = 0;  // soldiers left in the hand when the drop step began
    int levelAtStart_ = 0;
    std::function<void()> deal_;  // the reward's own continuation: deals the next level
};
