#pragma once
// Owner of the tuning asset and of the level's bounds: builds the asset's lookups at set-up,
// starts the saved level, pauses the game clock, tears a level down and grants rewards.
#include <functional>

#include "data/Card.h"
#include "data/Constants.h"
#include "core/Singleton.h"

class GameManager : public Internal::Core::Singleton<GameManager> {
public:
    Internal::Game::Constants* Constants = nullptr;  // the single tuning asset (scene-set)
    bool SKIP_ONBOARDING = true;                      // while true every onboarding step counts as done

    // The tuning asset; a scene wired without one is a fault reported to the caller.
    Internal::Game::Constants& constants() const;

    // Game time scale 0 while paused, else 1.
    void SetPaused(bool paused);
    // Tears the running level down: hand and placement, units, enemy waves, bullets in flight, in that order.
    void Deconstruct();
    // Appends a record of card to the saved deck, then shows the reward screen with OnGet.
    void RewardPlayer(const Card& card, std::function<void()> OnGet);

protected:
    void Awake() override;
    void Start() override;
};
