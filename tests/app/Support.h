#pragma once
// The program as a person starts it: a child process with its own arguments, environment and
// limits, its output captured. A run without root's privileges starts a copy of the program
// and its assets from a world-readable folder, so it works wherever the checkout lies.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/engine/Support.h"

namespace testsupport {

struct ProgramLimits {
    bool unprivileged = false;       // run as nobody when started as root (root writes anywhere)
    std::optional<rlim_t> fileSize;  // bytes any file may grow to: a full disk, without root
};

struct ProgramOutput {
    int exitCode = -1;  // 128 + signal when killed, -1 when no child could be made
    std::string out;    // stdout
    std::string err;    // stderr

    std::vector<std::string> Lines() const { return Split(out); }
    // The error lines, sanitizer reports included.
    std::vector<std::string> ErrorLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : Split(err))
            if (line.rfind("error: ", 0) == 0 || line.find("runtime error") != std::string::npos ||
                line.find("Sanitizer") != std::string::npos)
                lines.push_back(line);
        return lines;
    }
    // Soldiers the player placed in the first level, from its summary line; -1 without one.
    int PlacedInLevelOne() const {
        std::smatch m;
        if (!std::regex_search(out, m, std::regex("level 1: [^\\n]*placed (\\d+)"))) return -1;
        return std::stoi(m[1]);
    }

private:
    static std::vector<std::string> Split(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

// Exit status of a child that could not give up root's privileges, or could not start.
constexpr int kCannotDropPrivileges = 126;
constexpr int kCannotStart = 127;

namespace detail {

constexpr uid_t kNobody = 65534;

// The program and its assets, copied once per test program where any user may run them.
inline std::string ReachableProgram() {
    static std::unique_ptr<TempDir> copy;
    if (!copy) {
        namespace fs = std::filesystem;
        copy = std::make_unique<TempDir>("deckfront-program");
        fs::permissions(copy->path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                          fs::perms::others_read | fs::perms::others_exec);
        fs::copy_file(DECKFRONT_PROGRAM, *copy / "deckfront");
        fs::copy(DECKFRONT_SOURCE_ASSETS, *copy / "assets", fs::copy_options::recursive);
        for (const auto& entry : fs::recursive_directory_iterator(copy->path()))
            fs::permissions(entry.path(), fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    }
    return (*copy / "deckfront").string();
}

// In the child: a reason on stderr and the status, never returning.
[[noreturn]] inline void Fail(int status, const std::string& what) {
    const std::string line = "cannot " + what + ": " + std::strerror(errno) + "\n";
    [[maybe_unused]] ssize_t n = write(STDERR_FILENO, line.data(), line.size());
    _exit(status);
}

}  // namespace detail

// Runs the program to its end; environment holds NAME=VALUE settings added to this process's,
// and NAME alone takes that one away.
inline ProgramOutput RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {},
                                const ProgramLimits& limits = {}) {
    const bool dropPrivileges = limits.unprivileged && geteuid() == 0;
    const std::string program = dropPrivileges ? detail::ReachableProgram() : std::string(DECKFRONT_PROGRAM);
    int outPipe[2], errPipe[2];
    if (pipe(outPipe) != 0 || pipe(errPipe) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], STDOUT_FILENO);
        dup2(errPipe[1], STDERR_FILENO);
        for (int fd : {outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        for (const std::string& setting : environment) {
            if (setting.find('=') == std::string::npos) unsetenv(setting.c_str());
            else putenv(const_cast<char*>(setting.c_str()));
        }
        if (limits.fileSize) {
            // Past the limit a write fails with EFBIG, as on a full disk, instead of killing the writer.
            signal(SIGXFSZ, SIG_IGN);
            rlimit r{*limits.fileSize, *limits.fileSize};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        if (dropPrivileges && (setgid(detail::kNobody) != 0 || setuid(detail::kNobody) != 0))
            detail::Fail(kCannotDropPrivileges, "give up root's privileges");
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        detail::Fail(kCannotStart, "start " + program);
    }
    close(outPipe[1]);
    close(errPipe[1]);
    ProgramOutput o;
    if (pid < 0) {
        close(outPipe[0]);
        close(errPipe[0]);
        return o;
    }
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&o.out, &o.err};
    for (int open = 2; open > 0;) {
        if (poll(fds, 2, -1) < 0 && errno != EINTR) break;
        for (int i = 0; i < 2; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buffer[4096];
            ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
    }
    int status = 0;
    waitpid(pid, &status, 0);
    o.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return o;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace testsupport
