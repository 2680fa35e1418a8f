// deckfront: the game's program. Parses the command line, loads the authored data, builds the
// battle and plays it: in a window on the wall clock, or headless in fixed steps of 1/60 s,
// by a person or by the bot. At the end it prints one line per level played.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AuthoredData.h"
#include "BalanceReport.h"
#include "GameRun.h"
#include "Options.h"
#include "SaveLock.h"
#include "SceneSetup.h"
#include "SoundSetup.h"
#include "StateHash.h"
#include "StopSignal.h"
#include "WindowPrefs.h"
#include "data/AssetError.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/backend/Backend.h"
#include "engine/prefs/Prefs.h"

namespace {

// The window could not be opened; scripts/play lets the bot play headless instead.
constexpr int kNoWindow = 3;

std::string JoinedLevelScenes() {
    std::string names;
    for (const std::string& name : LevelSceneNames()) names += (names.empty() ? "" : ", ") + name;
    return names;
}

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
    if (parsed->assetsDir.empty()) parsed->assetsDir = DefaultAssetsDir(ProgramPath(argv[0]));
    const Options& options = *parsed;
    if (options.help || options.version) {
        std::fputs((options.help ? HelpText() : VersionText()).c_str(), stdout);
        return EXIT_SUCCESS;
    }

    if (!options.scene.empty() && !IsSceneName(options.scene)) {
        std::fprintf(stderr, "deckfront: --scene wants one of %s, %s, not \"%s\"\n", kSplashScene, JoinedLevelScenes().c_str(),
                     options.scene.c_str());
        return 2;
    }

    std::unique_ptr<AuthoredData> data;
    try {
        data = AuthoredData::Load(options.assetsDir);
    } catch (const AssetError& e) {
        for (const std::string& line : e.lines()) std::fprintf(stderr, "deckfront: %s\n", line.c_str());
        std::fprintf(stderr, "deckfront: the game cannot start with the data in %s\n", options.assetsDir.c_str());
        return EXIT_FAILURE;
    }

    std::uint64_t seed = options.seed ? *options.seed : ClockSeed();
    if (options.balance) {
        BalanceReport::Settings balance{.runs = options.balanceRuns, .levels = options.levels, .seed = seed, .jobs = options.jobs};
        std::fputs(BalanceReport::Run(*data, balance).c_str(), stdout);
        return EXIT_SUCCESS;
    }

    if (!options.saveDir.empty()) engine::Prefs::SetDirectory(options.saveDir);
    std::unique_ptr<SaveLock> lock = SaveLock::Take(engine::Prefs::Directory(), error);
    if (!lock) {
        std::fprintf(stderr, "deckfront: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    // A game that could never be saved is not started; the store has said why, in one line.
    if (!engine::Prefs::Store().isOpen()) return EXIT_FAILURE;
    StopSignal::Install();
    if (options.resetSave && !engine::Prefs::DeleteAll()) {
        std::fprintf(stderr, "deckfront: the saved progress in %s cannot be wiped\n", engine::Prefs::FilePath().c_str());
        return EXIT_FAILURE;
    }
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
        w.needsScreen = !options.headless && !std::getenv("SDL_VIDEODRIVER");
        if (!options.headless) WindowPrefs::Restore(w, options.sizeGiven);
        backend = engine::Backend::Open(w, error);
        if (!backend) {
            engine::Log::Error("deckfront: " + error + (options.headless ? "" : " (try --headless)"));
            return options.headless ? EXIT_FAILURE : kNoWindow;
        }
    }

    std::unique_ptr<engine::AudioDevice> sound = OpenSound(options);
    GameRun run(options, *data, backend.get());
    run.Play();
    run.Finish();
    if (backend && !options.headless) WindowPrefs::Store(backend->window());
    for (const LevelRecord& record : run.levels().Records()) std::printf("%s\n", FormatLevelRecord(record).c_str());
    std::printf("state %s\n", FormatHash(BattleStateHash(run.scene(), run.levels().Records())).c_str());
    if (run.screenshotPending()) {
        engine::Log::Error("deckfront: the run ended before the screenshot at " + std::to_string(options.screenshotAt) + " s");
        return EXIT_FAILURE;
    }
    if (int signal = StopSignal::Received()) return 128 + signal;  // saved and summed up, but cut short
    if (!options.screenshotPath.empty() && run.screenshotFailed()) {
        engine::Log::Error("deckfront: the screenshot " + options.screenshotPath + " could not be written");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
