/*
 * Builds a run around a scene host, steps it until an end condition holds and pauses the
 * application once at the end. The constructor installs the render hook and then loads the first
 * scene; Play alternates the Done check with one frame, in which the bot or pilot and the training
 * setup go first, then the host, then the level tracker. What the tracker sees feeds back into
 * Done through the count of ended levels and the stuck check.
 */
#include "GameRun.h"

#include <chrono>
#include <thread>

#include "AuthoredData.h"
#include "SceneSetup.h"
#include "battle/SaveManager.h"
#include "data/GameAssets.h"
#include "StopSignal.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/render/QuadBatch.h"
#include "shell/DefaultFrameRate.h"
#include "shell/PauseGameHelper.h"

GameRun::GameRun(const Options& options, AuthoredData& data, engine::Backend* backend, Autoplay::Settings bot)
    : options_(options), backend_(backend),
      // Headless without the bot nobody could follow the guided battle: it would hold the clock forever.
      extras_{.tutorial = {.skip = options.skipTutorial || (options.headless && !options.autoplay), .showTouches = options.showTouches},
              .ads = data.ads,
              .noAds = options.noAds},
      training_(options.autoplay, data.game->earnings) {
    if (!backend_) {
        // No window keeps the size current: lay the UI out for the window that would be.
        engine::Screen::width = options.width;
        engine::Screen::height = options.height;
    }
    RegisterScenes(*data.game, data.shell, extras_, training_);
    bot.visitTraining = bot.visitTraining || options.training;
    if (options.autoplay) bot_.emplace(bot);
    else if (options.headless) pilot_.emplace(Autoplay::Settings{false, false, false});
    // An explicit --seconds wins. A headless run with neither --seconds nor --levels gets the
    // default limit, so it ends by itself; in the other cases the limit is 0, which Done reads as
    // none.
    limit_ = options.seconds ? *options.seconds : (options.headless && !options.levels) ? kDefaultHeadlessSeconds : 0;
    shotDue_ = !options.screenshotPath.empty();
    if (options.timeToMenu) startup_.emplace();
    // Set before Load below, so that the first scene gets its render hook too.
    host_.onSceneCreated = [this](engine::Scene& scene) {
        scene.onRender = [this, &scene] {
            // The margin absorbs rounding in summed frame times: sixty steps of 1/60 s may add up
            // to a hair under 1.0, and a shot due at 1 s should still take that frame.
            const bool shoot = shotDue_ && backend_ && scene.time.unscaledTime + 1e-6 >= options_.screenshotAt;
            if (shoot) {
                backend_->RequestScreenshot(options_.screenshotPath);
                shotDue_ = false;
            }
            if (backend_ && (!options_.headless || shoot)) {
                backend_->Present(scene);
                if (startup_) startup_->AfterPresent(scene);
            } else {
                // A headless run presents only the frame of the screenshot; the quads queued by
                // the others are dropped here instead of piling up.
                engine::QuadQueue::Clear();
            }
        };
    };
    PauseGameHelper::ForceUnpauseGame();
    host_.Load(options.scene.empty() ? kSplashScene : options.scene);
    DefaultFrameRate::SetDefaultFrameRate();
}

GameRun::~GameRun() { Finish(); }

int GameRun::coins() const {
    const SaveManager* save = scene().FindObjectOfType<SaveManager>();
    return save ? save->saveData.coinCount : 0;
}

bool GameRun::screenshotFailed() const { return backend_ && backend_->failedScreenshots() > 0; }

// False without the bot, so a person may take any time over a level.
bool GameRun::stuck() const {
    std::optional<double> seconds = levels_.CurrentSeconds(scene());
    return bot_ && seconds && *seconds > kLevelTimeLimit;
}

bool GameRun::Done() const {
    if (closed_ || StopSignal::Received() || scene().quitRequested) return true;
    if (startup_ && startup_->settled()) return true;
    if (limit_ > 0 && scene().time.unscaledTime >= limit_) return true;
    if (options_.levels && levels_.endedCount() >= *options_.levels) return true;
    return stuck();
}

void GameRun::Step(float delta) {
    // Gestures go in before the host steps, so this frame already sees them; the tracker reads the
    // state the step left behind.
    if (bot_) bot_->BeforeFrame(scene());
    if (pilot_) pilot_->BeforeFrame(scene());
    training_.BeforeFrame(scene());
    host_.Step(delta);
    levels_.Observe(scene());
}

void GameRun::Play(const std::function<bool()>& stopWhen) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!Done() && !(stopWhen && stopWhen())) {
        if (options_.headless) {
            scene().input.BeginFrame();
            // The fixed step keeps game time independent of how fast the machine runs.
            Step(kHeadlessStep);
            continue;
        }
        if (!backend_->PollEvents(scene())) {
            closed_ = true;
            break;
        }
        Clock::time_point now = Clock::now();
        if (backend_->paused()) {  // in the background: no game time passes
            // Moving last along keeps the time spent in the background out of the first delta
            // after resuming.
            last = now;
            continue;
        }
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(delta);
        // Without vertical sync (virtual displays) hold the target frame rate by sleeping.
        if (scene().time.targetFrameRate > 0)
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(1.0 / scene().time.targetFrameRate)));
    }
    if (stuck()) engine::Log::Error("deckfront: the level has not ended after " + std::to_string(static_cast<int>(kLevelTimeLimit)) +
                                    " s of play; the run stops");
}

void GameRun::Finish() {
    // The destructor calls this as well, so a second call must do nothing.
    if (finished_) return;
    finished_ = true;
    if (backend_) backend_->PauseForExit(scene());
    else scene().ApplicationPause(true);
}
