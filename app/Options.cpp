#include "Options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace {

bool ParseDouble(const std::string& text, double& out) {
    const char* begin = text.c_str();
    char* end = nullptr;
    out = std::strtod(begin, &end);
    return !text.empty() && end == begin + text.size() && std::isfinite(out);
}

template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

std::string HelpText() {
    return "usage: deckfront [options]\n"
           "  --help               show this text\n"
           "  --headless           run without a window, in fixed steps of 1/60 s\n"
           "                       (stops after --seconds or --levels, else after 10 s)\n"
           "  --autoplay           a bot plays the player's cards, takes the rewards and buys upgrades\n"
           "  --levels N           stop after N levels were played, won or lost\n"
           "  --seconds S          stop after S seconds of real time since start\n"
           "  --seed X             seed of the random generator (default: from the clock)\n"
           "  --save-dir D         where the save lives (default: $DECKFRONT_SAVE_DIR, or the user's data folder)\n"
           "  --reset-save         wipe the saved progress first\n"
           "  --no-ads             no advertisements: no banner, no interstitial between levels,\n"
           "                       no coins for watching an ad\n"
           "  --assets DIR         the authored data (default: assets/ next to the program or of the source)\n"
           "  --screenshot FILE    write the frame at --at seconds of real time to FILE as PNG\n"
           "  --at SECONDS         when to take the screenshot (default 0: the first frame)\n"
           "  --width W --height H window size in points (default 540 x 960)\n"
           "  --skip-tutorial      start a fresh save without the guided first battle\n"
           "  --scene NAME         start in that scene instead of the battle (Training: the joystick yard)\n"
           "  --training           with --autoplay: the bot presses TRAINING on the menu once, runs the\n"
           "                       yard to the flag and takes the win window's button back to the battle\n"
           "  --show-touches       draw the pointing hand at the pointer, tapping with every touch\n"
           "  --balance            let the bot play every level --runs times from a fresh save with the\n"
           "                       deck and upgrades a player would have by then; print win rates and\n"
           "                       durations per level (--levels N: only the first N levels)\n"
           "  --runs N             runs per level of --balance (default 5)\n"
           "At the end every level played prints one line: level, outcome, seconds, soldiers placed, coins.\n";
}

std::optional<Options> ParseOptions(const std::vector<std::string>& args, const char* environmentSaveDir,
                                    std::string& error) {
    Options o;
    if (environmentSaveDir) o.saveDir = environmentSaveDir;
    bool atGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            if (out.empty()) {
                error = a + " needs a value, not an empty one";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--reset-save") {
            o.resetSave = true;
        } else if (a == "--skip-tutorial") {
            o.skipTutorial = true;
        } else if (a == "--scene") {
            if (!value(o.scene)) return std::nullopt;
        } else if (a == "--training") {
            o.training = true;
        } else if (a == "--show-touches") {
            o.showTouches = true;
        } else if (a == "--no-ads") {
            o.noAds = true;
        } else if (a == "--balance") {
            o.balance = true;
        } else if (a == "--levels" || a == "--runs") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, n) || n < 1) {
                error = a + " wants a whole number of at least 1, not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--levels") o.levels = n;
            else o.balanceRuns = n;
        } else if (a == "--seconds") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, s) || s <= 0) {
                error = "--seconds wants a positive number of seconds, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seconds = s;
        } else if (a == "--seed") {
            std::uint64_t s = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, s)) {
                error = "--seed wants a whole number from 0 to 18446744073709551615, not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = s;
        } else if (a == "--save-dir") {
            if (!value(o.saveDir)) return std::nullopt;
        } else if (a == "--assets") {
            if (!value(o.assetsDir)) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!value(o.screenshotPath)) return std::nullopt;
        } else if (a == "--at") {
            if (!value(v)) return std::nullopt;
            if (!ParseDouble(v, o.screenshotAt) || o.screenshotAt < 0) {
                error = "--at wants seconds of real time, 0 or more, not \"" + v + "\"";
                return std::nullopt;
            }
            atGiven = true;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, n) || n < 16 || n > 16384) {
                error = a + " wants a size in points from 16 to 16384, not \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--width" ? o.width : o.height) = n;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    if (o.balance && !o.screenshotPath.empty()) {
        error = "--balance takes no screenshot";
        return std::nullopt;
    }
    if (atGiven && o.screenshotPath.empty()) {
        error = "--at needs --screenshot FILE";
        return std::nullopt;
    }
    return o;
}

std::string DefaultAssetsDir(const std::string& programPath) {
    std::error_code ec;
    std::filesystem::path beside = std::filesystem::path(programPath).parent_path() / "assets";
    if (std::filesystem::is_directory(beside, ec)) return beside.string();
    return DECKFRONT_SOURCE_ASSETS;
}
