#pragma once
// The bot of --autoplay. It plays the player's side through the pointer, as a person would:
// every action is a mouse gesture fed into the scene's input before a frame, and the event
// system, the hand and placement read it exactly as they read a person's mouse.
// - Cards: drag one onto the field; or tap it, then tap the ground; or tap it, then hold and
//   paint a short line across the ground. A card left selected is tapped again to lower it.
// - Where: in front of its own base towards the enemy soldier nearest to that base or, with no
//   enemy about, a little ahead of the base; always on the walkable mesh in its own half, never
//   under the card area or other UI.
// - When: while the enemy soldiers outweigh its own in health, at most every kMinimumGap
//   seconds; with no enemy about, one soldier every kPushInterval seconds to push on. Two other
//   paces stand for other players (Settings): one card every few seconds, or the whole hand at
//   the first wave.
// - Tutorial: while an overlay is up, only its step: presses the highlighted card and, in the
//   same gesture, carries it onto the marked drop point once that shows; taps a highlighted
//   button; and waits while an overlay fades.
// - Rewards: taps GET once the reward screen has popped in; on the lose window, when asked,
//   the gift first, then RETRY.
// - Advertisements: a full-screen ad is closed with its close button as soon as it appears.
// - Upgrades: when a level starts and the coins pay for one, opens the upgrade screen with its
//   toggle, browses to the lowest-level card with the arrows, buys with the upgrade button
//   while the coins last, and closes the screen with the toggle.
// Its choices draw on the one shared random generator, so a seeded run replays exactly.
#include <deque>
#include <optional>

#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Scene;
class RectTransform;
}  // namespace engine
class LevelManager;

class Autoplay {
public:
    static constexpr float kMinimumGap = 0.45f;      // scaled seconds between two placements
    static constexpr float kPushInterval = 5.0f;     // scaled seconds between placements with no enemy about
    static constexpr float kOutweigh = 1.2f;         // place while enemy health > own health times this
    static constexpr float kScreenSettle = 0.5f;     // real seconds a screen gets to pop in before a tap

    struct Settings {
        bool placeCards = true;
        bool buyUpgrades = true;
        bool takeRewards = true;
        bool visitTraining = false;  // press the menu's TRAINING button once
        // Placement pace. placeEvery > 0: one card every placeEvery scaled seconds from the
        // level's start, whatever the field holds (a slow newcomer). wholeHand: from the first
        // enemy on, card after card until the hand is spent (a player who dumps it all).
        float placeEvery = 0;
        bool wholeHand = false;
        bool takeGift = false;  // on the lose window, take the gift before RETRY
    };

    Autoplay() = default;
    explicit Autoplay(Settings settings) : settings_(settings), trainingDue_(settings.visitTraining) {}

    // Call after the frame's input began and before the frame is stepped.
    void BeforeFrame(engine::Scene& scene);

    int drags() const { return drags_; }
    int taps() const { return taps_; }
    int paints() const { return paints_; }
    int upgradesBought() const { return upgrades_; }
    // Nothing is left to buy in this level's shop, and the upgrade screen is closed.
    bool doneShopping() const { return doneShopping_; }

private:
    struct PointerStep {
        engine::Vec2 position{0};
        bool down = false;
        bool up = false;
    };

    void Plan(engine::Scene& scene);
    // The shell's screens: taps the menu's touch area (or its TRAINING button once, when asked),
    // and the win and lose windows' buttons.
    // The shell's menu is up, or the scene under it is still loading.
    static bool MenuShowing(engine::Scene& scene);
    bool PlanShell(engine::Scene& scene);
    // Goes through a tutorial step the way a player does; false when none is up.
    bool PlanTutorial(engine::Scene& scene);
    // A press a hint let through to a card, still held once the hint is gone: carried onto the
    // ground like a drag.
    void PlanCarry(engine::Scene& scene);
    bool PlanCloseAd();
    bool PlanReward(engine::Scene& scene);
    bool PlanShop(engine::Scene& scene);
    bool PlanPlacement(engine::Scene& scene);
    std::optional<engine::Vec3> ChooseGround(engine::Scene& scene) const;
    std::optional<engine::Vec2> GroundScreenPoint(engine::Scene& scene, engine::Vec3 world) const;

    void Hover(engine::Vec2 at, int frames);
    void Tap(engine::Vec2 at);
    // Press and hold.
    void Press(engine::Vec2 at);
    // Press, glide kGlideFrames, let go.
    void Drag(engine::Vec2 from, engine::Vec2 to);
    // What a drag does after its press: glide with the button held, let go.
    void Carry(engine::Vec2 from, engine::Vec2 to);
    void Glide(engine::Vec2 from, engine::Vec2 to, int frames);  // the button stays as it is

    Settings settings_;
    std::deque<PointerStep> steps_;
    // Marks on the game clock of one battle scene; each scene has its own clock, so a new
    // battle starts them afresh.
    struct BattleMarks {
        float nextPlacement = 0;      // scaled time
        float lastPlacement = -1e9f;  // scaled time
        float lastLevelBegin = -1;    // the level start the shop was visited for
        float enemySeenIn = -1;       // the level start of the level an enemy soldier was seen in
    };
    engine::Weak<LevelManager> battle_;
    BattleMarks marks_;
    float screenSeenAt_ = -1;       // real time a screen was first seen open, or -1
    float shellSeenAt_ = -1;        // the same for the shell's menu and end-game windows
    bool held_ = false;  // the bot's own press is held
    bool trainingDue_ = false;
    bool giftTaken_ = false;        // the open lose window's gift was tapped
    bool shopDue_ = false;
    bool doneShopping_ = false;
    int cardTurn_ = 0;
    int drags_ = 0, taps_ = 0, paints_ = 0, upgrades_ = 0;
};
