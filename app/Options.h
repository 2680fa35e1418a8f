#pragma once
// The command line of deckfront. Parsing never exits: it returns the options or one error
// line, and the caller prints it and exits with code 2.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    bool autoplay = false;                 // the bot plays the player's side
    bool resetSave = false;                // wipe the preference store before the game starts
    bool skipTutorial = false;             // a fresh save starts without the guided first battle
    std::string scene;                     // start in this registered scene instead of the battle
    bool training = false;                 // the bot opens the training ground from the menu once
    bool showTouches = false;              // the tutorial's hand shows every touch (for recordings)
    bool noAds = false;                    // the ads manager's master switch off
    bool timeToMenu = false;               // print the start-up times in a window and stop at the settled menu
    bool balance = false;                  // print the balance report instead of playing
    int balanceRuns = 3;                   // bot attempts per level and bot of the balance report
    int jobs = 4;                          // balance attempts played side by side, in child processes
    std::optional<int> levels;             // stop after this many levels were played (won or lost)
    std::optional<double> seconds;         // game seconds (the scene's unscaled clock) until the run stops
    std::optional<std::uint64_t> seed;     // none: from the clock
    std::string saveDir;                   // --save-dir, else $DECKFRONT_SAVE_DIR, else empty (the default place)
    std::string assetsDir;                 // empty: the default assets folder
    std::string screenshotPath;            // empty: none
    double screenshotAt = 0;               // game seconds
    int width = 540;                       // window points
    int height = 960;
    bool sizeGiven = false;                // --width or --height given: the stored window size is not used
};

// A headless run without --seconds or --levels stops after this many game seconds.
inline constexpr double kDefaultHeadlessSeconds = 10;

// `args` excludes the program name. `environmentSaveDir` is $DECKFRONT_SAVE_DIR (null: unset).
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const char* environmentSaveDir,
                                    std::string& error);
std::string HelpText();
// One option as --help and the README's table describe it.
struct OptionHelp {
    const char* usage;  // "--levels N"
    const char* text;
};
const std::vector<OptionHelp>& OptionTable();
// "deckfront 1.0.0": the version the build and the package carry.
std::string VersionText();
// The running program's own file (argv0 when the system cannot tell).
std::string ProgramPath(const char* argv0);
// The authored data found from the program's place: assets/ beside it (a build tree), else
// share/games/deckfront/ of the prefix it is installed under, else the source tree's.
std::string DefaultAssetsDir(const std::string& programPath);
