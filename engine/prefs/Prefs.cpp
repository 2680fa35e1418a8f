/*
 * Picks the save directory and keeps one store for the process, opened by the first call that
 * needs it. The path is worked out when the store opens, so a later change of the environment
 * reaches it only after Close.
 */
#include "engine/prefs/Prefs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace engine {
namespace {

struct State {
    std::string directory;  // set by the program; empty: the default
    std::unique_ptr<PreferenceStore> store;
};

State& state() {
    static State s;
    return s;
}

// Unset and empty look the same to callers, so both fall through to the next choice.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeDirectory() {
    if (std::string home = Environment("HOME"); !home.empty()) return home;
    // Covers processes started without HOME; the working directory is the last resort.
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return ".";
}

}  // namespace

void Prefs::SetDirectory(std::string directory) {
    state().directory = std::move(directory);
    Close();
}

std::string Prefs::Directory() {
    if (!state().directory.empty()) return state().directory;
    if (std::string fromEnvironment = Environment("DECKFRONT_SAVE_DIR"); !fromEnvironment.empty()) return fromEnvironment;
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::string data = Environment("XDG_DATA_HOME"); !data.empty() && data.front() == '/')
        return (std::filesystem::path(data) / "deckfront").string();
    return (std::filesystem::path(HomeDirectory()) / ".local" / "share" / "deckfront").string();
}

std::string Prefs::FilePath() { return (std::filesystem::path(Directory()) / kFileName).string(); }

// References handed out by Store() dangle after this, so fetch the store anew instead of keeping
// one.
void Prefs::Close() { state().store.reset(); }

PreferenceStore& Prefs::Store() {
    State& s = state();
    if (!s.store) s.store = std::make_unique<PreferenceStore>(FilePath());
    return *s.store;
}

}  // namespace engine
