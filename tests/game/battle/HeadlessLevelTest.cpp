#include "BattleFixture.h"
#include "data/AssetLoader.h"

using HeadlessLevel = BattleFixture;

// The game's first level from its own assets, stepped headless at 60 frames a second: every
// schedule entry comes out on time, in order, around the enemy spawn point.
TEST_F(HeadlessLevel, FirstLevelReleasesItsScheduleInOrder) {
    std::unique_ptr<GameAssets> content = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
    const TimedDeck& first = *content->constants.enemyDecksPerLevel.at(0);
    Build(*content);
    Step();
    ASSERT_EQ(LevelLabel(), "LEVEL 1");
    engine::Vec3 spawn = level().enemySpawnLocation->position();

    struct Expected {
        std::string card;
        float timeStamp;
    };
    std::vector<Expected> expected;
    for (const auto& entry : first.timedCards)
        for (const Card* card : entry.cards)
            for (int i = 0; i < card->spawnAmount; ++i) expected.push_back({card->name, entry.timeStamp});

    std::vector<float> placedAt;  // level time of each placement
    onLog = [&](engine::Log::Level, std::string_view line) {
        if (line.starts_with("PlaceSoldier")) placedAt.push_back(scene->time.time - level().levelBeginTimestep);
    };
    // A second past the last entry: later the placed soldiers decide the level, which starts over.
    while (scene->time.time - level().levelBeginTimestep < first.timedCards.back().timeStamp + 1) scene->Step(testsupport::kDisplayFrame);

    std::vector<Placement> placed = Placements();
    ASSERT_EQ(placed.size(), expected.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].team, "TEAM_RED");
        EXPECT_EQ(placed[i].card, expected[i].card);
        EXPECT_GE(placedAt[i], expected[i].timeStamp);
        EXPECT_LT(placedAt[i], expected[i].timeStamp + 2.0f / 60);
        EXPECT_LE(std::abs(placed[i].position.x - spawn.x), LevelManager::kSpawnSpread);
        EXPECT_LE(std::abs(placed[i].position.z - spawn.z), LevelManager::kSpawnSpread);
    }
    EXPECT_TRUE(level().PLAYING_LEVEL);
    EXPECT_EQ(units().enemyBuilding->maxHealth, first.maxBuildingHealh);
    EXPECT_EQ(save()._PlayerDeck->_Cards->size(), content->constants.playerDefaultDeck->cards.size());
    scene.reset();  // before the assets it points into
}
