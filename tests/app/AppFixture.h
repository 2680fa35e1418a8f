#pragma once
// The program end to end: a save folder of its own per test, the game's own assets, the log
// captured, and two ways to play: the program itself as a child process (what a person runs),
// or a GameRun in this process (so the scene can be looked into afterwards).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameRun.h"
#include "Options.h"
#include "battle/AssetLoader.h"
#include "battle/GameAssets.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/Prefs.h"

namespace apptest {

struct ProgramOutput {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
};

class AppFixture : public testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("deckfront_app_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::Prefs::SetDirectory(Path("save"));
        engine::Log::SetQuiet(true);
        previousSink_ = engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { log.emplace_back(line); });
    }

    void TearDown() override {
        run.reset();
        engine::Log::SetSink(previousSink_);
        engine::Log::SetQuiet(false);
        engine::Prefs::SetDirectory("");
        std::filesystem::remove_all(dir_);
    }

    // A path inside the test's own folder.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The program with these arguments, to its end; environment holds NAME=VALUE settings for it.
    ProgramOutput RunProgram(const std::vector<std::string>& args, const std::vector<std::string>& environment = {}) const {
        std::string command = "env";
        for (const std::string& setting : environment) command += " " + Quote(setting);
        command += " " + Quote(DECKFRONT_PROGRAM);
        for (const std::string& a : args) command += " " + Quote(a);
        const std::string errPath = Path("stderr.txt");
        command += " 2>" + Quote(errPath);
        ProgramOutput output;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return output;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.out.append(buffer, n);
        int status = pclose(pipe);
        output.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::ifstream err(errPath);
        output.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
        return output;
    }

    // The game's own assets, loaded once per test.
    GameAssets& Assets() {
        if (!assets_) assets_ = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
        return *assets_;
    }

    // A headless run in this process on the test's save, the generator seeded first.
    GameRun& Play(Options options, std::uint64_t seed, Autoplay::Settings bot = {}) {
        options.headless = true;
        options_ = options;
        run.reset();
        engine::Random::Seed(seed);
        run = std::make_unique<GameRun>(options_, Assets(), nullptr, bot);
        run->Play();
        return *run;
    }

    int Logged(std::string_view line) const {
        int n = 0;
        for (const std::string& l : log) n += l == line ? 1 : 0;
        return n;
    }

    std::vector<std::string> log;
    std::unique_ptr<GameRun> run;

private:
    static std::string Quote(const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    }

    std::filesystem::path dir_;
    std::unique_ptr<GameAssets> assets_;
    Options options_;
    engine::Log::Sink previousSink_;
};

inline Options Autoplayed(int levels) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = levels;
    return o;
}

}  // namespace apptest
