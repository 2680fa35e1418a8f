// Start-up: the wall time from starting the program to the end of its first battle frame,
// headless. Measured from outside, as a player waits for it: the program beside this one is
// started with a one-frame run and timed until it has exited, so the figure also holds the save
// at exit and the teardown (an upper bound of the time to the first frame). The save directory
// is kept between runs, so every run after the first starts as a returning player's would.
//
//   build-rel/startup_bench
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::filesystem::path Program() { return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "deckfront"; }

// Exit status of one run, or -1 when it could not be started.
int RunOnce(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void BM_StartToFirstFrame(benchmark::State& state) {
    std::string dir = (std::filesystem::temp_directory_path() / "deckfront-startup-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    // One frame of 1/60 s, with the same seed every time.
    const std::vector<std::string> args = {Program().string(), "--headless", "--seconds", "0.01", "--seed", "1", "--save-dir", dir};
    if (int status = RunOnce(args); status != 0) {  // also makes the save a returning player has
        state.SkipWithError(("deckfront exited with " + std::to_string(status)).c_str());
        return;
    }
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int status = RunOnce(args);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (status != 0) {
            state.SkipWithError(("deckfront exited with " + std::to_string(status)).c_str());
            break;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
