/*
 * Checks where the preferences are kept and when their file comes into being. The directory test
 * feeds in one combination of program setting and environment at a time and compares the resulting
 * path; the last test follows one value through a change of directory and back. The directory is
 * static state in Prefs and the environment belongs to the whole process, so what a test changes
 * has to be undone after it.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <cstdlib>
#include <optional>

#include "PrefsFixture.h"

using engine::Prefs;

namespace {

// Sets an environment variable (nullptr: unset) for one test and restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied, because setenv may invalidate the pointer getenv gave. A variable that was unset
        // leaves old_ empty and is unset again, not set to "".
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    // Not copied, so the name must outlive the object; a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

struct DirectoryCase {
    const char* set;  // what the program sets (its --save-dir)
    const char* env;
    const char* xdg;
    const char* home;
    const char* expected;
};

// Each source by its value; an environment variable may be empty or unset.
void PrintTo(const DirectoryCase& c, std::ostream* os) {
    auto value = [](const char* v) { return !v ? "unset" : *v ? v : "empty"; };
    *os << "set " << value(c.set) << ", env " << value(c.env) << ", xdg " << value(c.xdg) << ", home " << value(c.home);
}

class PrefsDirectory : public ::testing::TestWithParam<DirectoryCase> {
protected:
    void TearDown() override { Prefs::SetDirectory(""); }
};

using PrefsTest = PrefsFixture;

}  // namespace

// An empty setting counts as none: with set and env both "", /xdg is used and gets /deckfront
// appended, while a directory from set or env is taken as it stands.
TEST_P(PrefsDirectory, ProgramSettingThenEnvironmentThenXdgThenHome) {
    const DirectoryCase& c = GetParam();
    ScopedEnv env("DECKFRONT_SAVE_DIR", c.env);
    ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
    ScopedEnv home("HOME", c.home);
    Prefs::SetDirectory(c.set);
    EXPECT_EQ(Prefs::Directory(), c.expected);
    EXPECT_EQ(Prefs::FilePath(), std::string(c.expected) + "/preferences.db");
}

INSTANTIATE_TEST_SUITE_P(Order, PrefsDirectory,
                         ::testing::Values(DirectoryCase{"/set", "/env", "/xdg", "/home/p", "/set"},
                                           DirectoryCase{"", "/env", "/xdg", "/home/p", "/env"},
                                           DirectoryCase{"", "", "/xdg", "/home/p", "/xdg/deckfront"},
                                           DirectoryCase{"", nullptr, nullptr, "/home/p", "/home/p/.local/share/deckfront"},
                                           // A relative XDG_DATA_HOME is invalid and ignored.
                                           DirectoryCase{"", nullptr, "relative", "/home/p", "/home/p/.local/share/deckfront"}),
                         testsupport::PrintedCaseName());

TEST_F(PrefsTest, OpensOnFirstUseAndMovesWithTheDirectory) {
    const std::string first = (dir / "first" / "nested").string();
    Prefs::SetDirectory(first);
    EXPECT_FALSE(std::filesystem::exists(first)) << "nothing is touched before the first use";
    EXPECT_TRUE(Prefs::SetInt("coin", 12));
    EXPECT_TRUE(std::filesystem::exists(first + "/preferences.db"));

    Prefs::SetDirectory((dir / "second").string());
    // The second directory has a store of its own, so coin is found again only on return to the
    // first.
    EXPECT_FALSE(Prefs::HasKey("coin"));
    Prefs::SetDirectory(first);
    EXPECT_EQ(Prefs::GetInt("coin"), 12);
    EXPECT_TRUE(log.errors.empty());
}
