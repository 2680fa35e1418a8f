/*
 * Hands task indexes to forked children, keeping at most jobs of them alive, and collects each
 * child's string over its own pipe. The main loop starts children while a slot is free and
 * otherwise calls reapOne, which reads the pipes and, at end of file, reaps the child and files
 * its string under its index, whatever order the children finish in. With jobs at 1 or below
 * nothing is forked.
 */
#include "ForkEach.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <map>

namespace {

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // A pipe may take only part of the bytes, so each round resumes at done.
        ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

struct Child {
    int index;
    int fd;
};

}  // namespace

std::vector<std::optional<std::string>> ForkEach(int count, int jobs, const std::function<std::string(int)>& task) {
    std::vector<std::optional<std::string>> results(static_cast<std::size_t>(count > 0 ? count : 0));
    if (jobs <= 1) {
        for (int i = 0; i < count; ++i) results[static_cast<std::size_t>(i)] = task(i);
        return results;
    }
    std::map<pid_t, Child> running;
    std::map<pid_t, std::string> received;
    int next = 0;
    // Every running child's pipe is drained as it writes, so a long result never blocks it; the
    // child is reaped when its pipe closes.
    auto reapOne = [&] {
        std::vector<pollfd> polled;
        // Runs parallel to polled; both are copies, so erasing from running below does not disturb
        // the loop.
        std::vector<pid_t> pids;
        for (const auto& [pid, child] : running) {
            polled.push_back({child.fd, POLLIN, 0});
            pids.push_back(pid);
        }
        // An interrupted poll changes nothing; the main loop calls again.
        if (poll(polled.data(), polled.size(), -1) < 0) return;
        for (std::size_t k = 0; k < polled.size(); ++k) {
            if (!(polled[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            ssize_t n = read(polled[k].fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) {
                received[pids[k]].append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            const Child child = running.at(pids[k]);
            close(child.fd);
            int status = 0;
            while (waitpid(pids[k], &status, 0) < 0 && errno == EINTR) {
            }
            // A child that was killed or exited non-zero keeps nullopt, and its partial bytes are
            // dropped.
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
                results[static_cast<std::size_t>(child.index)] = std::move(received[pids[k]]);
            received.erase(pids[k]);
            running.erase(pids[k]);
        }
    };
    while (next < count || !running.empty()) {
        if (next < count && static_cast<int>(running.size()) < jobs) {
            int fds[2];
            if (pipe(fds) != 0) {
                // Reaping a child frees a descriptor for the next try; with none running, the
                // remaining results stay empty.
                if (running.empty()) break;
                reapOne();
                continue;
            }
            const int index = next++;
            pid_t pid = fork();
            if (pid == 0) {
                close(fds[0]);
                const bool written = WriteAll(fds[1], task(index));
                close(fds[1]);
                // _exit skips the exit handlers and stdio buffers inherited from the parent.
                _exit(written ? 0 : 1);
            }
            // While the parent held this write end, the pipe would never report end of file.
            close(fds[1]);
            if (pid < 0) {
                close(fds[0]);
                continue;
            }
            running.emplace(pid, Child{index, fds[0]});
            continue;
        }
        reapOne();
    }
    return results;
}
