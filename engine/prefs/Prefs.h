#pragma once
// The application's preference store, opened on first use in the save directory:
//   1. the directory the program sets (its --save-dir option),
//   2. else the environment variable DECKFRONT_SAVE_DIR,
//   3. else $XDG_DATA_HOME/deckfront, else ~/.local/share/deckfront.
// Not thread-safe: everything runs on the main loop.
#include <string>
#include <string_view>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class Prefs {
public:
    Prefs() = delete;

    static constexpr const char* kFileName = "preferences.db";

    // Closes the open store; the next use opens the file in the new directory (empty: the default).
    static void SetDirectory(std::string directory);
    static std::string Directory();
    static std::string FilePath();
    // Closes the store; the next use opens it again.
    static void Close();
    static PreferenceStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0) { return Store().GetFloat(key, defaultValue); }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static std::optional<std::string> FindString(std::string_view key) { return Store().FindString(key); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static bool SetInt(std::string_view key, int value) { return Store().SetInt(key, value); }
    static bool SetFloat(std::string_view key, float value) { return Store().SetFloat(key, value); }
    static bool SetString(std::string_view key, std::string_view value) { return Store().SetString(key, value); }
    static bool DeleteKey(std::string_view key) { return Store().DeleteKey(key); }
    static bool CopyKey(std::string_view from, std::string_view to) { return Store().CopyKey(from, to); }
    static bool DeleteAll() { return Store().DeleteAll(); }
};

}  // namespace engine
