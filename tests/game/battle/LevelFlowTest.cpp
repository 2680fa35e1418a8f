/*
 * Plays whole levels headless and checks how a level starts, releases its enemy waves, and ends in
 * a win or a loss. A test sets up the small asset set, calls Build and then Step; that first Step
 * loads the level, so the save fields a level reads are written between the two. Later calls to
 * Step or StepUntilLevelTime move scaled time forward while the managers act on it. Results are
 * read from the log, from the state of the managers, and from the SaveData preference for what a
 * win stores. A win or loss is forced by calling the building-killed handlers directly, without
 * waiting for the battle to be decided.
 */
#include <cmath>

#include "BattleFixture.h"
#include "data/SaveLimits.h"
#include "engine/nav/NavWorld.h"
#include "meta/SavedMeta.h"

using LevelFlow = BattleFixture;

// The small set has three timed decks, and the saved index is taken modulo three: 3 gives deck 0
// with 300 base health, 5 gives deck 2 with 500. The -1 row needs a modulo that stays
// non-negative, because -1 % 3 is -1 in C++ and would index outside the list. The label follows
// the wrapped deck, while the saved index itself must stay as it was.
TEST_F(LevelFlow, LevelIndexWrapsOntoTheTimedDecks) {
    UseSmallAssets();
    const struct { int levelIndex; int baseHealth; const char* label; } cases[] = {
        {0, 300, "LEVEL 1"}, {2, 500, "LEVEL 3"}, {3, 300, "LEVEL 1"}, {5, 500, "LEVEL 3"}, {-1, 500, "LEVEL 3"},
    };
    for (const auto& c : cases) {
        Build();
        // Written after Build and before Step, because the first Step reads the index when it
        // loads the level.
        save().levelIndex = c.levelIndex;
        Step();
        EXPECT_EQ(units().enemyBuilding->maxHealth, c.baseHealth) << c.levelIndex;
        EXPECT_EQ(LevelLabel(), c.label) << c.levelIndex;
        EXPECT_EQ(save().levelIndex, c.levelIndex);
        EXPECT_TRUE(level().PLAYING_LEVEL);
    }
}

TEST_F(LevelFlow, FirstLoadSetsUpHandTeamsAndADefaultDeck) {
    UseSmallAssets();
    Build();
    // Null before the first Step, so the deck checked below can only have come from loading the
    // level.
    ASSERT_EQ(save()._PlayerDeck, nullptr);
    Step();
    ASSERT_NE(save()._PlayerDeck, nullptr);
    ASSERT_EQ(save()._PlayerDeck->_Cards->size(), 2u);
    EXPECT_EQ((*save()._PlayerDeck->_Cards)[1]->unitType, UnitType::SOLDIER_HEAVY);
    EXPECT_EQ(save()._PlayerDeck->maxBuildingHealh, 500);

    // The hand is a clone, the bases are armed from the two decks.
    ASSERT_NE(actions().handDeck(), nullptr);
    EXPECT_NE(actions().handDeck(), save()._PlayerDeck.get());
    EXPECT_EQ(actions().handDeck()->_Cards->size(), 2u);
    EXPECT_EQ(units().playerBuilding->maxHealth, 500);
    // One entry per team, the player's first; the order is checked as well as the number.
    ASSERT_EQ(units().spawnedUnitsDic.size(), 2u);
    EXPECT_EQ(units().spawnedUnitsDic[0].first, Team::TEAM_BLUE);
    EXPECT_EQ(units().spawnedUnitsDic[1].first, Team::TEAM_RED);
}

