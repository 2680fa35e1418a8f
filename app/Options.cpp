/*
 * Turns the command line into an Options value, or into one error sentence, and supplies the help
 * text, the version and the program's folders. ParseOptions walks the arguments once, checking
 * each value's form and range as it comes, and judges combinations of options only after the loop,
 * so their order on the command line does not matter. The help text is laid out from OptionTable,
 * while the parser has its own chain of names: a new option needs an entry in both.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

// The forms the whole-number options take too: no blanks, no sign, no hexadecimal.
bool ParseDouble(const std::string& text, double& out) {
    // from_chars ignores the locale, so the decimal separator is a point everywhere.
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text must be consumed, so "5s" fails. from_chars also accepts "inf" and "nan",
    // which isfinite turns away; a leading minus does parse, and the callers' range checks deal
    // with it.
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size() && std::isfinite(out);
}

// Used for int and for the 64-bit seed. "12x" fails because parsing stops before the end, "+5"
// because from_chars takes no plus, and a number too large for Int through ec. A minus parses for
// int but not for an unsigned type.
template <class Int>
bool ParseInt(const std::string& text, Int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && ptr == text.data() + text.size();
}

}  // namespace

// One entry per option, in the order --help lists them; the README's option table holds the
// same rows word for word (a test compares them).
const std::vector<OptionHelp>& OptionTable() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const std::vector<OptionHelp> table = {
        {"--help", "show this text"},
        {"--version", "print the version"},
        {"--headless", "no window; fixed steps of 1/60 s; stops after `--seconds` or `--levels`, else after 10 s"},
        {"--autoplay",
         "a bot plays the player's side through the same pointer input a person uses: it drags or taps cards onto the field, "
         "takes the reward and buys upgrades through the screens' buttons"},
        {"--levels N", "stop after N levels were played, won or lost"},
        {"--seconds S", "stop after S seconds of real time since start (the splash and the menu take the first 1.0 s of a headless run)"},
        {"--seed X", "seed of the one random generator; a headless run with a seed replays exactly"},
        {"--save-dir D",
         "where the save lives (default `$DECKFRONT_SAVE_DIR`, else `$XDG_DATA_HOME/deckfront`, else `~/.local/share/deckfront`); "
         "a folder that cannot hold a save stops the program, a read-only one is read and nothing is saved"},
        {"--reset-save", "wipe the saved progress first"},
        {"--skip-tutorial", "a fresh save starts without the guided first battle (headless runs without the bot always skip it)"},
        {"--scene NAME", "start in a registered scene (`Training`: the yard) instead of the splash; another name stops the program"},
        {"--training",
         "with `--autoplay`: the bot presses TRAINING once on the menu, runs the yard through its coins to the flag and takes NEXT "
         "back to the battle"},
        {"--show-touches", "the pointing hand follows the pointer and taps with every touch, for recording demonstrations"},
        {"--no-ads", "no advertisements: no banner on the menu, no interstitial between levels, no gift on the lose window, no \"x2 COINS\" on the reward screen"},
        {"--time-to-menu",
         "in a window: print the milliseconds from the program's start to its first frame and to the first frame of the settled "
         "menu, then stop"},
        {"--assets DIR",
         "the authored data (default: `assets/` next to the program, else the source tree's); a broken folder stops the program "
         "with one line per problem"},
        {"--screenshot FILE --at S", "write the frame at S seconds of real time as PNG (headless runs draw offscreen)"},
        {"--width W --height H", "window size in points (default: the size the window had last, else 540 x 960)"},
        {"--balance [--runs N] [--levels N] [--jobs N]",
         "three bots play levels 1 to N (default: one round of the schedules) N times each (default 3), each attempt from a "
         "fresh save holding what a player would have by then, N attempts side by side (default 4); prints the balance table and "
         "its goals (see Balance)"},
    };
    return table;
}

std::string HelpText() {
    constexpr std::size_t kUsageWidth = 26, kLineWidth = 100;
    std::string help = "usage: deckfront [options]\n";
    for (const OptionHelp& option : OptionTable()) {
        std::string line = "  " + std::string(option.usage);
        // Pads the usage to the description column but leaves at least one blank after it. "
        // --help" is 8 characters and grows to 26; the --balance usage is 46 with its indent, so
        // its description starts after column 47 and only the wrapped lines return to column 26.
        line.resize(std::max(line.size() + 1, kUsageWidth), ' ');
        std::string word;
        // The README's table marks names as code; the terminal shows them plain.
        std::string text = option.text;
        std::erase(text, '`');
        std::istringstream words{text};
        bool first = true;
        while (words >> word) {
            // The 1 counts the blank before the word. The first word of a line is never wrapped,
            // so a word too long for the width overflows its line instead of leaving an empty one
            // above it.
            if (!first && line.size() + 1 + word.size() > kLineWidth) {
                help += line + "\n";
                line = std::string(kUsageWidth, ' ');
                first = true;
            }
            line += (first ? "" : " ") + word;
            first = false;
        }
        // Writes the last, partly filled line, which the loop never flushes.
        help += line + "\n";
    }
    return help + "At the end every level played prints one line: level, outcome, seconds, soldiers placed, coins.\n";
}

// On failure the result is nullopt and error holds the sentence to show; on success error is left
// untouched.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, const char* environmentSaveDir,
                                    std::string& error) {
    Options o;
    // Set before the arguments are read, so that --save-dir overrides the environment. A null
    // pointer means the variable is not set.
    if (environmentSaveDir) o.saveDir = environmentSaveDir;
    bool atGiven = false;
    // Option names seen so far, with -h counted as --help. Values are not entered, because value()
    // below steps past them.
    std::set<std::string> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A second value would silently replace the first.
        if (a.starts_with("-") && !given.insert(a == "-h" ? "--help" : a).second) {
            error = (a == "-h" ? std::string("--help") : a) + " is given twice";
            return std::nullopt;
        }
        // Takes the next argument as the option's value and moves i past it. It is taken whatever
        // it looks like, so "--save-dir --headless" names a folder "--headless" and does not
        // switch the window off.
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
        // Parsing goes on after --help, so a mistake later on the line is still reported as an
        // error.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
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
        } else if (a == "--time-to-menu") {
            o.timeToMenu = true;
        } else if (a == "--balance") {
            o.balance = true;
        } else if (a == "--levels" || a == "--runs" || a == "--jobs") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // The range check is what refuses "0" and "-3", both of which parse as an int.
            if (!ParseInt(v, n) || n < 1) {
                error = a + " wants a whole number of at least 1, not \"" + v + "\"";
                return std::nullopt;
            }
            if (a == "--levels") o.levels = n;
            else if (a == "--jobs") o.jobs = n;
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
            // The seed covers the full unsigned 64-bit range, so 0 is valid and no range check
            // follows; one above the maximum fails inside ParseInt.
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
            // Unlike --seconds, 0 is allowed here and asks for the first frame.
            if (!ParseDouble(v, o.screenshotAt) || o.screenshotAt < 0) {
                error = "--at wants seconds of real time, 0 or more, not \"" + v + "\"";
                return std::nullopt;
            }
            // Kept apart from the value, since --at 0 is a legitimate request that the number
            // alone might not reveal.
            atGiven = true;
        } else if (a == "--width" || a == "--height") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            // Both bounds are included: 16 and 16384 pass, 15 and 16385 do not.
            if (!ParseInt(v, n) || n < 16 || n > 16384) {
                error = a + " wants a size in points from 16 to 16384, not \"" + v + "\"";
                return std::nullopt;
            }
            (a == "--width" ? o.width : o.height) = n;
            // Either option alone sets this; the other dimension then keeps its default.
            o.sizeGiven = true;
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    // From here on the checks concern combinations. The first one that fails decides the message,
    // so a line with several conflicts reports one at a time.
    if (o.balance && !o.screenshotPath.empty()) {
        error = "--balance takes no screenshot";
        return std::nullopt;
    }
    if (atGiven && o.screenshotPath.empty()) {
        error = "--at needs --screenshot FILE";
        return std::nullopt;
    }
    // Options that would otherwise be silently ignored.
    if (o.timeToMenu && o.headless) {
        error = "--time-to-menu times a window, not --headless";
        return std::nullopt;
    }
    if (o.timeToMenu && !o.scene.empty()) {
        error = "--time-to-menu times the way from the splash to the menu, not --scene";
        return std::nullopt;
    }
    if (o.training && !o.autoplay) {
        error = "--training needs --autoplay (the bot is the one that visits the yard)";
        return std::nullopt;
    }
    // Looks for the name among the given options, because the stored count does not tell a default
    // from a typed value.
    if (given.contains("--runs") && !o.balance) {
        error = "--runs needs --balance";
        return std::nullopt;
    }
    return o;
}

std::string VersionText() { return std::string("deckfront ") + DECKFRONT_VERSION + "\n"; }

// Prefers the link Linux keeps to the running executable, which holds even when the program was
// found through PATH and argv0 is a bare name. Where the link cannot be read, argv0 is used as it
// is, or an empty string if that is null.
std::string ProgramPath(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0 ? argv0 : "") : self.string();
}

// Takes the first candidate that is an existing folder. For /usr/bin/deckfront these are
// /usr/bin/assets and then /usr/share/games/deckfront, the ".." being folded away by
// lexically_normal. The error code overload makes an unreadable candidate count as absent instead
// of throwing.
std::string DefaultAssetsDir(const std::string& programPath) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::path(programPath).parent_path();
    for (const std::filesystem::path& candidate : {folder / "assets", folder / ".." / "share" / "games" / "deckfront"})
        if (std::filesystem::is_directory(candidate, ec)) return candidate.lexically_normal().string();
    // The last resort is returned without checking that it exists, so a caller cannot take the
    // result as proof of a folder.
    return DECKFRONT_SOURCE_ASSETS;
}
