#include "GameRun.h"

#include <chrono>
#include <thread>

#include "AdsSetup.h"
#include "SceneSetup.h"
#include "StopSignal.h"
#include "engine/Log.h"
#include "engine/SceneLibrary.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/render/QuadBatch.h"

GameRun::GameRun(const Options& options, GameAssets& assets, engine::Backend* backend, Autoplay::Settings bot)
    : options_(options), backend_(backend), scene_(std::make_unique<engine::Scene>()) {
    if (!backend_) {
        // No window keeps the size current: lay the UI out for the window that would be.
        engine::Screen::width = options.width;
        engine::Screen::height = options.height;
    }
    if (!options.scene.empty()) training_.emplace(options.autoplay, std::make_shared<framework::IntValue>());
    if (!options.scene.empty() && !engine::SceneLibrary::Has(options.scene))
        engine::Log::Error("deckfront: there is no scene named \"" + options.scene + "\"; the battle starts");
    if (engine::SceneLibrary::Has(options.scene)) {
        engine::SceneLibrary::Get(options.scene)(*scene_);
    } else {
        // Headless without the bot nobody could follow the guided battle: it would hold the clock forever.
        const bool nobodyPlays = options.headless && !options.autoplay;
        BuildScene(*scene_, assets, {.skip = options.skipTutorial || nobodyPlays, .showTouches = options.showTouches});
        AdsSetup::Build(*scene_, options);
        if (options.autoplay) bot_.emplace(bot);
    }
    limit_ = options.seconds ? *options.seconds : (options.headless && !options.levels) ? kDefaultHeadlessSeconds : 0;
    shotDue_ = !options.screenshotPath.empty();
    scene_->onRender = [this] {
        const bool shoot = shotDue_ && backend_ && scene_->time.unscaledTime + 1e-6 >= options_.screenshotAt;
        if (shoot) {
            backend_->RequestScreenshot(options_.screenshotPath);
            shotDue_ = false;
        }
        if (backend_ && (!options_.headless || shoot)) backend_->Present(*scene_);
        else engine::QuadQueue::Clear();
    };
}

GameRun::~GameRun() {
    Finish();
    scene_.reset();
}

bool GameRun::screenshotFailed() const { return backend_ && backend_->failedScreenshots() > 0; }

bool GameRun::stuck() const {
    std::optional<double> seconds = levels_.CurrentSeconds(*scene_);
    return bot_ && seconds && *seconds > kLevelTimeLimit;
}

bool GameRun::Done() const {
    if (closed_ || StopSignal::Received()) return true;
    if (limit_ > 0 && scene_->time.unscaledTime >= limit_) return true;
    if (options_.levels && levels_.endedCount() >= *options_.levels) return true;
    return stuck();
}

void GameRun::Step(float delta) {
    if (bot_) bot_->BeforeFrame(*scene_);
    if (training_) training_->BeforeFrame(*scene_);
    scene_->Step(delta);
    levels_.Observe(*scene_);
}

void GameRun::Play(const std::function<bool()>& stopWhen) {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (!Done() && !(stopWhen && stopWhen())) {
        if (options_.headless) {
            scene_->input.BeginFrame();
            Step(kHeadlessStep);
            continue;
        }
        if (!backend_->PollEvents(*scene_)) {
            closed_ = true;
            break;
        }
        Clock::time_point now = Clock::now();
        if (backend_->paused()) {  // in the background: no game time passes
            last = now;
            continue;
        }
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        Step(delta);
        // Without vertical sync (virtual displays) hold the target frame rate by sleeping.
        if (scene_->time.targetFrameRate > 0)
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(1.0 / scene_->time.targetFrameRate)));
    }
    if (stuck()) engine::Log::Error("deckfront: the level has not ended after " + std::to_string(static_cast<int>(kLevelTimeLimit)) +
                                    " s of play; the run stops");
}

void GameRun::Finish() {
    if (finished_) return;
    finished_ = true;
    if (backend_) backend_->PauseForExit(*scene_);
    else scene_->ApplicationPause(true);
}