TEST_F(LevelFlow, WaveEntriesComeDueOnScaledTimeAroundTheSpawnPoint) {
    UseSmallAssets();
    Build();
    Step();
    engine::Vec3 spawn = level().enemySpawnLocation->position();
    while (Placements().empty()) Step();
    float elapsed = scene->time.time - level().levelBeginTimestep;
    // Together the two bounds pin the release to one frame: level time has reached 1.0 now, and
    // one frame earlier it had not. A release that is a frame late would fail the second bound.
    EXPECT_GE(elapsed, 1.0f);
    EXPECT_LT(elapsed - kFrame, 1.0f);  // on the first frame it was due
    std::vector<Placement> placed = Placements();
    ASSERT_EQ(placed.size(), 2u);  // the card's whole spawnAmount at once

    // Two draws per soldier, x first, from the one shared generator.
    engine::Random::Seed(kSeed);
    for (const Placement& p : placed) {
        // The draws are separate statements because their order matters. As two arguments of one
        // call, the order would be left to the compiler and x and z could swap. A draw added
        // elsewhere between seeding and the spawn would also shift the sequence and fail the
        // position checks.
        float x = engine::Random::Range(-2.5f, 2.5f);
        float z = engine::Random::Range(-2.5f, 2.5f);
        EXPECT_EQ(p.team, "TEAM_RED");
        EXPECT_EQ(p.type, "SOLDIER_BASIC");
        EXPECT_NEAR(p.position.x, spawn.x + x, 1e-3);
        EXPECT_NEAR(p.position.y, spawn.y + ActionManager::kSoldierHeight, 1e-3);
        EXPECT_NEAR(p.position.z, spawn.z + z, 1e-3);
        EXPECT_EQ(p.frame, placed[0].frame);
    }
    // Different x values show that a soldier gets its own draws, not one offset shared by the
    // card.
    EXPECT_NE(placed[0].position.x, placed[1].position.x);

    // After the last entry nothing more comes, and the level goes on.
    Step(500);
    EXPECT_EQ(Placements().size(), 2u);
    EXPECT_FALSE(scene->routines.IsRunning(level().spawnEnemyRoutine));
    EXPECT_TRUE(level().PLAYING_LEVEL);
}

// Two entries share one time stamp, and a frame releases at most one of them. The heavy goes out
// first, then the basic card one frame later; its two soldiers share a frame because a card's
// whole spawnAmount goes out together.
TEST_F(LevelFlow, EqualTimeStampsGoOutOnConsecutiveFramesInListOrder) {
    UseSmallAssets();
    Build();
    save().levelIndex = 1;
    Step();
    StepUntilLevelTime(0.6f);
    // One more frame for the second entry; without it the count below would fall short of three.
    Step();
    std::vector<Placement> placed = Placements();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].card, "heavy");
    EXPECT_EQ(placed[1].card, "basic");
    EXPECT_EQ(placed[2].card, "basic");
    EXPECT_EQ(placed[1].frame, placed[0].frame + 1);
    EXPECT_EQ(placed[2].frame, placed[1].frame);
}

TEST_F(LevelFlow, NothingComesDueWhilePaused) {
    UseSmallAssets();
    Build();
    Step();
    // Half a second before the first entry is due, so a schedule that ran on real time would
    // release it during the pause.
    StepUntilLevelTime(0.5f);
    game().SetPaused(true);
    EXPECT_EQ(scene->time.timeScale, 0.0f);
    float elapsed = scene->time.time - level().levelBeginTimestep;
    Step(200);  // four seconds of real time
    // Exact equality is right here: with a time scale of 0 nothing is added to the scaled time, so
    // no rounding can creep in.
    EXPECT_EQ(scene->time.time - level().levelBeginTimestep, elapsed);
    EXPECT_TRUE(Placements().empty());
    game().SetPaused(false);
    EXPECT_EQ(scene->time.timeScale, 1.0f);
    StepUntilLevelTime(1.0f);
    EXPECT_EQ(Placements().size(), 2u);
}

