// The program itself, started as a player starts it, against a save directory it cannot write
// and an asset folder with one broken file. A save it cannot write costs the player one clear
// line and nothing else: the game plays on and whatever was stored stays as it was. Broken
// authored data stops the program before the battle, naming the file, with a non-zero exit.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/app/Support.h"

namespace fs = std::filesystem;
using testsupport::ProgramLimits;
using testsupport::ProgramOutput;
using testsupport::ReadFile;
using testsupport::RunProgram;

namespace {

// Base of the parameterized suites below as well. GoogleTest builds a new fixture object for each
// test and each parameter, so dir and the saves in it don't carry over from one case to the next.
class ProgramFault : public testing::Test {
protected:
    // A run without root's privileges must reach what lies inside.
    void SetUp() override { fs::permissions(dir.path(), fs::perms::all); }

    // A short headless game with the bot, saving in saveDir.
    static std::vector<std::string> Game(const fs::path& saveDir) {
        // With the seed and length fixed, the run that makes a save and the run that meets the
        // fault get the same arguments; only the limits passed to RunProgram differ.
        return {"--headless", "--autoplay", "--seconds", "8", "--seed", "7", "--save-dir", saveDir.string()};
    }

    testsupport::TempDir dir{"deckfront-fault"};
};

struct SaveFault {
    const char* name;
    bool holdsASave;  // a game was played and saved there before the fault
    bool readOnly;    // the directory is read-only; else the disk is full
    bool plays;       // the progress can be read, so the game plays on without saving; else it refuses to start
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SaveFault. Without it a failure would print the struct as raw bytes.
void PrintTo(const SaveFault& f, std::ostream* os) { *os << f.name; }

// ProgramFault already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class UnwritableSave : public ProgramFault, public testing::WithParamInterface<SaveFault> {};

// A final newline adds no extra line, but a blank line counts: "a\n" gives one line, "a\n\n" gives
// two, and empty text gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

// Where the case asks for a save, an unrestricted run makes it first. The fault is set up only
// after that, and a second run meets it.
TEST_P(UnwritableSave, OneLineNamingTheStoreThenPlaysWhatItReadsOrRefuses) {
    const SaveFault& fault = GetParam();
    const fs::path saves = dir / "saves";
    fs::create_directory(saves);
    std::string stored;
    if (fault.holdsASave) {
        ProgramOutput first = RunProgram(Game(saves));
        ASSERT_EQ(first.exitCode, 0) << first.err;
        // The streamed index is evaluated only when the assertion fails, which is when a first
        // line exists.
        ASSERT_TRUE(first.ErrorLines().empty()) << first.ErrorLines()[0];
        stored = ReadFile(saves / "preferences.db");
        // An empty copy would let the comparison at the end of the test pass without proving
        // anything.
        ASSERT_FALSE(stored.empty());
    }
    ProgramLimits limits;
    if (fault.readOnly) {
        // Read and execute without write, 0555: files inside can still be found and opened for
        // reading, but none can be created, renamed or removed.
        fs::permissions(saves, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
        // Root passes over permission bits, so the read-only directory would stop nothing if the
        // program kept root's rights.
        limits.unprivileged = true;
    } else {
        // With zero as the largest file size the directory stays writable, yet no file can take
        // any bytes. This differs from the read-only case, where opening a new file already fails.
        limits.fileSize = 0;
    }

    ProgramOutput run = RunProgram(Game(saves), {}, limits);
    // This comes before the other checks because such a run says nothing about the save fault.
    if (run.exitCode == testsupport::kCannotDropPrivileges) GTEST_SKIP() << run.err;
    const std::vector<std::string> errors = run.ErrorLines();
    // ASSERT rather than EXPECT, since errors[0] is read right after it.
    ASSERT_EQ(errors.size(), 1u) << run.err;
    EXPECT_NE(errors[0].find((saves / "preferences.db").string()), std::string::npos) << errors[0];
    if (fault.plays) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(errors[0].find("nothing is saved"), std::string::npos) << errors[0];
        EXPECT_NE(run.err.find("\"saveGenerated\":true"), std::string::npos) << "the stored record was read:\n" << run.err;
        EXPECT_GT(run.PlacedInLevelOne(), 0) << "the bot played on:\n" << run.out;
    } else {
        EXPECT_EQ(run.exitCode, 1) << run.err;
        // This counts all of stderr, not just what ErrorLines picks out: a program that refuses to
        // start may print its one message and nothing more.
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_EQ(run.out, "") << "no game was played";
    }
    // Checked whether the program played or refused: the full disk case with a save must also
    // leave the stored bytes alone.
    if (fault.holdsASave) {
        EXPECT_EQ(ReadFile(saves / "preferences.db"), stored) << "the stored save changed";
    }
}

// The last argument takes the test's suffix from the case, as in
// Faults/UnwritableSave.OneLineNamingTheStoreThenPlaysWhatItReadsOrRefuses/FullDisk. Names must
// therefore be unique and hold no spaces or punctuation. Of the four cases, only the read-only
// directory with a save expects the game to play.
INSTANTIATE_TEST_SUITE_P(Faults, UnwritableSave,
                         testing::Values(SaveFault{"ReadOnlyDirectory", false, true, false},
                                         SaveFault{"ReadOnlyDirectoryHoldingASave", true, true, true},
                                         SaveFault{"FullDisk", false, false, false},
                                         SaveFault{"FullDiskHoldingASave", true, false, false}),
                         [](const testing::TestParamInfo<SaveFault>& info) { return std::string(info.param.name); });

TEST_F(ProgramFault, ASaveFolderThatCannotBeUsedOrLockedStopsTheProgramWithOneLine) {
    // The temporary stream is destroyed at the end of the statement, so the file is closed before
    // any run looks at it.
    std::ofstream(dir / "a file") << "not a folder";
    // Makes the parent and, in the lock file's place, a directory, which can't be opened for
    // writing.
    fs::create_directories(dir / "lock is a folder" / "deckfront.lock");
    // Opened to all users so that the lock, and not the folder's own permissions, is what stops
    // the unprivileged run.
    fs::permissions(dir / "lock is a folder", fs::perms::all);
    // Another user's lock file that the player may not open for writing.
    fs::create_directory(dir / "foreign lock");
    fs::permissions(dir / "foreign lock", fs::perms::all);
    std::ofstream(dir / "foreign lock" / "deckfront.lock") << "";
    // Set after the file is made. The folder around it stays writable, so only opening the
    // existing lock file for writing is refused.
    fs::permissions(dir / "foreign lock" / "deckfront.lock", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The text for /proc/1 is cut short to fit both "cannot be made" and "cannot be locked". The
    // name of 300 letters exceeds the 255 bytes that common Linux file systems allow for one name.
    const struct {
        const char* name;
        std::string folder;
        const char* says;
    } cases[] = {
        {"a file", (dir / "a file").string(), "is not a folder"},
        {"inside a file", (dir / "a file" / "saves").string(), "cannot be made"},
        {"the null device", "/dev/null", "is not a folder"},
        {"a process's folder", "/proc/1", "cannot be"},
        {"a name longer than the system takes", (dir / std::string(300, 'n')).string(), "cannot be made"},
        {"a folder in the lock's place", (dir / "lock is a folder").string(), "cannot be locked"},
        {"another user's read-only lock", (dir / "foreign lock").string(), "cannot be locked"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramOutput run = RunProgram(Game(c.folder), {}, ProgramLimits{.unprivileged = true, .fileSize = std::nullopt});
        // GTEST_SKIP returns from the test function, so the remaining cases are skipped too.
        if (run.exitCode == testsupport::kCannotDropPrivileges) GTEST_SKIP() << run.err;
        EXPECT_EQ(run.exitCode, 1) << run.err;
        ASSERT_EQ(Lines(run.err).size(), 1u) << run.err;
        EXPECT_NE(run.err.find(c.folder), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "") << "no game was played";
    }
}

TEST_F(ProgramFault, ACleanExitLeavesOnlyTheStoreInTheSaveFolder) {
    const fs::path saves = dir / "saves";
    ProgramOutput run = RunProgram(Game(saves));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> left;
    // The iterator leaves out "." and ".." and promises no order; with one expected name, order
    // doesn't matter. A lock file left behind would show up here as a second entry.
    for (const auto& entry : fs::directory_iterator(saves)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"preferences.db"});
}

namespace {

struct BrokenAsset {
    const char* name;
    const char* file;     // inside the asset folder
    const char* content;  // null: a directory takes the file's place
    const char* says;     // a part of the message besides the file's path
};
void PrintTo(const BrokenAsset& b, std::ostream* os) { *os << b.name; }

class BrokenAssets : public ProgramFault, public testing::WithParamInterface<BrokenAsset> {};

}  // namespace

// Each case breaks one file in a full copy of the assets, so the failure can only come from that
// file and the source folder stays untouched.
TEST_P(BrokenAssets, StopBeforeTheBattleNamingTheFile) {
    const BrokenAsset& broken = GetParam();
    const fs::path assets = dir / "assets";
    fs::copy(DECKFRONT_SOURCE_ASSETS, assets, fs::copy_options::recursive);
    const fs::path file = assets / broken.file;
    // The copied file has to go first, because create_directory can't put a directory where a file
    // stands.
    fs::remove(file);
    // The content is streamed as a C string, so writing ends at its first zero byte. Binary mode
    // keeps line ends as given.
    if (broken.content) std::ofstream(file, std::ios::binary) << broken.content;
    else fs::create_directory(file);

    ProgramOutput run = RunProgram({"--headless", "--autoplay", "--seconds", "5", "--assets", assets.string(), "--save-dir", (dir / "saves").string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(file.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(broken.says), std::string::npos) << run.err;
    // Summary lines for played levels start with "level", so the word must not appear on stdout.
    EXPECT_EQ(run.out.find("level"), std::string::npos) << "no battle was played:\n" << run.out;
    // An AddressSanitizer report also ends a program with status 1 by default, so the exit code
    // alone can't tell a memory error from an orderly refusal.
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(dir / "saves" / "preferences.db")) << "nothing was saved";
}

// Text that doesn't parse must be reported as malformed JSON. Text that parses but has the wrong
// content must be reported by its field, its missing card or its top-level shape.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAssets,
    testing::Values(BrokenAsset{"TruncatedJson", "cards/heavy.json", "{\"unitType\": \"SOLDIER_HEAVY\", \"maxHealth\": ", "malformed JSON"},
                    BrokenAsset{"EmptyTuning", "constants.json", "", "malformed JSON"},
                    BrokenAsset{"BinaryDeck", "decks/starter.json", "\x89PNG\r\n\x1a\n\x00\x00", "malformed JSON"},
                    BrokenAsset{"UnknownUnitType", "cards/sniper.json", "{\"unitType\": \"SOLDIER_DRAGON\"}", "unitType"},
                    BrokenAsset{"MissingUnitType", "cards/basic.json", "{\"level\": 1}", "unitType"},
                    BrokenAsset{"WaveOfAMissingCard", "timed_decks/level03.json",
                                "{\"teamTag\": \"TEAM_RED\", \"timedCards\": [{\"cards\": [\"nosuch\"], \"timeStamp\": 4}]}", "nosuch"},
                    BrokenAsset{"TimeStampNotANumber", "timed_decks/level01.json",
                                "{\"teamTag\": \"TEAM_RED\", \"timedCards\": [{\"cards\": [\"basic\"], \"timeStamp\": \"soon\"}]}",
                                "timeStamp"},
                    BrokenAsset{"DirectoryInPlaceOfACard", "cards/tank.json", nullptr, "tank"},
                    BrokenAsset{"StatesAsAnArray", "shell/states.json", "[1, 2]", "expected a JSON object at the top"},
                    BrokenAsset{"WindowsWithoutWindows", "shell/windows.json", "{}", "field \"Splash\": missing required field"},
                    BrokenAsset{"AdsAsAnArray", "ads.json", "[]", "expected a JSON object at the top"}),
    [](const testing::TestParamInfo<BrokenAsset>& info) { return std::string(info.param.name); });

TEST_F(ProgramFault, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const fs::path shot = dir / "no such folder" / "shot.png";
    // The shot is due at 0.5 seconds, inside the one-second run, so the write is tried before the
    // program ends.
    ProgramOutput run = RunProgram({"--headless", "--seconds", "1", "--screenshot", shot.string(), "--at", "0.5", "--save-dir", (dir / "saves").string()});
    EXPECT_NE(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("the screenshot " + shot.string() + " could not be written"), std::string::npos) << run.err;
}

TEST_F(ProgramFault, ASecondProgramOnTheSameSaveSaysSoAndLeavesItAlone) {
    const fs::path saves = dir / "saves";
    // O_CREAT makes the lock file but not its folder, so the folder must exist first.
    fs::create_directory(saves);
    // Held as the first program holds it.
    const int fd = open((saves / "deckfront.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // A flock lock belongs to the open file description, so the program's own open of the same
    // file conflicts with it. LOCK_NB makes a taken lock fail at once instead of blocking the
    // test.
    ASSERT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    ProgramOutput second = RunProgram(Game(saves));
    // Closing the descriptor releases the lock, which the last run in this test depends on.
    close(fd);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "deckfront: another deckfront is playing on the save in " + saves.string() + "; only one may use it at a time\n");
    EXPECT_FALSE(fs::exists(saves / "preferences.db")) << "the second program touched the store";
    EXPECT_EQ(RunProgram(Game(saves)).exitCode, 0) << "the lock goes with the program that held it";
}

// Forks by hand because the signal has to reach the program while it is still playing. Files named
// after the signal number, such as saves15 for SIGTERM, keep the three rounds apart.
TEST_F(ProgramFault, StopSignalsSaveTheProgressHeadless) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(strsignal(signal));
        const fs::path saves = dir / ("saves" + std::to_string(signal));
        const fs::path out = dir / ("out" + std::to_string(signal)), err = dir / ("err" + std::to_string(signal));
        const std::string program = DECKFRONT_PROGRAM;
        // The long play time keeps the program from ending by itself before the signal comes.
        const std::vector<std::string> args{program, "--headless", "--autoplay", "--seconds", "100000", "--save-dir", saves.string()};
        pid_t pid = fork();
        if (pid == 0) {
            // Files, not pipes: a full pipe would hold the program in a write.
            freopen(out.c_str(), "w", stdout);
            freopen(err.c_str(), "w", stderr);
            std::vector<char*> argv;
            // execv takes non-const pointers. They point into the strings of args, which must
            // outlive this loop.
            for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit keeps the child from running the test program's
            // exit handlers, and 127 matches none of the expected statuses.
            _exit(127);
        }
        // Until the battle runs: its first placement is in the log.
        for (int i = 0; i < 200 && testsupport::ReadFile(err).find("PlaceSoldier") == std::string::npos; ++i) usleep(50'000);
        // The wait above gives up after 200 polls of 50 ms, about ten seconds, and the signal is
        // then sent even if no placement was logged.
        kill(pid, signal);
        int status = 0;
        // Waiting for the end also means both output files are complete when they are read below.
        waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << "killed by the signal instead of stopping";
        // Follows the shell's convention: SIGTERM is 15, so 143 is expected; SIGINT gives 130 and
        // SIGHUP 129.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_NE(testsupport::ReadFile(out).find("state "), std::string::npos) << "the summary is printed";
        EXPECT_NE(testsupport::ReadFile(err).find("\"saveGenerated\":true"), std::string::npos) << "the record is saved on the way out";
        EXPECT_TRUE(fs::exists(saves / "preferences.db"));
    }
}

TEST_F(ProgramFault, ASilentGameSaysOnceWhy) {
    ProgramOutput run = RunProgram({"--headless", "--seconds", "1", "--save-dir", (dir / "saves").string()}, {"SDL_AUDIODRIVER=no-such-driver"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::size_t said = 0;
    // Each search starts one character after the last hit, so every occurrence is counted, even
    // two on one line.
    for (std::size_t at = run.err.find("the game is silent"); at != std::string::npos; at = run.err.find("the game is silent", at + 1)) ++said;
    EXPECT_EQ(said, 1u) << run.err;
    EXPECT_NE(run.err.find("no-such-driver"), std::string::npos) << "the reason is given:\n" << run.err;
}
