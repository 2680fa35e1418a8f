#include "SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

// Another program may remove the file between our open and our lock (it removes it as it
// exits); a lock on a removed file guards nothing, so the file locked must still be the one
// at the path.
bool StillThere(const std::string& path, int fd) {
    struct stat held {}, named {};
    return fstat(fd, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::unique_ptr<SaveLock> SaveLock::Take(const std::string& directory, std::string& error) {
    const std::string where = "the save folder " + directory;
    std::error_code ec;
    if (std::filesystem::exists(directory, ec) && !std::filesystem::is_directory(directory, ec)) {
        error = where + " is not a folder";
        return nullptr;
    }
    std::filesystem::create_directories(directory, ec);
    if (ec) {
        error = where + " cannot be made: " + ec.message();
        return nullptr;
    }
    if (access(directory.c_str(), W_OK | X_OK) != 0 && (errno == EACCES || errno == EROFS))
        return std::unique_ptr<SaveLock>(new SaveLock("", -1));
    const std::string path = (std::filesystem::path(directory) / kFileName).string();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) {
            error = where + " cannot be locked: " + path + ": " + std::strerror(errno);
            return nullptr;
        }
        if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(fd);
            error = failure == EWOULDBLOCK ? "another deckfront is playing on the save in " + directory + "; only one may use it at a time"
                                           : where + " cannot be locked: " + path + ": " + std::strerror(failure);
            return nullptr;
        }
        if (StillThere(path, fd)) return std::unique_ptr<SaveLock>(new SaveLock(path, fd));
        close(fd);
    }
    error = where + " cannot be locked: " + path + " keeps being removed";
    return nullptr;
}

SaveLock::~SaveLock() {
    if (fd_ < 0) return;
    // Removed while still held, so no one can lock the old file and be alone on the save.
    unlink(path_.c_str());
    close(fd_);
}