TEST_F(LevelFlow, AnEntryDueAtOnceWaitsForTheTeamsAndTheHand) {
    UseSmallAssets();
    Card& basic = *assets.cards.at("basic");
    // The stamps are one before the level begins, one exactly at its start, and one too late for
    // this test. A basic card places two soldiers, so the first two entries account for four
    // placements.
    assets.timedDecks.at("l0")->timedCards = {{{&basic}, -1.0f}, {{&basic}, 0.0f}, {{&basic}, 5.0f}};
    Build();
    // Record the state of the level at each placement.
    std::vector<bool> ready;
    // Set before the first Step, since the first entry is already placed within it. A placement
    // adds one flag, so the vector checks both the number of soldiers and whether teams, hand and
    // base health were set up by then.
    onLog = [&](engine::Log::Level, std::string_view line) {
        if (line.starts_with("PlaceSoldier"))
            ready.push_back(units().spawnedUnitsDic.size() == 2 && actions().handDeck() != nullptr &&
                            units().enemyBuilding->maxHealth == 300);
    };
    Step();
    // The first entry goes out while the level loads, the second on the next frame.
    EXPECT_EQ(ready, std::vector<bool>({true, true}));
    Step();
    EXPECT_EQ(ready, std::vector<bool>({true, true, true, true}));
    // Ten more frames stay far below five seconds, so the third entry must still be waiting.
    Step(10);
    EXPECT_EQ(ready.size(), 4u);
}

TEST_F(LevelFlow, ALossRestartsTheSameLevelFromItsFirstEntry) {
    UseSmallAssets();
    Build();
    save().levelIndex = 2;
    save().coinCount = 7;
    Step();
    StepUntilLevelTime(2.0f);
    ASSERT_EQ(Placements().size(), 2u);
    // Two more seconds of play, so the restart happens well after the schedule's entries and level
    // time really has to go back to zero.
    Step(100);

    // The loss takes effect inside this call. No Step follows, so the new level must begin at
    // exactly the current scene time, with index, coins and deck kept.
    units().OnPlayerBuildingKilled();
    EXPECT_EQ(Count("Level Lost"), 1);
    EXPECT_EQ(level().levelBeginTimestep, scene->time.time);
    EXPECT_EQ(save().levelIndex, 2);
    EXPECT_EQ(save().coinCount, 7);
    EXPECT_EQ(save()._PlayerDeck->_Cards->size(), 2u);
    EXPECT_EQ(LevelLabel(), "LEVEL 3");
    EXPECT_FALSE(earn().Opened());

    // Placements of the first try are still counted, so the total stays at two until the restarted
    // schedule reaches 2.0 and then becomes four.
    StepUntilLevelTime(1.9f);
    EXPECT_EQ(Placements().size(), 2u);
    StepUntilLevelTime(2.0f);
    std::vector<Placement> placed = Placements();
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[2].card, "sniper");
    EXPECT_EQ(placed[3].card, "heavy");
}

TEST_F(LevelFlow, AWinRewardsAdvancesAndContinuesOnTheRewardScreen) {
    UseSmallAssets();
    Build();
    save().levelIndex = 5;
    Step();
    units().OnEnemyBuildingKilled();
    game().SetPaused(true);  // the win follows on real time
    // The win comes about a second and a half after the base falls. With 0.02 second frames this
    // is 72 steps or 1.44 s, still too early; the five steps below reach 1.54 s. The game is
    // paused, so a delay on scaled time would never end.
    Step(static_cast<int>(1.45f / kFrame));
    EXPECT_EQ(Count("Level Win"), 0);
    Step(5);
    EXPECT_EQ(Count("Level Win"), 1);

    // The level is torn down and the reward for the level won (timed deck 2) is in the deck.
    EXPECT_EQ(actions().handDeck(), nullptr);
    EXPECT_FALSE(scene->routines.IsRunning(level().spawnEnemyRoutine));
    // The index goes from 5 to 6 without wrapping; the wrapping happens when a deck is looked up.
    EXPECT_EQ(save().levelIndex, 6);
    ASSERT_TRUE(earn().Opened());
    ASSERT_EQ(save()._PlayerDeck->_Cards->size(), 3u);
    EXPECT_EQ(save()._PlayerDeck->_Cards->back()->unitType, UnitType::SOLDIER_SNIPER);
    EXPECT_EQ((*save()._PlayerDeck->_Cards)[0]->unitType, UnitType::SOLDIER_BASIC);
    EXPECT_EQ(engine::Prefs::GetString("SaveData"), save().ToJson()) << "a win is stored at once, not only at the next pause";

    // Nothing happens until the reward is taken, which loads levelIndex 6: LEVEL 1 with the reward in hand.
    game().SetPaused(false);
    Step(200);
    EXPECT_TRUE(Placements().empty());
    earn().Input_OnClick();
    // The second click must change nothing: the deck for index 6 is loaded once and the hand still
    // has three cards.
    earn().Input_OnClick();
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
    EXPECT_EQ(units().enemyBuilding->maxHealth, 300);
    EXPECT_EQ(actions().handDeck()->_Cards->size(), 3u);
    StepUntilLevelTime(1.0f);
    EXPECT_EQ(Placements().size(), 2u);
}

