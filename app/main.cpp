// deckfront: the game's program. Parses the command line, builds the scene and steps it:
// in a window with the wall clock, or headless in fixed steps of 1/60 s.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Options.h"
#include "SceneSetup.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/backend/Backend.h"
#include "engine/render/QuadBatch.h"

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;  // seconds

std::uint64_t ClockSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    std::optional<Options> parsed = ParseOptions(std::vector<std::string>(argv + 1, argv + argc),
                                                 std::getenv("DECKFRONT_SAVE_DIR"), error);
    if (!parsed) {
        std::fprintf(stderr, "deckfront: %s\n", error.c_str());
        return 2;
    }
    if (parsed->assetsDir.empty()) parsed->assetsDir = DefaultAssetsDir(argv[0]);
    const Options& options = *parsed;
    if (options.help) {
        std::fputs(HelpText().c_str(), stdout);
        return EXIT_SUCCESS;
    }

    std::uint64_t seed = options.seed ? *options.seed : ClockSeed();
    engine::Random::Seed(seed);
    engine::Log::Info("seed " + std::to_string(seed));

    // A headless run only needs a context for its screenshot, and never a display for it.
    std::unique_ptr<engine::Backend> backend;
    if (!options.headless || !options.screenshotPath.empty()) {
        if (options.headless) setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::WindowOptions w;
        w.width = options.width;
        w.height = options.height;
        w.hidden = options.headless;
        backend = engine::Backend::Open(w, error);
        if (!backend) {
            engine::Log::Error("deckfront: " + error + (options.headless ? "" : " (try --headless)"));
            return EXIT_FAILURE;
        }
    }

    engine::Scene scene;
    BuildScene(scene, options);

    const double limit = options.seconds ? *options.seconds : options.headless ? kDefaultHeadlessSeconds : 0;
    bool shotDue = !options.screenshotPath.empty();
    scene.onRender = [&] {
        bool shoot = shotDue && scene.time.unscaledTime + 1e-6 >= options.screenshotAt;
        if (shoot) {
            backend->RequestScreenshot(options.screenshotPath);
            shotDue = false;
        }
        if (backend && (!options.headless || shoot)) backend->Present(scene);
        else engine::QuadQueue::Clear();
    };

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    while (limit <= 0 || scene.time.unscaledTime < limit) {
        if (options.headless) {
            scene.input.BeginFrame();
            scene.Step(kHeadlessStep);
            continue;
        }
        if (!backend->PollEvents(scene)) break;
        Clock::time_point now = Clock::now();
        if (backend->paused()) {  // in the background: no game time passes
            last = now;
            continue;
        }
        float delta = std::chrono::duration<float>(now - last).count();
        last = now;
        scene.Step(delta);
        // Without vertical sync (virtual displays) hold the target frame rate by sleeping.
        if (scene.time.targetFrameRate > 0)
            std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(1.0 / scene.time.targetFrameRate)));
    }
    if (backend) backend->PauseForExit(scene);
    else scene.ApplicationPause(true);
    if (shotDue) engine::Log::Error("deckfront: the run ended before the screenshot at " +
                                    std::to_string(options.screenshotAt) + " s");
    return shotDue ? EXIT_FAILURE : EXIT_SUCCESS;
}
