// The start-up check of every authored file: the shell's flow and texts and the ads' pacing
// are refused, one line each naming the file and the field, when they cannot make a game that
// plays (the menu must reach the battle, a win and a loss must each show their window and
// return), and every problem of a folder is named in one run.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "AuthoredData.h"
#include "data/AssetError.h"
#include "tests/engine/Support.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

// Loads deliberately damaged copies of the game's assets and compares the errors reported with the
// ones expected. Each table row pairs one edit to one file with a piece of the message it must
// cause, and the parameterised test runs once per row. The fixture copies the assets into a
// temporary folder first, so the edits stay out of the source assets. Within a test the order is
// copy, damage, load, then inspect the returned lines. Two further tests use the same fixture
// without a row: one damages several files together, the other none.
struct Broken {
    const char* name;
    const char* file;  // inside the asset folder
    // Empty when the damage cannot be made by changing a parsed document; Edit checks for that
    // before calling it.
    std::function<void(ordered_json&)> edit;
    const char* says;  // a part of the one line: the field and the problem
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Broken. Without it a failing row would be printed as raw bytes.
void PrintTo(const Broken& b, std::ostream* os) { *os << b.name; }

// Returns a reference into the caller's document, so a row's change lands in what is written back.
// Searching by name keeps the rows independent of the order of the states.
ordered_json& State(ordered_json& states, const char* name) {
    for (ordered_json& state : states["states"])
        if (state["name"] == name) return state;
    // A row that asks for an absent state fails here by exception, rather than quietly editing
    // nothing.
    throw std::logic_error(std::string("no state ") + name);
}

// Each edit must cause exactly one problem, because the test accepts only one line. Rows that use
// an index rely on the authored order: erasing levels[0] has to leave the Training level first,
// and states[2] must not already be the menu. The expected text may start in the middle of a
// quoted field path, since it is matched as a substring.
const Broken kBroken[] = {
    // states.json: names and behaviours.
    {"UnknownRoleState", "shell/states.json", [](ordered_json& j) { j["win"] = "Nowhere"; }, "field \"win\": no state named \"Nowhere\""},
    {"MissingRole", "shell/states.json", [](ordered_json& j) { j.erase("lose"); }, "field \"lose\": missing required field"},
    {"NameNotText", "shell/states.json", [](ordered_json& j) { j["states"][0]["name"] = 7; }, "states[0].name\": expected a string"},
    {"DuplicateState", "shell/states.json", [](ordered_json& j) { j["states"][2]["name"] = "Menu"; }, "\"Menu\" is named twice"},
    {"UnknownBehaviour", "shell/states.json", [](ordered_json& j) { State(j, "InGame")["behaviours"][0]["type"] = "Dance"; },
     "unknown behaviour \"Dance\""},
    {"BehaviourWithoutType", "shell/states.json", [](ordered_json& j) { State(j, "InGame")["behaviours"][0].erase("type"); },
     "behaviours[0].type\": missing required field"},
    {"NoStates", "shell/states.json", [](ordered_json& j) { j["states"] = ordered_json::array(); }, "field \"states\": must hold at least one state"},
    {"TopLevelArray", "shell/states.json", [](ordered_json& j) { j = ordered_json::array({1, 2}); }, "expected a JSON object at the top"},
    {"DuplicateKey", "shell/windows.json", nullptr, "given twice in one object"},
    // states.json: a flow that cannot be played.
    {"MenuLeadsToItself", "shell/states.json", [](ordered_json& j) { State(j, "Menu")["behaviours"][0]["nextState"] = "Menu"; },
     "the menu's nextState must be the in-game state \"InGame\""},
    {"MenuLeadsAwayFromTheGame", "shell/states.json", [](ordered_json& j) { State(j, "Menu")["behaviours"][0]["nextState"] = "Shop"; },
     "the menu's nextState must be the in-game state"},
    {"WinWithoutBehaviours", "shell/states.json", [](ordered_json& j) { State(j, "Win")["behaviours"] = ordered_json::array(); },
     "the win state must hold one WinStateBehaviour, got 0"},
    {"WinAndLoseSwapped", "shell/states.json", [](ordered_json& j) { std::swap(j["win"], j["lose"]); },
     "WinStateBehaviour belongs to the win state \"Lose\""},
    {"ShopReturnsToItself", "shell/states.json", [](ordered_json& j) { State(j, "Shop")["behaviours"][0]["mainMenuState"] = "Shop"; },
     "the shop's mainMenuState must be the menu state"},
    {"OneStateForTwoParts", "shell/states.json", [](ordered_json& j) { j["shop"] = "Menu"; }, "already plays menu"},
    {"TooManyStates", "shell/states.json",
     [](ordered_json& j) {
         // The hundred added states, S0 to S99, pass the limit of 64 on their own, however many
         // are authored.
         for (int i = 0; i < 100; ++i) j["states"].push_back({{"name", "S" + std::to_string(i)}, {"behaviours", ordered_json::array()}});
     },
     "at most 64"},
    // windows.json.
    {"MissingMenuTap", "shell/windows.json", [](ordered_json& j) { j["Menu"].erase("tap"); }, "field \"Menu.tap\": missing required field"},
    {"MissingWinScreen", "shell/windows.json", [](ordered_json& j) { j.erase("WinScreen"); }, "field \"WinScreen\": missing required field"},
    {"MissingLoseButton", "shell/windows.json", [](ordered_json& j) { j["LoseScreen"].erase("button"); }, "LoseScreen.button\": missing"},
    {"TextNotText", "shell/windows.json", [](ordered_json& j) { j["Menu"]["title"] = ordered_json::array(); }, "Menu.title\": expected a string"},
    {"UnknownWindowText", "shell/windows.json", [](ordered_json& j) { j["Menu"]["subtitle"] = "x"; }, "Menu.subtitle\": unknown field"},
    {"FadeOfNoTime", "shell/windows.json", [](ordered_json& j) { j["LoadingScreen"]["animationTime"] = 0; },
     "LoadingScreen.animationTime\": a fade takes more than 0 and at most 5 seconds"},
    {"FadeOfAMinute", "shell/windows.json", [](ordered_json& j) { j["LoadingScreen"]["animationTime"] = 60; }, "at most 5 seconds"},
    {"ClosedOpenView", "shell/windows.json", [](ordered_json& j) { j["LoadingScreen"]["maxScale"] = -1; },
     "LoadingScreen.maxScale\": the open view needs a scale above 0"},
    {"UnknownLoadingScreenField", "shell/windows.json", [](ordered_json& j) { j["LoadingScreen"]["colour"] = 1; },
     "LoadingScreen.colour\": unknown field"},
    // levels.json.
    {"NoLevels", "shell/levels.json", [](ordered_json& j) { j["levels"] = ordered_json::array(); }, "must hold at least one level"},
    {"EmptyScene", "shell/levels.json", [](ordered_json& j) { j["levels"][0]["scene"] = ""; }, "levels[0].scene\": no scene named \"\""},
    {"UnknownScene", "shell/levels.json", [](ordered_json& j) { j["levels"][1]["scene"] = "Moon"; },
     "levels[1].scene\": no scene named \"Moon\"; a level loads Battle or Training"},
    {"OnlyTheTrainingLevel", "shell/levels.json", [](ordered_json& j) { j["levels"].erase(0); }, "must load \"Battle\", not \"Training\""},
    {"TwoLevelsOfOneName", "shell/levels.json", [](ordered_json& j) { j["levels"][1]["name"] = "Battle"; }, "\"Battle\" is named twice"},
    {"RewardBeyondTheIntegers", "shell/levels.json", [](ordered_json& j) { j["levels"][0]["coinsReward"] = 2147483648LL; },
     "levels[0].coinsReward\": integer 2147483648 is out of range"},
    {"RewardAtTheIntegerLimit", "shell/levels.json", [](ordered_json& j) { j["levels"][0]["coinsReward"] = 2147483647; },
     "must be at most 1000000 coins"},
    {"NegativeReward", "shell/levels.json", [](ordered_json& j) { j["levels"][0]["coinsReward"] = -1; }, "must be at least 0 coins"},
    // ads.json.
    {"AdThatNeverCloses", "ads.json", [](ordered_json& j) { j["closeAfterSeconds"] = 1e6; }, "closeAfterSeconds\": must be at most 3600 seconds"},
    {"AdBeyondTheFloats", "ads.json", [](ordered_json& j) { j["closeAfterSeconds"] = 1e300; }, "closeAfterSeconds\": number"},
    {"GiftAtTheIntegerLimit", "ads.json", [](ordered_json& j) { j["loseGiftCoins"] = 2147483647; }, "loseGiftCoins\": must be at most 1000000"},
};

// GoogleTest builds a new fixture object for each test, so no damage carries over to the next. The
// TEST_F cases have no parameter and must not call GetParam.
class BrokenShellFile : public testing::TestWithParam<Broken> {
protected:
    // Recursive because the files under test also sit in subfolders such as shell and cards.
    void SetUp() override { fs::copy(DECKFRONT_SOURCE_ASSETS, folder, fs::copy_options::recursive); }

