#pragma once
// What the game's tests share: the engine's temporary folder and log capture, and the base of
// the battle fixtures: a battle scene on assets the test authors, a save store of its own, a
// fixed seed and a fixed frame step, every log line kept with the frame it came in.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleSetup.h"
#include "data/GameAssets.h"
#include "battle/LevelManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/prefs/Prefs.h"
#include "tests/engine/Support.h"
#include "units/UnitManager.h"

namespace testsupport {

class BattleBase : public testing::Test {
protected:
    BattleBase(float frame, std::uint64_t seed) : frame_(frame), seed_(seed) {}

    void SetUp() override {
        engine::Prefs::SetDirectory(saves_.str());
        engine::Random::Seed(seed_);
    }
    void TearDown() override {
        scene.reset();
        engine::Prefs::SetDirectory("");
    }

    Card& AddCard(const std::string& name, UnitType type) {
        auto card = std::make_unique<Card>();
        card->name = name;
        card->unitType = type;
        return *assets.cards.emplace(name, std::move(card)).first->second;
    }

    // The battle scene as the game wires it; its first frame is not yet stepped.
    void BuildScene(GameAssets& use) {
        scene = std::make_unique<engine::Scene>();
        BuildBattleManagers(*scene, use);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Step(frame_);
    }

    UnitManager& units() { return *UnitManager::THIS(); }
    LevelManager& level() { return *LevelManager::THIS(); }

    // How often exactly this line was logged.
    int Count(std::string_view line) const { return capture_.Count(line); }

    struct LogLine {
        std::int64_t frame;
        std::string line;
    };
    std::vector<LogLine> log;
    std::vector<std::string> errors;
    // Sees every log line as it comes, while the scene is in the state that logged it.
    std::function<void(engine::Log::Level, std::string_view)> onLog;

    GameAssets assets;
    std::unique_ptr<engine::Scene> scene;

private:
    float frame_;
    std::uint64_t seed_;
    TempDir saves_{"deckfront-battle"};
    LogCapture capture_{[this](engine::Log::Level level, std::string_view line) {
        log.push_back({scene ? scene->time.frameCount : 0, std::string(line)});
        if (level == engine::Log::Level::Error) errors.emplace_back(line);
        if (onLog) onLog(level, line);
    }};
};

}  // namespace testsupport
