#pragma once
// One more hint, once per save (the onboarding step PLACE_MORE): the first time the player's
// base is hit while the hand still holds soldiers, it holds the game clock and highlights the
// first card that has some, "Place more soldiers!". The press on that card ends the hint, lets
// the clock run and, let through to the card, starts its drag. It waits while any other
// tutorial overlay is up, a card is held or a screen is open.
#include <functional>

#include "engine/Component.h"

class PlaceMoreHint : public engine::Component {
public:
    static constexpr float kBlackoutDelay = 0.15f;  // seconds of real time before the dimming
    static inline const char* kText = "Place more soldiers!";

    // Set where the battle runs under a menu: play has begun only once it answers true too.
    std::function<bool()> playAllowed;

    // Shown in this scene.
    bool shown() const { return shown_; }

protected:
    void Update() override;

private:
    bool Due() const;
    void Show();

    bool shown_ = false;
    bool settled_ = false;  // shown, or done in an earlier run: nothing more to watch
};