// A win pays the level's own reward beside the coins the enemies drop, stored with the win; what
// a win would pay is counted from the schedule, and what the level earned from the counter.
TEST_F(LevelFlow, AWinAlsoPaysTheLevelsOwnRewardWhenOneIsSet) {
    UseSmallAssets();
    Build();
    level().winCoins = 7;
    save().levelIndex = 2;  // one sniper and one heavy
    Step();
    const int baseCoins = UnitManager::kBaseCoins * UnitManager::kBaseCoinValue;
    // One coin for each of the two scheduled soldiers, ten from the base and the seven set above
    // make 19. The amount comes from the schedule, so it is known before any soldier is placed.
    EXPECT_EQ(level().CoinsOfWin(), 2 + baseCoins + 7);
    const int before = save().coinCount;
    units().OnEnemyBuildingKilled();
    Step(static_cast<int>(1.6f / kFrame));
    ASSERT_EQ(Count("Level Win"), 1);
    std::string error;
    // Parsed from the stored text instead of read from save(), to show that the reward was already
    // in what the win wrote.
    std::optional<SaveData> stored = SaveData::FromJson(engine::Prefs::GetString("SaveData"), error);
    ASSERT_TRUE(stored) << error;
    // A lower bound, because some of the base's coins may have landed before the save was written;
    // the exact sum is checked once they have all arrived.
    EXPECT_GE(stored->coinCount, before + 7) << "stored with the win";
    Step(static_cast<int>(3.0f / kFrame));  // the base's coins have all landed
    EXPECT_EQ(save().coinCount, before + baseCoins + 7);
    EXPECT_EQ(level().CoinsEarnedThisLevel(), baseCoins + 7);
    earn().Input_OnClick();
    EXPECT_EQ(level().CoinsEarnedThisLevel(), 0) << "the next level starts its count";
}

// At its bound the index stays, so the next start still reads the record, and the win counts.
TEST_F(LevelFlow, AWinAtTheLastLevelIndexKeepsTheIndexAndCountsTheWin) {
    UseSmallAssets();
    Build();
    save().levelIndex = SaveLimits::kMaxLevelIndex;
    Step();
    units().OnEnemyBuildingKilled();
    Step(static_cast<int>(1.6f / kFrame));
    EXPECT_EQ(Count("Level Win"), 1);
    EXPECT_EQ(save().levelIndex, SaveLimits::kMaxLevelIndex);
    // The index cannot show this win because it stays at its bound, so the separate counter has
    // to.
    EXPECT_EQ(level().levelsWon, 1);
    std::string error;
    EXPECT_TRUE(SaveData::FromJson(engine::Prefs::GetString("SaveData"), error)) << error;
}

