// The README writes down which folder of src/ may include which: one line a floor, the highest
// first. A folder may include only folders on lower lines, so no include points upward and no
// two folders include each other.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/Support.h"

namespace fs = std::filesystem;

namespace {

// Looked for as part of a single line, so the README must keep these words unbroken on one line.
// Rewording the sentence there means changing it here too.
constexpr const char* kOrderOpening = "Inside `src/` a folder includes only";

// Folder -> floor (0 the lowest), read from the first fenced block after the opening sentence.
// On a line the folders come first, then two spaces and what they hold.
std::map<std::string, int> ReadOrder(const fs::path& readme, std::string& error) {
    // The three loops below share one stream, each going on where the last stopped: past the
    // opening sentence, past the opening fence, then through the block to its closing fence. A
    // README that can't be opened ends all three at once and is reported as having no order.
    std::ifstream in(readme);
    std::string line;
    while (std::getline(in, line) && line.find(kOrderOpening) == std::string::npos) {}
    while (std::getline(in, line) && line.rfind("```", 0) != 0) {}
    std::vector<std::vector<std::string>> lines;
    while (std::getline(in, line) && line.rfind("```", 0) != 0) {
        // Cuts the line at the first double space, so "left right  side by side" gives left and
        // right. A line without one is kept whole, since find then returns npos.
        std::istringstream words(line.substr(0, line.find("  ")));
        lines.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    std::map<std::string, int> floors;
    // Floors count down from the top line: of three lines the first gets 2 and the last 0. A
    // folder written twice keeps its first, higher floor and is reported.
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (const std::string& folder : lines[i])
            if (!floors.emplace(folder, static_cast<int>(lines.size() - 1 - i)).second) error += folder + " is written twice\n";
    if (floors.empty()) error += readme.string() + ": no folder order after \"" + kOrderOpening + "\"\n";
    return floors;
}

// Every include of another folder that the order does not allow, and every folder it leaves out.
std::string CheckTree(const fs::path& root) {
    // Stays empty when the tree keeps the order. Faults are collected, not stopped at, so one run
    // shows them all.
    std::string faults;
    const std::map<std::string, int> floors = ReadOrder(root / "README.md", faults);
    const fs::path src = root / "src";
    for (const auto& entry : fs::directory_iterator(src))
        if (entry.is_directory() && !floors.count(entry.path().filename().string()))
            faults += "src/" + entry.path().filename().string() + " has no line in the README's folder order\n";
    // Captures what stands between the opening quote and the first slash, so "engine/ui/Text.h"
    // gives engine. Includes in angle brackets, or without a folder, don't match.
    const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/)");
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const fs::path rel = fs::relative(entry.path(), src);
        // The first part of the path decides, so src/base/deep/Base.cpp belongs to base. A file
        // directly in src/ goes by its own file name and would need a place in the order to
        // include any folder.
        const std::string here = rel.begin()->string();
        std::ifstream in(entry.path());
        std::string line;
        std::smatch m;
        while (std::getline(in, line)) {
            if (!std::regex_search(line, m, include)) continue;
            const std::string there = m[1];
            // Includes within a folder are free, and a name that is no folder of src/ is outside
            // this order.
            if (there == here || !fs::is_directory(src / there)) continue;
            auto from = floors.find(here), to = floors.find(there);
            // Strictly lower only: an equal floor is a fault, which is what keeps neighbours on
            // one line from including each other. A folder missing from the order on either side
            // is a fault too.
            if (from != floors.end() && to != floors.end() && to->second < from->second) continue;
            faults += "src/" + rel.string() + " includes " + there + "/: " + here + " may not include " + there + "\n";
        }
    }
    return faults;
}

// The folders are made first because ofstream won't create them. The temporary stream closes at
// the end of its statement, so the text is on disk before CheckTree reads it.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

}  // namespace

TEST(FolderOrder, TheGameFollowsTheOrderItsReadmeWrites) {
    // Comparing with an empty string makes a failure print the whole list of faults.
    EXPECT_EQ(CheckTree(DECKFRONT_SOURCE_TREE), "");
}

TEST(FolderOrder, AnUpwardIncludeAnIncludeBesideAndAnUnplacedFolderAreFaults) {
    testsupport::TempDir tree("deckfront-folders");
    // Gives top floor 2, left and right floor 1, and base floor 0.
    Write(tree / "README.md", std::string(kOrderOpening) + " lower ones:\n\n```\ntop  the top\nleft right  side by side\nbase\n```\n");
    // Both folders lie lower, and engine/ is passed over because this tree has no src/engine.
    Write(tree / "src/top/Top.h", "#include \"left/Left.h\"\n#include \"base/Base.h\"\n#include \"engine/Scene.h\"\n");
    Write(tree / "src/left/Left.h", "#include \"right/Right.h\"\n");
    Write(tree / "src/right/Right.h", "#include \"base/Base.h\"\n");
    // Also covers a nested file, spaces around the hash, and an include of its own folder, which
    // is allowed.
    Write(tree / "src/base/deep/Base.cpp", "  #  include \"top/Top.h\"\n#include \"base/Base.h\"\n");
    // An unplaced folder earns two faults: one for having no line, one for its include, although
    // base is the lowest floor.
    Write(tree / "src/extra/Extra.h", "#include \"base/Base.h\"\n");
    // Directory iteration has no fixed order, so the faults are searched for one by one and not
    // compared as a whole text.
    const std::string faults = CheckTree(tree.path());
    EXPECT_NE(faults.find("src/base/deep/Base.cpp includes top/: base may not include top\n"), std::string::npos) << faults;
    EXPECT_NE(faults.find("src/left/Left.h includes right/: left may not include right\n"), std::string::npos) << faults;
    EXPECT_NE(faults.find("src/extra has no line in the README's folder order\n"), std::string::npos) << faults;
    EXPECT_NE(faults.find("src/extra/Extra.h includes base/"), std::string::npos) << faults;
    // The slash after top matters: a fault starts with the path of the including file, while an
    // included folder is written without src/ before it.
    EXPECT_EQ(faults.find("src/top/"), std::string::npos) << "downward includes are allowed:\n" << faults;
    EXPECT_EQ(faults.find("src/right/"), std::string::npos) << faults;
}

TEST(FolderOrder, AReadmeWithoutTheOrderIsAFault) {
    testsupport::TempDir tree("deckfront-folders");
    Write(tree / "README.md", "# Layout\n");
    // An empty file is enough to make the folder exist. The tree is still walked after the order
    // is found missing, so both faults appear.
    Write(tree / "src/a/A.h", "");
    const std::string faults = CheckTree(tree.path());
    EXPECT_NE(faults.find("no folder order after"), std::string::npos) << faults;
    EXPECT_NE(faults.find("src/a has no line"), std::string::npos) << faults;
}
