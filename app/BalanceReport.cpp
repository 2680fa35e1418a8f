#include "BalanceReport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "GameRun.h"
#include "AuthoredData.h"
#include "data/DeckReward.h"
#include "data/GameAssets.h"
#include "battle/SaveManagerBase.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/prefs/Prefs.h"
#include "units/UnitManager.h"

namespace {

constexpr double kShopSeconds = 10;  // real seconds the bot gets to buy its upgrades

// A save directory of its own for one run, removed afterwards; the store goes back to where it was.
class FreshSave {
public:
    FreshSave() : previous_(engine::Prefs::Directory()) {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("deckfront-balance-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        engine::Prefs::SetDirectory(path_.string());
    }
    ~FreshSave() {
        engine::Prefs::SetDirectory(previous_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    FreshSave(const FreshSave&) = delete;
    FreshSave& operator=(const FreshSave&) = delete;

private:
    std::string previous_;
    std::filesystem::path path_;
};

int LevelCoins(const TimedDeck& deck) {
    int coins = UnitManager::kBaseCoins * UnitManager::kBaseCoinValue;
    for (const auto& entry : deck.timedCards)
        for (const Card* card : entry.cards) coins += card->spawnAmount;  // one coin of value 1 per soldier
    return coins;
}

Options HeadlessBot() {
    Options o;
    o.headless = true;
    o.autoplay = true;
    o.skipTutorial = true;  // the report measures the levels, not the guided first battle
    return o;
}

// Spends the stored save's coins through the upgrade screen; the save is written as the run
// ends. Returns the upgrades bought.
int Shop(AuthoredData& data) {
    Options options = HeadlessBot();
    options.seconds = kShopSeconds;
    Autoplay::Settings shopper;
    shopper.placeCards = false;
    shopper.takeRewards = false;
    GameRun run(options, data, nullptr, shopper);
    run.Play([&run] { return run.bot()->doneShopping(); });
    run.Finish();
    return run.bot()->upgradesBought();
}

// Quiet runs: only errors reach the terminal.
class QuietLog {
public:
    QuietLog() {
        engine::Log::SetQuiet(true);
        previous_ = engine::Log::SetSink([](engine::Log::Level level, std::string_view line) {
            if (level == engine::Log::Level::Error) std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        });
    }
    ~QuietLog() {
        engine::Log::SetSink(previous_);
        engine::Log::SetQuiet(false);
    }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    engine::Log::Sink previous_;
};

}  // namespace

SaveData BalanceReport::PlausibleSave(const GameAssets& assets, int levelIndex, bool withCoins) {
    const auto& constants = assets.constants;
    if (!constants.playerDefaultDeck) throw std::logic_error("balance: the assets have no default deck");
    SaveData save;
    save._PlayerDeck = std::make_unique<Deck::Data>();
    save._PlayerDeck->Fill(constants.playerDefaultDeck);
    const std::size_t count = constants.enemyDecksPerLevel.size();
    for (int i = 0; i < levelIndex; ++i) {
        const std::size_t wrapped = static_cast<std::size_t>(i) % count;
        DeckReward::Join(*save._PlayerDeck, *constants.playerRewards.at(wrapped), constants.growth);
        if (withCoins)
            save.coinCount = static_cast<std::int32_t>(std::min<std::int64_t>(
                std::int64_t{save.coinCount} + LevelCoins(*constants.enemyDecksPerLevel[wrapped]), std::numeric_limits<std::int32_t>::max()));
    }
    save.levelIndex = levelIndex;
    return save;
}

std::vector<BalanceReport::Row> BalanceReport::Play(AuthoredData& data, int runs, std::optional<int> levels, std::uint64_t seed) {
    QuietLog quiet;
    const GameAssets& assets = *data.game;
    const int count = static_cast<int>(assets.constants.enemyDecksPerLevel.size());
    const int played = levels ? std::min(*levels, count) : count;
    std::vector<Row> rows;
    for (int level = 0; level < played; ++level) {
        Row row;
        row.level = level + 1;
        for (bool upgraded : {false, true}) {
            LevelResult& result = upgraded ? row.upgraded : row.bare;
            double seconds = 0, upgrades = 0;
            for (int r = 0; r < runs; ++r) {
                FreshSave store;
                SaveData save = PlausibleSave(assets, level, upgraded);
                result.coins = save.coinCount;
                engine::Prefs::SetString(kSaveDataKey, save.ToJson());
                // Both ways meet the same battle seeds.
                const std::uint64_t runSeed = seed + static_cast<std::uint64_t>(level) * 1000 + static_cast<std::uint64_t>(r);
                engine::Random::Seed(runSeed);
                if (upgraded) upgrades += Shop(data);
                engine::Random::Seed(runSeed);
                Options options = HeadlessBot();
                options.levels = 1;
                GameRun run(options, data, nullptr);
                run.Play();
                run.Finish();
                std::vector<LevelRecord> records = run.levels().Records();
                if (!records.empty()) {
                    result.wins += records.front().outcome == LevelRecord::Outcome::Win ? 1 : 0;
                    seconds += records.front().seconds;
                }
                ++result.runs;
            }
            result.meanSeconds = runs > 0 ? seconds / runs : 0;
            result.meanUpgrades = runs > 0 ? upgrades / runs : 0;
        }
        rows.push_back(row);
    }
    return rows;
}

std::string BalanceReport::Format(const std::vector<Row>& rows, int runs, std::uint64_t seed) {
    std::string out = "balance: " + std::to_string(runs) + " bot runs a level, each from a fresh save, seed " + std::to_string(seed) + "\n";
    out += "level  as dealt             with upgrades        coins  upgrades\n";
    char line[160];
    for (const Row& row : rows) {
        std::snprintf(line, sizeof line, "%5d  %2d/%-2d won %7.1f s   %2d/%-2d won %7.1f s   %5d  %8.1f\n", row.level, row.bare.wins,
                      row.bare.runs, row.bare.meanSeconds, row.upgraded.wins, row.upgraded.runs, row.upgraded.meanSeconds,
                      row.upgraded.coins, row.upgraded.meanUpgrades);
        out += line;
    }
    return out;
}