    // Rewrites one file of the copy in place. The temporary output streams close at the end of
    // their statements, so the text is on disk before Problems loads the folder.
    void Edit(const Broken& b) {
        const fs::path path = folder / b.file;
        if (!b.edit) {
            // The only form a JSON value cannot take: one object naming a key twice.
            std::ofstream(path) << R"({"Menu": {}, "Menu": {}})";
            return;
        }
        // The input stream is closed once this statement ends, before the same path is opened for
        // writing. The ordered type keeps the keys in their authored order.
        ordered_json j = ordered_json::parse(std::ifstream(path));
        b.edit(j);
        std::ofstream(path) << j.dump(2);
    }

    // The lines of the one error, or a line saying it loaded.
    std::vector<std::string> Problems() {
        // Only AssetError becomes lines; an exception of another type escapes and fails the test.
        try {
            AuthoredData::Load(folder);
        } catch (const AssetError& e) {
            return e.lines();
        }
        // This is also a single line, so a damaged folder that loads passes the count in the
        // parameterised test and is caught by the check for the file's path.
        return {"loaded"};
    }

    testsupport::TempDir dir{"deckfront-authored"};
    // Initialised from dir, so it must stay declared after it.
    fs::path folder = dir / "assets";
};

}  // namespace

TEST_P(BrokenShellFile, IsOneLineNamingTheFileAndTheField) {
    const Broken& b = GetParam();
    Edit(b);
    const std::vector<std::string> lines = Problems();
    // Fatal, because the checks below read lines[0].
    ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
    // rfind with position 0 tests only the start of the line, so the path must come first. The
    // path is compared with forward slashes.
    EXPECT_EQ(lines[0].rfind((folder / b.file).generic_string() + ": ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(b.says), std::string::npos) << lines[0];
}

// Row names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, BrokenShellFile, testing::ValuesIn(kBroken),
                         [](const testing::TestParamInfo<Broken>& info) { return std::string(info.param.name); });

TEST_F(BrokenShellFile, EveryBrokenFileOfTheFolderIsNamedInOneRun) {
    std::ofstream(folder / "cards" / "heavy.json") << "{";
    // Valid JSON of the wrong kind, unlike the other four files, which do not parse.
    std::ofstream(folder / "ads.json") << "[]";
    for (const char* file : {"shell/levels.json", "shell/states.json", "shell/windows.json"}) std::ofstream(folder / file) << "not json";
    const std::vector<std::string> lines = Problems();
    ASSERT_EQ(lines.size(), 5u) << testing::PrintToString(lines);
    for (const char* file : {"cards/heavy.json", "ads.json", "shell/levels.json", "shell/states.json", "shell/windows.json"}) {
        const std::string path = (folder / file).generic_string();
        // One line for each of the five paths, together with the total of five, leaves no room for
        // a repeated or unrelated line.
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(path + ": ", 0) == 0; }), 1) << file;
    }
    for (const std::string& line : lines) {
        // Skips the complaint about the top-level type, which mentions JSON although the file
        // parsed.
        if (line.find("JSON") != std::string::npos && line.find("at the top") == std::string::npos) {
            EXPECT_NE(line.find(": malformed JSON: "), std::string::npos) << "one style for every file: " << line;
        }
    }
}

// The control for the rows above: an untouched copy loads, so their errors come from the edits.
TEST_F(BrokenShellFile, TheGamesOwnFilesLoad) { EXPECT_EQ(Problems(), std::vector<std::string>{"loaded"}); }
