#pragma once
// One program at a time on a save directory: two would each overwrite the other's progress.
// The lock is an advisory lock on a file beside the store, held for the life of the SaveLock
// (the system lets go of it even when the process is killed) and removed with it, so a clean
// exit leaves nothing behind in the save folder.
#include <memory>
#include <string>

class SaveLock {
public:
    // Locks directory, making it when missing. A directory that exists but cannot be written
    // gets a lock that holds nothing (readOnly): nothing can be saved there, so nothing can be
    // lost by two programs. Answers nothing, with the reason in error, when another program
    // holds the lock or the directory cannot be made, reached or locked.
    static std::unique_ptr<SaveLock> Take(const std::string& directory, std::string& error);
    ~SaveLock();
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;

    bool readOnly() const { return fd_ < 0; }

    static constexpr const char* kFileName = "deckfront.lock";

private:
    SaveLock(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}

    std::string path_;
    int fd_;
};
