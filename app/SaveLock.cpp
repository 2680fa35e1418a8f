#include "SaveLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

std::optional<std::string> SaveLock::Take(const std::string& directory) {
    std::error_code ec;
    std::filesystem::create_directories(directory, ec);
    const std::string path = (std::filesystem::path(directory) / kFileName).string();
    // Left open on purpose: the descriptor holds the lock for the rest of the run.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return std::nullopt;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
    const int error = errno;
    close(fd);
    if (error != EWOULDBLOCK) return std::nullopt;
    return "another deckfront is playing on the save in " + directory + "; only one may use it at a time";
}