// Past the schedules the label keeps counting and the enemy climbs its ladder, then grows.
TEST_F(LevelFlow, TheCampaignRaisesEachCycleOfTheSchedules) {
    UseSmallAssets();
    Campaign& campaign = assets.constants.campaign;
    campaign.showRealLevel = true;
    campaign.tierLadders = {{&assets.GetCard("basic"), &assets.GetCard("heavy")}};
    campaign.cycleFactor = 1.5f;
    campaign.bossEvery = 9;
    campaign.bossUnitFactor = 2;
    campaign.bossBaseFactor = 3;
    // With three schedules, index 3 is one full cycle on and index 6 two. Basic climbs to heavy in
    // the first cycle; the second is one step past the ladder's top, giving 100 * 1.5 = 150 health
    // and a base of 300 * 1.5 = 450. The sniper is on no ladder, so at index 8 both cycles count:
    // 1.5 * 1.5 * 2 = 4.5. Its base has one cycle factor and the boss factor: 500 * 1.5 * 3 =
    // 2250.
    const struct { int levelIndex; const char* label; int baseHealth; const char* card; int health; } cases[] = {
        {0, "LEVEL 1", 300, "basic", 100},
        {3, "LEVEL 4", 300, "heavy", 100},      // one tier up; the base waits for the ladder's top
        {6, "LEVEL 7", 450, "heavy@1.5", 150},  // past the top the factor takes over
        {8, "LEVEL 9 BOSS", 2250, "sniper@4.5", 450},  // a boss, and the label says so: both factors on the third schedule's sniper
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.levelIndex);
        // Lines left from the case before would otherwise put an old soldier at placed[0].
        log.clear();
        Build();
        save().levelIndex = c.levelIndex;
        Step();
        EXPECT_EQ(LevelLabel(), c.label);
        EXPECT_EQ(units().enemyBuilding->maxHealth, c.baseHealth);
        EXPECT_EQ(level().plan()->boss, c.levelIndex == 8);
        StepUntilLevelTime(2.1f);
        std::vector<Placement> placed = Placements();
        ASSERT_FALSE(placed.empty());
        EXPECT_EQ(placed[0].card, c.card);
        const auto& red = units().TeamUnits(Team::TEAM_RED);
        ASSERT_FALSE(red.empty());
        // Read from the living unit, so the factor must reach the soldier and not just the card's
        // name in the log.
        EXPECT_EQ(red[0]->maxHealth, c.health);
    }
}

TEST_F(LevelFlow, AWinIsJudgedByTheBaseLeftAndShownWithTheCoinsItEarned) {
    UseSmallAssets();
    assets.constants.campaign.twoStars = 0.5f;
    assets.constants.campaign.threeStars = 0.9f;
    Build();
    save().levelIndex = 5;
    // The coins held beforehand cover the spending of 15 below, and they must not show up in the
    // win's own count.
    save().coinCount = 20;
    Step();
    ASSERT_TRUE(Internal::SavedMeta::SavedMeta::THIS()->Transaction("coin", 7));
    ASSERT_TRUE(Internal::SavedMeta::SavedMeta::THIS()->Transaction("coin", -15));  // spending is not earning less
    units().playerBuilding->GetHit({0, 0, 1}, 200);  // 300 of 500 left
    units().OnEnemyBuildingKilled();
    Step(static_cast<int>(1.6f / kFrame));
    ASSERT_EQ(Count("Level Win"), 1);

    ASSERT_TRUE(level().lastWin());
    // 300 of 500 is 0.6, which is past the two-star mark of 0.5 and short of 0.9, so two stars.
    // The coins are 7 + 10 = 17: the 15 spent are not taken off. The number shown is 6, while the
    // stars are stored under index 5.
    const LevelWinResult& win = *level().lastWin();
    EXPECT_EQ(win.number, 6);
    EXPECT_FLOAT_EQ(win.baseLeft, 0.6f);
    EXPECT_EQ(win.stars, 2);
    EXPECT_EQ(win.coins, 7 + UnitManager::kBaseCoins * UnitManager::kBaseCoinValue) << "the kills' coins and the base's burst";
    EXPECT_EQ(save().BestStars(5), 2);
    EXPECT_EQ(Count("Level 6 won: 2 stars, base 60 %, coins +17"), 1);

    ASSERT_TRUE(earn().Opened());
    EXPECT_EQ(earn().victoryText->text(), EarnScreen::kVictory);
    EXPECT_EQ(earn().starTexts[0]->color(), EarnScreen::kStarWon);
    EXPECT_EQ(earn().starTexts[1]->color(), EarnScreen::kStarWon);
    EXPECT_EQ(earn().starTexts[2]->color(), EarnScreen::kStarMissed);
    EXPECT_EQ(earn().coinsText->text(), "+17 <sprite name=\"coin\">");
}

