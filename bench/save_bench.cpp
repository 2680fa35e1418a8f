// Save and load of a record with 50 cards: the whole path (text, log line, store) and the
// text conversion alone. The store lives in a fresh folder under the system's temporary folder,
// so the save figures include one synced commit on that disk.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "battle/SaveManager.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/prefs/Prefs.h"

namespace {

constexpr int kCards = 50;

// Builds an equal record on every call, from plain arithmetic on the card index, so the benchmarks
// here all work on the same data. Card 49, the last, gets unit type 9, level 10, health 443 and
// damage 59.
SaveData FiftyCardRecord() {
    SaveData record;
    record.saveGenerated = true;
    record.onboardingList = std::vector<bool>{true};
    record._PlayerDeck = std::make_unique<Deck::Data>();
    record._PlayerDeck->maxBuildingHealh = 250;
    // The list has to exist before the loop can append through it.
    record._PlayerDeck->_Cards.emplace();
    for (int i = 0; i < kCards; ++i) {
        Card card;
        card.unitType = static_cast<UnitType>(5 + i % 5);
        card.level = 1 + i / 5;
        card.spawnAmount = 1 + i % 4;
        card.maxHealth = 100 + 7 * i;
        card.damage = 10 + i;
        card.fireRate = 1.025f + 0.1f * static_cast<float>(i % 3);
        card.accuracy = 0.8f;
        card.range = 5.5f + 0.25f * static_cast<float>(i % 7);
        card.speed = 1.1f;
        record._PlayerDeck->_Cards->push_back(std::make_unique<Card::Data>(card));
    }
    record.levelIndex = 42;
    record.coinCount = 1234;
    return record;
}

// A scene with a SaveManager holding the record, its store in a fresh folder.
class SaveScene {
public:
    SaveScene() {
        std::string pattern = (std::filesystem::temp_directory_path() / "deckfront-bench-XXXXXX").string();
        // mkdtemp replaces the trailing X letters in the string itself, so the buffer must be
        // writable and dir_ is taken from it only afterwards.
        if (!mkdtemp(pattern.data())) std::abort();
        dir_ = pattern;
        // The folder is chosen before the manager exists, so that the manager's first access to
        // the store already goes there.
        engine::Prefs::SetDirectory(dir_.string());
        engine::Log::SetQuiet(true);
        manager = scene_.Create("SaveManager")->AddComponent<SaveManager>();
        manager->saveData = FiftyCardRecord();
        // Gives BM_Load a stored record to read.
        manager->Save();
    }
    ~SaveScene() {
        engine::Prefs::SetDirectory("");
        engine::Log::SetQuiet(false);
        std::error_code ec;
        // The overload with an error code reports file errors without throwing; an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(dir_, ec);
    }
    SaveManager* manager = nullptr;

private:
    std::filesystem::path dir_;
    engine::Scene scene_;
};

void BM_Save(benchmark::State& state) {
    SaveScene s;
    for (auto _ : state) {
        // Each save gets a record that differs from the one saved before it.
        s.manager->saveData.levelIndex += 1;
        s.manager->Save();
    }
}
BENCHMARK(BM_Save)->Unit(benchmark::kMicrosecond);

void BM_Load(benchmark::State& state) {
    SaveScene s;
    for (auto _ : state) {
        s.manager->Load();
        benchmark::DoNotOptimize(s.manager->saveData.levelIndex);
    }
    // Checked once, after the timed loop. The null test comes first because the card list is
    // reached through the deck pointer.
    if (!s.manager->saveData._PlayerDeck || s.manager->saveData._PlayerDeck->_Cards->size() != kCards)
        state.SkipWithError("the loaded record lost its cards");
}
BENCHMARK(BM_Load)->Unit(benchmark::kMicrosecond);

void BM_ToJson(benchmark::State& state) {
    const SaveData record = FiftyCardRecord();
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
    state.SetLabel(std::to_string(record.ToJson().size()) + " bytes");
}
BENCHMARK(BM_ToJson)->Unit(benchmark::kMicrosecond);

void BM_FromJson(benchmark::State& state) {
    const std::string text = FiftyCardRecord().ToJson();
    std::string error;
    // The result is destroyed within the iteration, so the time covers freeing it as well as
    // parsing.
    for (auto _ : state) benchmark::DoNotOptimize(SaveData::FromJson(text, error));
}
BENCHMARK(BM_FromJson)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
