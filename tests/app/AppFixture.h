#pragma once
// The program end to end: a save folder of its own per test, the game's own assets, the log
// captured, and two ways to play: the program itself as a child process (what a person runs),
// or a GameRun in this process (so the scene can be looked into afterwards).
#include <gtest/gtest.h>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AuthoredData.h"
#include "GameRun.h"
#include "Options.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/Prefs.h"
#include "tests/app/Support.h"

namespace apptest {

using testsupport::ProgramOutput;
using testsupport::RunProgram;

class AppFixture : public testing::Test {
protected:
    void SetUp() override { engine::Prefs::SetDirectory(Path("save")); }

    void TearDown() override {
        run.reset();
        engine::Prefs::SetDirectory("");
    }

    // A path inside the test's own folder.
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // The game's own authored data, loaded once per test.
    AuthoredData& Assets() {
        if (!assets_) assets_ = AuthoredData::Load(DECKFRONT_SOURCE_ASSETS);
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

    int Logged(std::string_view line) const { return log.Count(line); }

    testsupport::LogCapture log;
    std::unique_ptr<GameRun> run;

private:
    testsupport::TempDir dir_{"deckfront-app"};
    std::unique_ptr<AuthoredData> assets_;
    Options options_;
};

inline Options Autoplayed(int levels) {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.levels = levels;
    return o;
}

}  // namespace apptest