TEST_F(LevelFlow, ALossWhileTheWinIsPendingStillEndsInTheWin) {
    UseSmallAssets();
    Build();
    save().levelIndex = 1;
    Step();
    units().OnEnemyBuildingKilled();
    // Half a second in, the win is still about a second away, so the loss lands between the kill
    // and its reward.
    Step(25);
    units().OnPlayerBuildingKilled();  // the battle goes on while the win is pending
    EXPECT_EQ(Count("Level Lost"), 1);
    EXPECT_EQ(save().levelIndex, 1);
    // The loss has just restarted the level. The win must end that restarted level without loading
    // another, so this time may not change again.
    float reloadedAt = level().levelBeginTimestep;
    Step(60);
    EXPECT_EQ(Count("Level Win"), 1);
    EXPECT_EQ(level().levelBeginTimestep, reloadedAt);
    EXPECT_EQ(save().levelIndex, 2);
    EXPECT_TRUE(earn().Opened());
    EXPECT_EQ(save()._PlayerDeck->_Cards->size(), 3u);
    EXPECT_EQ(actions().handDeck(), nullptr);
}

TEST_F(LevelFlow, WithoutTimedDecksNoLevelStarts) {
    UseSmallAssets();
    Build();
    Step();
    // Cleared by hand so that a LoadLevel which marks the level as playing before it throws would
    // be noticed.
    level().PLAYING_LEVEL = false;
    assets.constants.enemyDecksPerLevel.clear();
    EXPECT_THROW(level().LoadLevel(0), std::logic_error);
    EXPECT_FALSE(level().PLAYING_LEVEL);
    EXPECT_EQ(LevelLabel(), "LEVEL 1");
}

TEST_F(LevelFlow, AWaveThatCannotBePlacedEndsWithAnErrorLine) {
    UseSmallAssets();
    Build();
    Step();
    std::string error;
    onLog = [&](engine::Log::Level lvl, std::string_view line) {
        // The view is copied into a string, so the text can still be checked after the callback
        // has returned.
        if (lvl == engine::Log::Level::Error) error = line;
    };
    // Without an ActionManager nothing can place the enemy's soldiers.
    scene->Destroy(&actions());
    Step();
    StepUntilLevelTime(1.0f);
    EXPECT_NE(error.find("enemy waves of l0 stopped: no ActionManager in the scene"), std::string::npos) << error;
    EXPECT_FALSE(scene->routines.IsRunning(level().spawnEnemyRoutine));
}

TEST_F(LevelFlow, AWaveLargerThanTheCrowdsRoomPlacesWhatFitsAndSaysSoOnce) {
    UseSmallAssets();
    assets.cards.at("basic")->spawnAmount = 40;
    Build();
    Step();
    engine::NavWorld& nav = *engine::NavWorld::Of(*scene);
    engine::CrowdSettings settings = nav.settings();
    // Room for exactly five more agents, counted after the level has loaded. Of the forty soldiers
    // five fit, and the log line must name the other 35.
    settings.capacity = nav.agentCount() + 5;
    nav.SetSettings(settings);
    StepUntilLevelTime(1.0f);
    // A further frame, to show that the rest of the wave is neither tried again nor reported a
    // second time.
    Step();
    EXPECT_EQ(Placements().size(), 5u);
    EXPECT_EQ(Count("enemy wave at 1.000000 s: the crowd is full; 35 soldiers are not placed"), 1);
    // The crowd's own message must be absent: the shortage is told in the wave's single line, not
    // once per refused soldier.
    EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const LogLine& l) { return l.line.starts_with("NavWorld: the crowd is full"); }));
}
