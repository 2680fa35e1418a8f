#pragma once
// One program at a time on a save directory: two would each overwrite the other's progress.
// The lock is an advisory lock on a file beside the store, held until the process ends (the
// system lets go of it even when the process is killed).
#include <optional>
#include <string>

class SaveLock {
public:
    // Locks directory; answers the reason when another process holds it. A directory where the
    // lock file cannot be made (read-only, missing rights) is not locked: the store reports it.
    static std::optional<std::string> Take(const std::string& directory);

    static constexpr const char* kFileName = "deckfront.lock";
};
