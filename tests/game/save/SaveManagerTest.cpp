/*
 * Runs SaveManager through whole game starts against a real store: first run, load, pause, wipe,
 * damaged data and a change of scene. The tests put something in the store, start the game, then
 * check the record in memory, the stored keys and the captured log. The record is held in memory
 * and reaches the "SaveData" key when the application pauses or the scene is left. A value that
 * cannot be read is kept under "SaveData.unreadable" while play begins afresh. One parameterised
 * test covers the refused texts, so a new kind of refusal needs only a new row in UnreadableTexts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <fstream>
#include <functional>

#include "SaveFixture.h"
#include "engine/SceneHost.h"
#include "engine/SceneLibrary.h"

using engine::Prefs;

using SaveManagerTest = SaveFixture;

TEST_F(SaveManagerTest, FirstStartGeneratesOnceThenThePausedRecordIsLoaded) {
    SaveManager& first = Start();
    EXPECT_EQ(Count(log.infos, "First Save Data Generated"), 1);
    EXPECT_TRUE(first.saveData.saveGenerated);
    EXPECT_EQ(first.saveData.onboardingList, std::vector<bool>{true});
    // The manager leaves the deck absent on a first run and does not invent one; the null is what
    // tells later code to fill in the default deck.
    EXPECT_EQ(first.saveData._PlayerDeck, nullptr);
    EXPECT_FALSE(Prefs::HasKey("SaveData")) << "the record reaches the store only when the app is paused";

    // A won level: the reward card joins the deck and the index advances, in memory only.
    first.saveData = KnownRecord();
    first.saveData._PlayerDeck->_Cards->push_back(
        std::make_unique<Card::Data>(MakeCard(UnitType::SOLDIER_BAZOOKA, 1, 2, 90, 30, 0.5f, 0.9f, 6, 1)));
    first.saveData.levelIndex = 8;
    scene->ApplicationPause(false);
    EXPECT_FALSE(Prefs::HasKey("SaveData")) << "coming back does not save";
    scene->ApplicationPause(true);
    // Taken as a copy, because the next Start destroys the manager behind first and the text is
    // still needed to check the load.
    const std::string stored = Prefs::GetString("SaveData");
    EXPECT_EQ(stored, first.saveData.ToJson());
    EXPECT_EQ(log.infos.back(), stored) << "every save logs its text";
    // The closing "}]," shows that the reward card is the last in the list, and 6 and 1 are
    // written as 6.0 and 1.0.
    EXPECT_NE(stored.find(R"({"unitType":7,"level":1,"spawnAmount":2,"maxHealth":90,"damage":30,"fireRate":0.5,"accuracy":0.9,"range":6.0,"speed":1.0}],)"),
              std::string::npos);

    // The pause has just logged this same text, so without clearing, the count of 1 below could
    // not be put down to the load.
    log.infos.clear();
    SaveManager& second = Start();
    EXPECT_EQ(Count(log.infos, "First Save Data Generated"), 0);
    EXPECT_EQ(Count(log.infos, stored), 1) << "a non-empty load logs its text";
    EXPECT_EQ(second.saveData.levelIndex, 8);
    // The two cards of KnownRecord and the reward card.
    EXPECT_EQ(second.saveData._PlayerDeck->_Cards->size(), 3u);
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(SaveManagerTest, LoadsAStoredRecord) {
    Prefs::SetString("SaveData", kKnownRecordText);
    SaveManager& manager = Start();
    ExpectSameRecord(manager.saveData, KnownRecord());
    // The static accessor must give the manager of the current start, not one from a scene already
    // destroyed.
    EXPECT_EQ(SaveManager::THIS(), &manager);
}

TEST_F(SaveManagerTest, DeleteAtStartWipesEveryKeyAndStartsAFirstRun) {
    Prefs::SetString("SaveData", kKnownRecordText);
    Prefs::SetString("SaveData.unreadable", "{");
    Prefs::SetInt("music", 1);
    // The second run starts from what the first one saved with level index 3, so it shows that the
    // wipe happens at each start and also removes a record the game wrote itself.
    for (int run = 0; run < 2; ++run) {
        log.infos.clear();
        SaveManager& manager = Start(true);
        EXPECT_EQ(Count(log.infos, "First Save Data Generated"), 1) << "run " << run;
        EXPECT_EQ(manager.saveData.levelIndex, 0);
        EXPECT_FALSE(Prefs::HasKey("music"));
        EXPECT_FALSE(Prefs::HasKey("SaveData.unreadable"));
        manager.saveData.levelIndex = 3;
        scene->ApplicationPause(true);
    }
}

TEST_F(SaveManagerTest, AFailedSerialisationKeepsTheStoredRecord) {
    Prefs::SetString("SaveData", kKnownRecordText);
    SaveManager& manager = Start();
    // This byte is not valid UTF-8, so ToJson throws. The manager has to turn that into one logged
    // error and leave the store untouched.
    manager.saveData.baseInfo = "\xff";
    // A valid change beside the bad one: if any part of the new record were written, the stored
    // text would no longer equal the known one.
    manager.saveData.levelIndex = 99;
    scene->ApplicationPause(true);
    EXPECT_EQ(Prefs::GetString("SaveData"), kKnownRecordText);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("cannot be written"), std::string::npos) << log.errors[0];
}

TEST_F(SaveManagerTest, AnUnreadableStoreFileIsKeptAsideAndTheGameSavesAfresh) {
    const std::string garbage(8192, '\x7f');
    // Writes the store's file directly, without going through Prefs. The temporary stream closes
    // at the end of this statement, so the bytes are on disk before Start reads them.
    std::ofstream(dir / Prefs::kFileName, std::ios::binary) << garbage;
    SaveManager& manager = Start();
    ASSERT_EQ(log.errors.size(), 1u);
    const std::string copy = (dir / Prefs::kFileName).string() + ".unreadable-1";
    EXPECT_NE(log.errors[0].find(copy), std::string::npos) << log.errors[0];
    EXPECT_TRUE(manager.saveData.saveGenerated) << "play goes on from a first run";
    manager.saveData.levelIndex = 2;
    scene->ApplicationPause(true);
    // Still the single error from the start: saving after the damage must work quietly, with the
    // new store taking the place of the bad file.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(Prefs::GetString("SaveData"), manager.saveData.ToJson());
    // Binary mode on both the write and the read keeps the comparison exact, with no translation
    // of line ends.
    std::ifstream in(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage) << "the copy is the damaged file as it was";
}

TEST_F(SaveManagerTest, AnEmptyStoredTextIsAFirstRunWithoutAnError) {
    Prefs::SetString("SaveData", "");
    SaveManager& manager = Start();
    // The streamed message is evaluated only when the check fails, and then the list has a first
    // element, so the index is valid.
    EXPECT_TRUE(log.errors.empty()) << log.errors[0];
    EXPECT_FALSE(Prefs::HasKey("SaveData.unreadable"));
    EXPECT_EQ(Count(log.infos, "First Save Data Generated"), 1);
    EXPECT_EQ(manager.saveData._PlayerDeck, nullptr);
}

namespace {

// One refused text and the evidence expected for it.
struct Unreadable {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as GoogleTest requires.
    const char* name;
    std::string text;
    const char* reason;  // a part of the error line that says what is wrong
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Unreadable. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Unreadable& c, std::ostream* os) { *os << c.name; }

// The loop includes 1000 and so makes 1001 cards, one more than a deck may hold. The comma is left
// out before the first card only.
std::string OversizedDeck() {
    std::string cards;
    for (int i = 0; i <= 1000; ++i) cards += std::string(i ? "," : "") + R"({"unitType":5})";
    return R"({"_PlayerDeck":{"_Cards":[)" + cards + "]}}";
}

// The reason is searched for as a substring, so some rows give the full path of the field and
// others only its end. Keep each text to a single fault, or the error may name a different one
// from the one the row is about.
std::vector<Unreadable> UnreadableTexts() {
    const std::string known = kKnownRecordText;
    // Some numbers sit just past a limit. 3000000000 exceeds the 32-bit maximum of 2147483647, and
    // a level index of 2147483647 would leave no room for the next level. 18446744073709551615 is
    // 2^64 - 1 and must be reported as it stands, not wrapped to -1. 1e39 is beyond the largest
    // float, about 3.4e38, though a double could hold it; the parser itself refuses it, so that
    // reason quotes the number and not a field.
    return {
        {"NotJson", "SAVE END", "not JSON"},
        {"Truncated", known.substr(0, known.size() / 2), "not JSON"},
        {"TrailingGarbage", known + "}", "not JSON"},
        {"NotAnObject", "[1,2,3]", "the record is an array"},
        {"Null", "null", "the record is null"},
        {"IntegerAsString", R"({"levelIndex":"5"})", "levelIndex is a string"},
        {"FractionalInteger", R"({"coinCount":1.5})", "coinCount is a fractional number"},
        {"IntegerOutOfRange", R"({"coinCount":3000000000})", "coinCount is 3000000000"},
        {"BoolAsInteger", R"({"saveGenerated":1})", "saveGenerated is an integer"},
        {"FlagNotBoolean", R"({"onboardingList":[true,0]})", "onboardingList[1] is an integer"},
        {"DeckNotObject", R"({"_PlayerDeck":"deck"})", "_PlayerDeck is a string"},
        {"CardsNotArray", R"({"_PlayerDeck":{"_Cards":{}}})", "_PlayerDeck._Cards is an object"},
        {"UnknownUnitType", R"({"_PlayerDeck":{"_Cards":[{"unitType":5},{"unitType":42}]}})", "_PlayerDeck._Cards[1].unitType is 42"},
        {"UnknownTeam", R"({"_PlayerDeck":{"_Cards":[{"unitType":5}],"teamTag":-1}})", "_PlayerDeck.teamTag is -1"},
        {"FloatAsString", R"({"_PlayerDeck":{"_Cards":[{"speed":"fast"}]}})", "_PlayerDeck._Cards[0].speed is a string"},
        {"BuildingCard", R"({"_PlayerDeck":{"_Cards":[{"unitType":4}]}})", "_PlayerDeck._Cards[0].unitType is 4, which is not a soldier type"},
        {"EnemyTeamDeck", R"({"_PlayerDeck":{"_Cards":[{"unitType":5}],"teamTag":1}})", "_PlayerDeck.teamTag is 1"},
        // Held to the bounds of the authored cards: nothing the battle cannot play or sum.
        {"LevelBelowOne", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"level":-3}]}})", "_PlayerDeck._Cards[0].level: must be at least 1, got -3"},
        {"LevelAtTheIntegerLimit", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"level":2147483647}]}})", "_Cards[0].level: must be at most 10000"},
        {"NegativeAmount", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"spawnAmount":-1}]}})", "_Cards[0].spawnAmount: must be at least 0, got -1"},
        {"AmountBeyondTheCrowd", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"spawnAmount":5000}]}})", "_Cards[0].spawnAmount: must be at most 1000"},
        {"HealthAtTheIntegerLimit", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"maxHealth":2147483647}]}})", "_Cards[0].maxHealth: must be at most"},
        {"ZeroHealth", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"maxHealth":0}]}})", "_Cards[0].maxHealth: must be at least 1"},
        {"NegativeDamage", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"damage":-2147483648}]}})", "_Cards[0].damage: must be at least 0"},
        {"ZeroFireRate", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"fireRate":0}]}})", "_Cards[0].fireRate: must be above 0, got 0"},
        {"NegativeRange", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"range":-5}]}})", "_Cards[0].range: must be above 0, got -5"},
        {"ZeroSpeed", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"speed":0}]}})", "_Cards[0].speed: must be above 0"},
        {"FloatBeyondFloat", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"speed":1e39}]}})", "number overflow parsing '1e39'"},
        {"NegativeAccuracy", R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"accuracy":-1}]}})", "_Cards[0].accuracy: must be at least 0"},
        // The bounds the asset loader holds the starting deck to, and counters the game stops short of.
        {"EmptyDeck", R"({"_PlayerDeck":{"_Cards":[],"maxBuildingHealh":100}})", "_PlayerDeck._Cards must hold at least 1 card, got 0"},
        {"NullCards", R"({"_PlayerDeck":{"_Cards":null,"maxBuildingHealh":100}})", "_PlayerDeck._Cards is null"},
        {"NoCards", R"({"_PlayerDeck":{"maxBuildingHealh":100}})", "_PlayerDeck._Cards is missing"},
        {"DeckBeyondItsBound", OversizedDeck(), "_PlayerDeck._Cards must hold at most 1000 cards, got 1001"},
        {"NegativeCoins", R"({"coinCount":-5})", "coinCount must be at least 0 coins, got -5"},
        {"NegativeLevelIndex", R"({"levelIndex":-4})", "levelIndex must be at least 0, got -4"},
        {"LevelIndexWithoutANextLevel", R"({"levelIndex":2147483647})", "levelIndex must be at most 2147483646, got 2147483647"},
        {"ZeroBaseHealth", R"({"_PlayerDeck":{"_Cards":[{"unitType":5}],"maxBuildingHealh":0}})", "_PlayerDeck.maxBuildingHealh: must be at least 1, got 0"},
        {"StarsNotArray", R"({"levelStars":3})", "levelStars is an integer"},
        {"StarAsString", R"({"levelStars":[1,"3"]})", "levelStars[1] is a string"},
        {"MoreThanThreeStars", R"({"levelStars":[3,4]})", "levelStars[1] is 4, not 0 to 3 stars"},
        {"NegativeStars", R"({"levelStars":[-1]})", "levelStars[0] is -1"},
        {"HugeStars", R"({"levelStars":[18446744073709551615]})", "levelStars[0] is 18446744073709551615"},
        {"NegativeBaseHealth", R"({"_PlayerDeck":{"_Cards":[{"unitType":5}],"maxBuildingHealh":-7}})", "maxBuildingHealh: must be at least 1"},
    };
}

// Each row is a test of its own with a fresh fixture, so no backup key or log line carries over
// from one text to the next.
class UnreadableSaveData : public SaveFixture, public ::testing::WithParamInterface<Unreadable> {};

}  // namespace

TEST_P(UnreadableSaveData, IsKeptUnderTheBackupKeyAndPlayStartsFresh) {
    const Unreadable& c = GetParam();
    Prefs::SetString("SaveData", c.text);
    SaveManager& manager = Start();
    // The backup must be the stored text exactly, not a repaired or rewritten form, so that
    // nothing in it is lost.
    EXPECT_EQ(Prefs::GetString("SaveData.unreadable"), c.text);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("SaveData.unreadable"), std::string::npos) << log.errors[0];
    EXPECT_NE(log.errors[0].find(c.reason), std::string::npos) << log.errors[0];
    // Parser messages and stored text can be long or odd, but the error has to stay on one log
    // line.
    EXPECT_EQ(log.errors[0].find('\n'), std::string::npos) << log.errors[0];
    // A fault in one field discards the whole record; nothing read before the fault may remain in
    // the fresh one.
    EXPECT_EQ(manager.saveData.levelIndex, 0);
    EXPECT_EQ(manager.saveData._PlayerDeck, nullptr);
    EXPECT_EQ(Count(log.infos, "First Save Data Generated"), 1);

    // The first save after the failure replaces the unreadable text under "SaveData", which leaves
    // the backup key as its only copy.
    scene->ApplicationPause(true);
    EXPECT_EQ(Prefs::GetString("SaveData"), manager.saveData.ToJson());
    EXPECT_EQ(Prefs::GetString("SaveData.unreadable"), c.text) << "saving again leaves the backup alone";
}

// The generator turns each row's name into the end of the test name, so a failure reads as NotJson
// or ZeroSpeed and not as an index.
INSTANTIATE_TEST_SUITE_P(Texts, UnreadableSaveData, ::testing::ValuesIn(UnreadableTexts()),
                         [](const ::testing::TestParamInfo<Unreadable>& info) { return std::string(info.param.name); });

TEST_F(SaveManagerTest, AStoredValueThatIsNotTextIsKeptUnderTheBackupKey) {
    // Each case pairs the call that stores a value with a check through the getter of the same
    // type, so the backup has to keep the type as well as the value.
    const struct {
        const char* name;
        std::function<void()> store;
        std::function<bool()> kept;
    } cases[] = {
        {"an integer", [] { Prefs::SetInt("SaveData", 12); }, [] { return Prefs::GetInt("SaveData.unreadable") == 12; }},
        {"a float", [] { Prefs::SetFloat("SaveData", 2.5f); }, [] { return Prefs::GetFloat("SaveData.unreadable") == 2.5f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one fixture, so the store and the errors are cleared by hand. Otherwise
        // the backup left by the integer case would still be there for the float case, and its
        // error would spoil the count of one.
        Prefs::DeleteAll();
        log.errors.clear();
        c.store();
        SaveManager& manager = Start();
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("it is not text"), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find("kept under \"SaveData.unreadable\""), std::string::npos) << log.errors[0];
        EXPECT_TRUE(c.kept());
        scene->ApplicationPause(true);
        EXPECT_EQ(Prefs::GetString("SaveData"), manager.saveData.ToJson());
        EXPECT_TRUE(c.kept()) << "saving leaves the backup alone";
    }
}

// Moving to another scene hands the record over through the store: the next scene's manager
// loads what this one held in memory, though the application never paused.
TEST_F(SaveManagerTest, TheNextScenesManagerLoadsWhatTheSceneLeftHeld) {
    // The builder runs on each Load of this name and so gives every scene a new manager. Unlike in
    // Start, the component is added without deactivating the object first, since no flag has to be
    // set before its set-up.
    engine::SceneLibrary::Register("Save Scene", [](engine::Scene& s) { s.Create("SaveManager")->AddComponent<SaveManager>(); });
    engine::SceneHost host;
    host.Load("Save Scene");
    SaveManager* first = host.scene().FindObjectOfType<SaveManager>();
    ASSERT_NE(first, nullptr);
    first->saveData.coinCount = 77;
    first->saveData.levelIndex = 4;
    // Loading the same name still replaces the scene. The manager behind first goes with it, so
    // that pointer must not be used after this line.
    host.Load("Save Scene");
    const SaveManager* next = host.scene().FindObjectOfType<SaveManager>();
    ASSERT_NE(next, nullptr);
    // A first run would have 0 for both fields, so 77 and 4 can only have come through the store.
    EXPECT_EQ(next->saveData.coinCount, 77);
    EXPECT_EQ(next->saveData.levelIndex, 4);
    // Registrations belong to the library and not to the host, so they would otherwise outlive
    // this test.
    engine::SceneLibrary::Clear();
}
