#pragma once
// One run of the program: the battle scene on the loaded assets, stepped frame by frame (in a
// window on the wall clock, or headless at a fixed step), with the bot when asked, a record per
// level played, the screenshot, and the end conditions of the options: --seconds, --levels, the
// window closing, or a level the bot cannot finish in kLevelTimeLimit.
#include <functional>
#include <memory>
#include <optional>

#include "Autoplay.h"
#include "LevelTracker.h"
#include "Options.h"
#include "SceneSetup.h"
#include "StartupTimes.h"
#include "TrainingSetup.h"
#include "engine/Scene.h"
#include "engine/SceneHost.h"

namespace engine {
class Backend;
}
struct AuthoredData;

class GameRun {
public:
    static constexpr float kHeadlessStep = 1.0f / 60.0f;  // seconds
    // Scaled seconds after which a level the bot plays counts as stuck and the run ends: once
    // every soldier has fallen and the schedule is spent, nothing moves any more.
    static constexpr double kLevelTimeLimit = 900;

    // backend may be null: nothing is drawn. The run starts at the splash (or options.scene,
    // which must be a registered scene), which loads the battle; its first frame there starts
    // the saved level. The data must outlive the run.
    GameRun(const Options& options, AuthoredData& data, engine::Backend* backend, Autoplay::Settings bot = {});
    ~GameRun();
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Steps until an end condition holds, or stopWhen answers true after a frame.
    void Play(const std::function<bool()>& stopWhen = nullptr);
    // The application pauses, which writes the save. Called once, at the end.
    void Finish();

    engine::Scene& scene() const { return host_.scene(); }
    const LevelTracker& levels() const { return levels_; }
    const Autoplay* bot() const { return bot_ ? &*bot_ : nullptr; }
    const TrainingSetup& training() const { return training_; }
    // The player's coins in the record of the scene's save manager; 0 in a scene without one.
    int coins() const;
    bool screenshotPending() const { return shotDue_; }
    bool screenshotFailed() const;
    bool stuck() const;

private:
    // One frame after the frame's input began: the bot's gesture, the step, the records.
    void Step(float delta);
    bool Done() const;

    const Options& options_;
    engine::Backend* backend_;
    BattleExtras extras_;
    TrainingSetup training_;
    engine::SceneHost host_;
    std::optional<Autoplay> bot_;
    // Without the bot a headless run has nobody to tap: this one only passes the shell's screens.
    std::optional<Autoplay> pilot_;
    LevelTracker levels_;
    std::optional<StartupTimes> startup_;  // --time-to-menu
    double limit_ = 0;  // unscaled seconds; 0: none
    bool shotDue_ = false;
    bool closed_ = false;
    bool finished_ = false;
};
