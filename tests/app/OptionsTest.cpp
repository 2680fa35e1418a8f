/*
 * Checks the command line from the words to the finished Options: defaults, accepted values, the
 * exact text of each refusal, and the data folder chosen from the program's path. Most tests go
 * through a small helper that calls ParseOptions and receive either a filled optional or an empty
 * one with the reason in the error string. Another test holds the README, the option table, the
 * help text and the parser together, so a new or reworded option has to change in all the places
 * it appears.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "Options.h"
#include "tests/engine/Support.h"

namespace {

// The environment's save folder comes in as an argument, so no test has to set a variable; nullptr
// stands for none given.
std::optional<Options> Parse(std::vector<std::string> args, std::string& error, const char* env = nullptr) {
    return ParseOptions(args, env, error);
}

}  // namespace

TEST(Options, DefaultsAndEveryOption) {
    std::string error;
    auto none = Parse({}, error);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->headless);
    // Seconds, seed and levels are optionals: this checks that no value is set, which differs from
    // a value of 0.
    EXPECT_FALSE(none->seconds);
    EXPECT_FALSE(none->seed);
    EXPECT_EQ(none->width, 540);
    EXPECT_EQ(none->height, 960);
    EXPECT_FALSE(none->autoplay);
    EXPECT_FALSE(none->levels);
    EXPECT_FALSE(none->resetSave);
    EXPECT_FALSE(none->balance);

    // The seed is the largest 64-bit unsigned number, 2^64 - 1, which a signed or floating-point
    // step on the way would spoil.
    auto o = Parse({"--headless", "--seconds", "2.5", "--seed", "18446744073709551615", "--save-dir", "/tmp/s",
                    "--assets", "data", "--screenshot", "a.png", "--at", "1.25", "--width", "320", "--height", "480"},
                   error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->headless);
    EXPECT_DOUBLE_EQ(*o->seconds, 2.5);
    EXPECT_EQ(*o->seed, 18446744073709551615ull);
    EXPECT_EQ(o->saveDir, "/tmp/s");
    EXPECT_EQ(o->assetsDir, "data");
    EXPECT_EQ(o->screenshotPath, "a.png");
    EXPECT_DOUBLE_EQ(o->screenshotAt, 1.25);
    EXPECT_EQ(o->width, 320);
    EXPECT_EQ(o->height, 480);

    EXPECT_FALSE(none->timeToMenu);
    EXPECT_TRUE(Parse({"--time-to-menu"}, error)->timeToMenu);

    auto bot = Parse({"--autoplay", "--levels", "3", "--reset-save", "--skip-tutorial", "--show-touches"}, error);
    ASSERT_TRUE(bot) << error;
    EXPECT_TRUE(bot->skipTutorial);
    EXPECT_TRUE(bot->showTouches);
    EXPECT_TRUE(bot->autoplay);
    EXPECT_EQ(*bot->levels, 3);
    EXPECT_TRUE(bot->resetSave);
    auto balance = Parse({"--balance", "--runs", "2", "--levels", "4"}, error);
    ASSERT_TRUE(balance) << error;
    EXPECT_TRUE(balance->balance);
    EXPECT_EQ(balance->balanceRuns, 2);
    EXPECT_EQ(*balance->levels, 4);
}

// The README's option table and --help are one list: every row of the one is a row of the other,
// in the same words.
TEST(Options, TheReadmeTableIsTheHelpTable) {
    // The README is looked for in the folder that holds the source assets folder.
    std::ifstream readme(std::string(DECKFRONT_SOURCE_ASSETS) + "/../README.md");
    ASSERT_TRUE(readme);
    std::vector<std::pair<std::string, std::string>> rows;
    // Takes a line such as "| `--name N` | words |" apart into "--name N" and "words". The table's
    // heading and ruler have no backticked option and fall through.
    const std::regex row(R"(^\| `(--[^`]*)` \| (.*) \|$)");
    std::smatch m;
    for (std::string line; std::getline(readme, line);)
        if (std::regex_match(line, m, row)) rows.emplace_back(m[1], m[2]);
    const std::vector<OptionHelp>& table = OptionTable();
    // Equal sizes keep the index below within both lists. The rows are compared by position, so
    // the order must agree as well.
    ASSERT_EQ(rows.size(), table.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].first, table[i].usage);
        EXPECT_EQ(rows[i].second, table[i].text) << rows[i].first;
        // Each option of the row is one the parser takes.
        std::istringstream words(table[i].usage);
        for (std::string word; words >> word;) {
            // Cuts the bracket that opens an optional part: "[--name" becomes "--name". A closing
            // bracket stays on, so an option directly followed by one would reach the parser with
            // it.
            word.erase(0, word.find_first_not_of('['));
            if (!word.starts_with("--")) continue;
            std::string error;
            std::optional<Options> parsed = ParseOptions({word}, nullptr, error);
            // The option stands alone here, so a complaint such as "--seconds needs a value" is
            // fine; only an unknown name fails.
            EXPECT_EQ(error.find("unknown option"), std::string::npos) << word;
        }
        // The spaces on both sides make the usage match as a whole, not as the beginning of a
        // longer one.
        EXPECT_NE(HelpText().find("  " + std::string(table[i].usage) + " "), std::string::npos) << table[i].usage;
    }
}

// The command line wins over the environment, which counts only when --save-dir is absent.
TEST(Options, SaveDirFromEnvironmentUnlessGiven) {
    std::string error;
    EXPECT_EQ(Parse({}, error, "/env/dir")->saveDir, "/env/dir");
    EXPECT_EQ(Parse({"--save-dir", "/cli"}, error, "/env/dir")->saveDir, "/cli");
}

TEST(Options, BadOptionsGiveOneClearLine) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The numbers cover forms that strtod would take, such as "0x10", " 2", "+2" and "inf", and a
    // seed of 2^64, one above the largest, which must be refused and not wrap to 0. An option
    // given twice is refused even with the same value, and -h counts as --help.
    const Case cases[] = {
        {{"--frobnicate"}, "unknown option \"--frobnicate\" (see --help)"},
        {{"extra"}, "unknown option \"extra\" (see --help)"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds wants a positive number of seconds, not \"-1\""},
        {{"--seconds", "3x"}, "--seconds wants a positive number of seconds, not \"3x\""},
        {{"--seconds", "inf"}, "--seconds wants a positive number of seconds, not \"inf\""},
        {{"--seed", "-5"}, "--seed wants a whole number from 0 to 18446744073709551615, not \"-5\""},
        {{"--seed", "18446744073709551616"}, "--seed wants a whole number from 0 to 18446744073709551615, not \"18446744073709551616\""},
        {{"--width", "0"}, "--width wants a size in points from 16 to 16384, not \"0\""},
        {{"--height", "tall"}, "--height wants a size in points from 16 to 16384, not \"tall\""},
        {{"--at", "2"}, "--at needs --screenshot FILE"},
        {{"--screenshot", "x.png", "--at", "-0.5"}, "--at wants seconds of real time, 0 or more, not \"-0.5\""},
        {{"--save-dir", ""}, "--save-dir needs a value, not an empty one"},
        {{"--levels", "0"}, "--levels wants a whole number of at least 1, not \"0\""},
        {{"--runs", "many"}, "--runs wants a whole number of at least 1, not \"many\""},
        {{"--balance", "--screenshot", "b.png"}, "--balance takes no screenshot"},
        {{"--time-to-menu", "--headless"}, "--time-to-menu times a window, not --headless"},
        {{"--time-to-menu", "--scene", "Training"}, "--time-to-menu times the way from the splash to the menu, not --scene"},
        {{"--levels", "2", "--levels", "3"}, "--levels is given twice"},
        {{"--seed", "1", "--seed", "1"}, "--seed is given twice"},
        {{"--save-dir", "/a", "--save-dir", "/b"}, "--save-dir is given twice"},
        {{"--headless", "--headless"}, "--headless is given twice"},
        {{"-h", "--help"}, "--help is given twice"},
        {{"--seconds", "0x10"}, "--seconds wants a positive number of seconds, not \"0x10\""},
        {{"--seconds", " 2"}, "--seconds wants a positive number of seconds, not \" 2\""},
        {{"--seconds", "+2"}, "--seconds wants a positive number of seconds, not \"+2\""},
        {{"--training"}, "--training needs --autoplay (the bot is the one that visits the yard)"},
        {{"--runs", "3"}, "--runs needs --balance"},
    };
    for (const Case& c : cases) {
        // A fresh string for each case, so that a message left by the one before cannot pass for
        // this one's.
        std::string error;
        // The first word names the case in a failure, so each case needs at least one.
        EXPECT_FALSE(Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

// A build tree keeps its data beside the program; an installed game under games/ of any prefix
// finds it in share/games/deckfront/ of that prefix.
TEST(Options, AssetsFoundFromTheProgramsPlace) {
    testsupport::TempDir root("deckfront-layout");
    namespace fs = std::filesystem;
    // Only folders are made: the program files named below do not exist, so the choice has to come
    // from the path and the folders around it.
    for (const char* folder : {"build/assets", "opt/x/games", "opt/x/share/games/deckfront", "lonely"})
        fs::create_directories(root / folder);
    struct Case {
        const char* program;
        std::string assets;
    };
    // The last program has neither an assets folder beside it nor a games folder above it, and
    // falls back to the source tree's assets.
    const Case cases[] = {
        {"build/deckfront", (root / "build/assets").string()},
        {"opt/x/games/deckfront", (root / "opt/x/share/games/deckfront").string()},
        {"lonely/deckfront", DECKFRONT_SOURCE_ASSETS},
    };
    for (const Case& c : cases) EXPECT_EQ(DefaultAssetsDir((root / c.program).string()), c.assets) << c.program;
}
