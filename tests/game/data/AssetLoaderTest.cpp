/*
 * Loads small asset folders written to a temporary directory and checks the linked result or the
 * exact error lines. ValidFiles gives a set that loads, TempAssets puts it on disk, and a failure
 * test then changes one part and collects the lines of the AssetError through LoadErrors. The
 * valid set is the common baseline: a change to it can add errors to many cases at once. The last
 * test loads the game's own assets instead and measures whether its levels get harder as intended.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>


#include <nlohmann/json.hpp>

#include "data/AssetError.h"
#include "data/AssetLoader.h"
#include "tests/game/Support.h"

namespace fs = std::filesystem;

namespace {

// A small valid asset set; each case below breaks one file of it.
// count copies of item, separated by commas.
std::string Repeat(const std::string& item, int count) {
    std::string list;
    // The separator goes in front of each item but the first, so the list has no trailing comma
    // and fits inside a JSON array.
    for (int i = 0; i < count; ++i) list += (i ? ", " : "") + item;
    return list;
}

// The files depend on one another: decks name cards, and constants.json names the decks, one
// reward for each of the two timed decks, and a visual entry for each soldier type in use.
// SOLDIER_TANK is left out of unitVisualData, which the broken cases rely on. Card a places three
// soldiers, a number the wave limit case is built on.
std::map<std::string, std::string> ValidFiles() {
    return {
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "spawnAmount": 3, "damage": 12})"},
        {"cards/b.json", R"({"unitType": "SOLDIER_HEAVY", "maxHealth": 240, "fireRate": 3.0})"},
        {"decks/start.json", R"({"cards": ["a", "b", "a"], "maxBuildingHealh": 500, "teamTag": "TEAM_BLUE"})"},
        {"timed_decks/l1.json", R"({"maxBuildingHealh": 300, "teamTag": "TEAM_RED",
            "timedCards": [{"cards": ["a"], "timeStamp": 4}, {"cards": ["a", "b"], "timeStamp": 20.5}]})"},
        {"timed_decks/l2.json", R"({"teamTag": "TEAM_RED", "timedCards": [{"cards": ["b"], "timeStamp": 2}]})"},
        {"constants.json", R"({
            "playerDefaultDeck": "start", "playerRewards": ["b", "a"], "enemyDecksPerLevel": ["l1", "l2"],
            "normalColor": [1, 1, 1, 1], "hitColor": [1, 0.3, 0.3, 1], "hitEase": "OutQuad",
            "teams": [
                {"teamTag": "TEAM_BLUE", "teamColor": [0, 0, 1, 1], "shadowColor": [0, 0, 0.2, 1], "skinTexture": "skin_blue"},
                {"teamTag": "TEAM_RED", "teamColor": [1, 0, 0, 1], "shadowColor": [0.2, 0, 0, 1], "skinTexture": "skin_red"}],
            "unitVisualData": [
                {"unitType": "SOLDIER_BASIC", "unitInfo": "RIFLEMAN", "unitIcon": "icon_basic"},
                {"unitType": "SOLDIER_HEAVY", "unitInfo": "HEAVY", "unitIcon": "icon_heavy"}]})"},
    };
}

// An asset folder that exists once the first file is written.
class TempAssets {
public:
    // Can be called again on the same folder: a file named again is replaced from its start, new
    // ones are added, and the others stay. That is how a test breaks one file of a valid set.
    void Write(const std::map<std::string, std::string>& files) {
        for (const auto& [path, text] : files) {
            fs::create_directories((dir_ / path).parent_path());
            std::ofstream(dir_ / path) << text;
        }
    }
    const fs::path& dir() const { return dir_; }

private:
    // Declared before dir_, whose initialiser uses it. The assets sit one level below the
    // temporary folder, so a test that writes nothing gets a path that does not exist.
    testsupport::TempDir parent_{"deckfront-assets"};
    fs::path dir_ = parent_ / "assets";
};

// The error lines of a load that must fail.
std::vector<std::string> LoadErrors(const fs::path& dir) {
    // Only AssetError is caught, so another exception type escapes and fails the test. A load that
    // succeeds is recorded with ADD_FAILURE, because the ASSERT macros return without a value and
    // cannot be used in a function that returns a vector.
    try {
        AssetLoader::Load(dir);
    } catch (const AssetError& e) {
        return e.lines();
    }
    ADD_FAILURE() << "loading " << dir << " succeeded";
    return {};
}

}  // namespace

// Follows one valid set through the loader: optional earnings first, then card values, the links
// between assets, defaults for fields left out, and the lookups by name.
TEST(AssetLoader, LoadsAndLinksTheAssets) {
    TempAssets temp;
    temp.Write(ValidFiles());
    {
        // Without earnings.json coins are earned by the first rules; with it, as it says.
        const Earnings first = AssetLoader::Load(temp.dir())->earnings;
        EXPECT_FALSE(first.levelRewardInBattle || first.yardOncePerDay || first.giftIsRewardedAd || first.winDoubleOffer);
        EXPECT_EQ(first.giftShare, 0);
        temp.Write({{"earnings.json", R"({"yardOncePerDay": true, "giftShare": 0.5, "winDoubleLabel": "DOUBLE"})"}});
        // Copied by value on purpose. The loaded assets belong to a temporary pointer that is
        // destroyed at the end of the statement, so a reference to its earnings would dangle.
        const Earnings authored = AssetLoader::Load(temp.dir())->earnings;
        EXPECT_TRUE(authored.yardOncePerDay);
        EXPECT_FALSE(authored.levelRewardInBattle);
        EXPECT_EQ(authored.giftShare, 0.5f);
        EXPECT_EQ(authored.winDoubleLabel, "DOUBLE");
        // A field the file does not name keeps the same default as without any file.
        EXPECT_EQ(authored.yardTomorrowLine, first.yardTomorrowLine);
        fs::remove(temp.dir() / "earnings.json");
    }
    std::unique_ptr<GameAssets> assets = AssetLoader::Load(temp.dir());

    const Card& a = assets->GetCard("a");
    EXPECT_EQ(a.name, "a");
    EXPECT_EQ(a.unitType, UnitType::SOLDIER_BASIC);
    EXPECT_EQ(a.spawnAmount, 3);
    EXPECT_EQ(a.damage, 12);
    EXPECT_EQ(a.maxHealth, 100);  // left out: the new-asset default
    EXPECT_EQ(a.range, 5.0f);

    const Deck& start = assets->GetDeck("start");
    ASSERT_EQ(start.cards.size(), 3u);
    // Decks hold pointers to the loaded cards, not copies. A card named twice in a deck gives the
    // same address twice, so a change to the card is seen in both places.
    EXPECT_EQ(start.cards[0], &a);
    EXPECT_EQ(start.cards[2], &a);
    EXPECT_EQ(start.cards[1], &assets->GetCard("b"));

    const TimedDeck& l1 = assets->GetTimedDeck("l1");
    ASSERT_EQ(l1.timedCards.size(), 2u);
    EXPECT_EQ(l1.timedCards[1].timeStamp, 20.5f);
    EXPECT_EQ(l1.timedCards[1].cards.size(), 2u);
    // The l2 file gives no building health, so it takes the default of 100.
    EXPECT_EQ(assets->GetTimedDeck("l2").maxBuildingHealh, 100);

    const auto& c = assets->constants;
    EXPECT_EQ(c.playerDefaultDeck, &start);
    EXPECT_EQ(c.enemyDecksPerLevel.size(), 2u);
    EXPECT_EQ(c.playerRewards[0], &assets->GetCard("b"));
    EXPECT_EQ(c.hitEase, engine::Ease::OutQuad);
    // The two travel fields are not in constants.json and show their defaults, whereas hitEase
    // above was read from it.
    EXPECT_EQ(c.BulletTravelEase, engine::Ease::Linear);
    EXPECT_EQ(c.BulletTravelSpeed, 100.0f);
    EXPECT_EQ(c.hitColor, engine::Color(1, 0.3f, 0.3f, 1));
    // The lookups are built.
    EXPECT_EQ(c.GetTeamColor(Team::TEAM_RED), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(c.GetUnitVisualData(UnitType::SOLDIER_HEAVY).unitIcon, "icon_heavy");

    // An unknown name throws instead of giving a null pointer. The kinds of asset have separate
    // names: "a" exists as a card but not as a timed deck.
    EXPECT_THROW(assets->GetCard("zzz"), std::out_of_range);
    EXPECT_THROW(assets->GetTimedDeck("a"), std::out_of_range);
}

// The growth rules come from upgrades.json, which ValidFiles does not write. The first load
// therefore shows the defaults and the second what the file overrides.
TEST(AssetLoader, CardGrowthIsOptionalAndReadWhenGiven) {
    TempAssets temp;
    temp.Write(ValidFiles());
    const CardGrowth defaults = AssetLoader::Load(temp.dir())->constants.growth;
    EXPECT_EQ(defaults.pricePerLevel, 5.0f);
    EXPECT_EQ(defaults.priceExponent, 1.0f);
    EXPECT_FALSE(defaults.rewardRaisesHeldType);
    // The list of types is empty without the file; types that have no entry of their own are
    // answered by For with default steps.
    EXPECT_TRUE(defaults.types.empty());

    temp.Write({{"upgrades.json", R"({"pricePerLevel": 4, "priceExponent": 1.5, "rewardRaisesHeldType": true,
        "types": [{"unitType": "SOLDIER_HEAVY", "maxHealth": 30, "damage": 0, "speed": 0, "soldierEvery": 2}]})"}});
    const CardGrowth growth = AssetLoader::Load(temp.dir())->constants.growth;
    EXPECT_EQ(growth.pricePerLevel, 4.0f);
    EXPECT_EQ(growth.priceExponent, 1.5f);
    EXPECT_TRUE(growth.rewardRaisesHeldType);
    const CardGrowth::Level& heavy = growth.For(UnitType::SOLDIER_HEAVY);
    EXPECT_EQ(heavy.maxHealth, 30);
    // A zero that is written down is kept and is not the same as a field left out: damage stays 0,
    // while fireRate below falls back to its default step.
    EXPECT_EQ(heavy.damage, 0);
    EXPECT_EQ(heavy.fireRate, 0.025f) << "left out: the old step";
    EXPECT_EQ(heavy.soldierEvery, 2);
    EXPECT_EQ(growth.For(UnitType::SOLDIER_BASIC).maxHealth, 5) << "a type left out grows the old way";
}

// Runs one folder per case and expects exactly one error line, which begins with the file and,
// where there is one, the path of the field. A second line would mean that one mistake is reported
// again by the assets that refer to the broken file.
TEST(AssetLoader, EachBrokenFileGivesOneLineNamingFileAndField) {
    struct Case {
        const char* file;
        // An empty optional differs from empty text: it deletes the file, while a string replaces
        // its content.
        std::optional<std::string> text;  // none: the file is removed
        const char* expected;             // the line after "<dir>/"
    };
    // A case must hold a single mistake, as a second one would add a line. The field path carries
    // the array positions counted from zero, so timedCards[1].cards[0] is the first card of the
    // second entry. For the wave limit, 667 copies of a card with three soldiers give 2001, one
    // above the limit. A deleted deck is reported at the field in constants.json that names it.
    const Case cases[] = {
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "damage": )", "cards/a.json: malformed JSON: "},
        {"cards/a.json", R"([1, 2])", "cards/a.json: expected a JSON object at the top, got an array"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "damage": "ten"})",
         "cards/a.json: field \"damage\": expected an integer, got \"ten\""},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "maxHealth": 10.5})",
         "cards/a.json: field \"maxHealth\": expected an integer, got 10.5"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "spawnAmount": 10000000000})",
         "cards/a.json: field \"spawnAmount\": integer 10000000000 is out of range"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "range": "far"})",
         "cards/a.json: field \"range\": expected a number, got \"far\""},
        {"cards/a.json", R"({"unitType": "SOLDIER_NINJA"})", "cards/a.json: field \"unitType\": unknown unit type \"SOLDIER_NINJA\""},
        {"cards/a.json", R"({"unitType": 5})", "cards/a.json: field \"unitType\": expected the unit type as a name, got 5"},
        {"cards/a.json", R"({"unitType": "BUILDING_BASE"})", "cards/a.json: field \"unitType\": BUILDING_BASE is not a soldier type"},
        {"cards/a.json", R"({"damage": 3})", "cards/a.json: field \"unitType\": missing required field"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "damge": 3})", "cards/a.json: field \"damge\": unknown field"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "damage": 3, "damage": 4})",
         "cards/a.json: field \"damage\": given twice in one object"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "fireRate": 0})", "cards/a.json: field \"fireRate\": must be above 0, got 0"},
        // What one card or one wave may ask for is bounded by what the battle holds.
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "spawnAmount": 5000})",
         "cards/a.json: field \"spawnAmount\": must be at most 1000, got 5000"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "level": 2147483647})", "cards/a.json: field \"level\": must be at most 10000"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "maxHealth": 2147483647})", "cards/a.json: field \"maxHealth\": must be at most"},
        {"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "speed": 1e30})", "cards/a.json: field \"speed\": must be at most 1000"},
        {"decks/start.json", R"({"cards": ["a"], "teamTag": "TEAM_BLUE", "maxBuildingHealh": 0})",
         "decks/start.json: field \"maxBuildingHealh\": must be at least 1, got 0"},
        {"timed_decks/l1.json", R"({"teamTag": "TEAM_RED", "timedCards": [{"cards": [)" + Repeat("\"a\"", 667) + R"(], "timeStamp": 1}]})",
         "timed_decks/l1.json: field \"timedCards[0].cards\": releases 2001 soldiers at once; at most 2000 fit the battle"},
        {"cards/b.json", R"({"unitType": "SOLDIER_TANK"})",
         "cards/b.json: field \"unitType\": SOLDIER_TANK has no unitVisualData entry in "},
        {"decks/start.json", R"({"cards": ["a", "zzz"], "teamTag": "TEAM_BLUE"})",
         "decks/start.json: field \"cards[1]\": no card named \"zzz\" (no file "},
        {"decks/start.json", R"({"cards": ["a", 7], "teamTag": "TEAM_BLUE"})",
         "decks/start.json: field \"cards[1]\": expected an asset name, got 7"},
        {"decks/start.json", R"({"cards": ["a"], "teamTag": "TEAM_RED"})",
         "decks/start.json: field \"teamTag\": a deck is the player's and must be TEAM_BLUE, got TEAM_RED"},
        {"decks/start.json", R"({"cards": ["a"], "teamTag": "TEAM_PINK"})", "decks/start.json: field \"teamTag\": unknown team \"TEAM_PINK\""},
        {"timed_decks/l1.json", R"({"teamTag": "TEAM_RED", "timedCards": []})",
         "timed_decks/l1.json: field \"timedCards\": a timed deck needs at least one entry"},
        {"timed_decks/l1.json", R"({"teamTag": "TEAM_RED", "timedCards": [{"cards": ["a"], "timeStamp": "soon"}]})",
         "timed_decks/l1.json: field \"timedCards[0].timeStamp\": expected a number, got \"soon\""},
        {"timed_decks/l1.json", R"({"teamTag": "TEAM_RED", "timedCards": [{"cards": ["a"]}]})",
         "timed_decks/l1.json: field \"timedCards[0].timeStamp\": missing required field"},
        {"timed_decks/l1.json", R"({"teamTag": "TEAM_RED", "timedCards": [{"cards": ["a"], "timeStamp": 1, "raid": 1}]})",
         "timed_decks/l1.json: field \"timedCards[0].raid\": expected true or false, got 1"},
        {"timed_decks/l1.json", R"({"teamTag": "TEAM_RED", "timedCards": [{"cards": ["a"], "timeStamp": 1}, {"cards": ["q"], "timeStamp": 2}]})",
         "timed_decks/l1.json: field \"timedCards[1].cards[0]\": no card named \"q\""},
        {"earnings.json", R"({"giftShare": 1.5})", "earnings.json: field \"giftShare\": must be from 0 to 1"},
        {"earnings.json", R"({"yardOncePerDay": "yes"})", "earnings.json: field \"yardOncePerDay\": expected true or false"},
        {"earnings.json", R"({"winDoubleLabel": 2})", "earnings.json: field \"winDoubleLabel\": expected a string"},
        {"earnings.json", R"({"yardOncePerDya": true})", "earnings.json: field \"yardOncePerDya\": unknown field"},
        {"upgrades.json", R"({"priceExponent": 0.5, "types": []})", "upgrades.json: field \"priceExponent\": must be at least 1, got 0.5"},
        {"upgrades.json", R"({"pricePerLevel": 5})", "upgrades.json: field \"types\": missing required field"},
        {"upgrades.json", R"({"types": [{"unitType": "SOLDIER_BASIC", "soldierEvery": 0}]})",
         "upgrades.json: field \"types[0].soldierEvery\": must be at least 1, got 0"},
        {"upgrades.json", R"({"types": [{"unitType": "SOLDIER_BASIC", "helth": 5}]})", "upgrades.json: field \"types[0].helth\": unknown field"},
        {"upgrades.json", R"({"types": [{"unitType": "BUILDING_1"}]})", "upgrades.json: field \"types[0].unitType\": BUILDING_1 is not a soldier type"},
        {"upgrades.json", R"({"types": [{"unitType": "SOLDIER_TANK"}, {"unitType": "SOLDIER_TANK"}]})",
         "upgrades.json: field \"types[1].unitType\": duplicate key SOLDIER_TANK, already in types[0]"},
        {"constants.json", std::nullopt, "constants.json: file missing"},
        {"campaign.json", R"({"tierLadders": [{"cards": ["a", "zz"]}]})", "campaign.json: field \"tierLadders[0].cards[1]\": no card named \"zz\""},
        {"campaign.json", R"({"tierLadders": [{"cards": ["a", "b"]}, {"cards": ["b"]}]})",
         "campaign.json: field \"tierLadders[1].cards[0]\": card \"b\" is on an earlier ladder already"},
        {"campaign.json", R"({"tierLadders": [{"cards": []}]})", "campaign.json: field \"tierLadders[0].cards\": a ladder needs at least one card"},
        {"campaign.json", R"({"tierLadders": [{"cards": ["a"], "boss": 1}]})", "campaign.json: field \"tierLadders[0].boss\": unknown field"},
        {"campaign.json", R"({"cycleFactor": 0})", "campaign.json: field \"cycleFactor\": must be above 0, got 0"},
        {"campaign.json", R"({"bossEvery": -10})", "campaign.json: field \"bossEvery\": must be at least 0, got -10"},
        {"campaign.json", R"({"bossUnitFactor": "big"})", "campaign.json: field \"bossUnitFactor\": expected a number, got \"big\""},
        {"campaign.json", R"({"twoStars": 0.8, "threeStars": 0.5})", "campaign.json: field \"threeStars\": must be at least 0.8, got 0.5"},
        {"campaign.json", R"({"threeStars": 1.5})", "campaign.json: field \"threeStars\": must be at most 1 (the whole base), got 1.5"},
        {"campaign.json", R"({"showRealLevels": true})", "campaign.json: field \"showRealLevels\": unknown field"},
        {"campaign.json", R"({"showRealLevel": true,)", "campaign.json: malformed JSON: "},
        {"decks/start.json", std::nullopt, "constants.json: field \"playerDefaultDeck\": no deck named \"start\""},
        {"timed_decks/l2.json", std::nullopt, "constants.json: field \"enemyDecksPerLevel[1]\": no timed deck named \"l2\""},
    };
    for (const Case& c : cases) {
        TempAssets temp;
        temp.Write(ValidFiles());
        // A file outside the valid set, such as earnings.json or campaign.json, is simply added
        // here, which makes the loader read it.
        if (c.text) temp.Write({{c.file, *c.text}});
        else fs::remove(temp.dir() / c.file);
        std::vector<std::string> lines = LoadErrors(temp.dir());
        // Stops the test when the count is wrong, since lines[0] is read below and would not exist
        // in an empty list.
        ASSERT_EQ(lines.size(), 1u) << c.expected << "\n" << testing::PrintToString(lines);
        // The whole message is joined to the folder as if it were a path, which puts the separator
        // in between; generic_string gives forward slashes.
        std::string expected = (temp.dir() / c.expected).generic_string();
        // Only the beginning is compared, because some lines go on with the JSON parser's own
        // words or with a path in the temporary folder.
        EXPECT_EQ(lines[0].substr(0, expected.size()), expected) << lines[0];
    }
}

// Checks rules for constants.json that a well-formed file can still break: list lengths that must
// match, keys that may not repeat, teams that must be present, and value ranges.
TEST(AssetLoader, ConstantsInvariantsAreReported) {
    // Each replaces one key of the valid constants.json.
    struct Case {
        const char* key;
        // JSON text, so a string value needs its own quotes inside the literal.
        const char* value;
        const char* expected;  // the line after "<dir>/constants.json: "
    };
    // The first index of a repeated key is part of the message: a third team entry for TEAM_BLUE
    // is reported at teams[2] and points back to teams[0]. One reward against two timed decks is
    // an error because a level would be left without its reward.
    const Case cases[] = {
        {"enemyDecksPerLevel", "[]", "field \"enemyDecksPerLevel\": must name at least one timed deck"},
        {"playerRewards", R"(["a"])", "field \"playerRewards\": 1 reward cards for 2 timed decks"},
        {"playerDefaultDeck", R"(["start"])", "field \"playerDefaultDeck\": expected a string, got an array"},
        {"normalColor", "[1, 1, 1]", "field \"normalColor\": expected a colour [r, g, b, a]"},
        {"hitColor", "[1, 2, 1, 1]", "field \"hitColor\": expected a colour [r, g, b, a]"},
        {"hitEase", R"("Wobbly")", "field \"hitEase\": unknown easing curve \"Wobbly\""},
        {"spawnAtOnce", "1", "field \"spawnAtOnce\": expected true or false, got 1"},
        {"teamDic", "{}", "field \"teamDic\": unknown field"},
        {"teams", R"([{"teamTag": "TEAM_BLUE", "teamColor": [0, 0, 1, 1], "shadowColor": [0, 0, 0, 1], "skinTexture": "s"},
                      {"teamTag": "TEAM_RED", "teamColor": [1, 0, 0, 1], "shadowColor": [0, 0, 0, 1], "skinTexture": "s"},
                      {"teamTag": "TEAM_BLUE", "teamColor": [0, 0, 1, 1], "shadowColor": [0, 0, 0, 1], "skinTexture": "s"}])",
         "field \"teams[2].teamTag\": duplicate key TEAM_BLUE, already in teams[0]"},
        {"teams", R"([{"teamTag": "TEAM_BLUE", "teamColor": [0, 0, 1, 1], "shadowColor": [0, 0, 0, 1], "skinTexture": "s"}])",
         "field \"teams\": no entry for TEAM_RED"},
        {"teams", R"([{"teamTag": "TEAM_BLUE", "teamColor": [0, 0, 1, 1], "skinTexture": "s"}])",
         "field \"teams[0].shadowColor\": missing required field"},
        {"unitVisualData", R"([{"unitType": "SOLDIER_BASIC", "unitInfo": "A", "unitIcon": "i"},
                               {"unitType": "SOLDIER_HEAVY", "unitInfo": "B", "unitIcon": "j"},
                               {"unitType": "SOLDIER_BASIC", "unitInfo": "C", "unitIcon": "k"}])",
         "field \"unitVisualData[2].unitType\": duplicate key SOLDIER_BASIC, already in unitVisualData[0]"},
        {"splash", R"([{"unitType": "SOLDIER_BASIC", "radius": -1}])", "field \"splash[0].radius\": must be at least 0, got -1"},
        {"splash", R"([{"unitType": "SOLDIER_BASIC", "radius": 1, "share": 2}])",
         "field \"splash[0].share\": must be at most 1 (the whole hit), got 2"},
        {"splash", R"([{"unitType": "SOLDIER_BASIC", "radius": 1}, {"unitType": "SOLDIER_BASIC", "radius": 2}])",
         "field \"splash[1].unitType\": duplicate key SOLDIER_BASIC, already in splash[0]"},
        {"splash", R"([{"unitType": "SOLDIER_BASIC"}])", "field \"splash[0].radius\": missing required field"},
        {"unitVisualData", R"([{"unitType": "SOLDIER_BASIC", "unitInfo": "A", "unitIcon": "i", "colour": 1}])",
         "field \"unitVisualData[0].colour\": unknown field"},
    };
    for (const Case& c : cases) {
        TempAssets temp;
        temp.Write(ValidFiles());
        // Starts again from the valid text for each case, so changes do not pile up from one case
        // to the next.
        nlohmann::json constants = nlohmann::json::parse(ValidFiles().at("constants.json"));
        // Replaces the key if the valid file has it and adds it otherwise, as with splash,
        // spawnAtOnce and the unknown teamDic.
        constants[c.key] = nlohmann::json::parse(c.value);
        temp.Write({{"constants.json", constants.dump()}});
        std::vector<std::string> lines = LoadErrors(temp.dir());
        // Unlike the test of broken files, this one asks for at least one line and compares just
        // the first, so a replaced key may cause further lines.
        ASSERT_FALSE(lines.empty()) << c.key;
        std::string expected = (temp.dir() / "constants.json").generic_string() + ": " + c.expected;
        EXPECT_EQ(lines[0].substr(0, expected.size()), expected) << lines[0];
    }
}

// Two files are broken on purpose, and both must appear in the same load: the loader collects
// errors and does not stop at the first.
TEST(AssetLoader, ReportsEveryBrokenFileOnceAndNothingElse) {
    TempAssets temp;
    temp.Write(ValidFiles());
    // The deck and the constants name the broken card "a": only the card itself is reported.
    temp.Write({{"cards/a.json", R"({"unitType": "SOLDIER_BASIC", "damage": "ten"})"},
                {"timed_decks/l2.json", R"({"teamTag": "TEAM_RED", "timedCards": []})"},
                {"cards/notes.txt", "not an asset"}});
    std::vector<std::string> lines = LoadErrors(temp.dir());
    // Exactly two lines, the card before the timed deck. A third would come from an asset that
    // refers to the broken card, or from notes.txt, which has to be passed over.
    ASSERT_EQ(lines.size(), 2u) << testing::PrintToString(lines);
    EXPECT_NE(lines[0].find("cards/a.json: field \"damage\""), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("timed_decks/l2.json: field \"timedCards\""), std::string::npos) << lines[1];
}

// Breaks the folder structure instead of the content. File system errors have to come back as
// lines of the AssetError, so a file system exception that escapes the loader would fail the test.
TEST(AssetLoader, BrokenFoldersAreSaidOnceWithoutAbort) {
    {
        // Nothing is written, so the asset folder itself does not exist and the line names the
        // folder alone.
        TempAssets temp;
        EXPECT_EQ(LoadErrors(temp.dir()), std::vector<std::string>{temp.dir().generic_string() + ": no such asset folder"});
    }
    const bool root = geteuid() == 0;  // root reads a folder without read rights
    const struct {
        const char* name;
        // Receives the folder of a valid set and damages it; the file system is changed directly
        // because Write can only add or replace files.
        std::function<void(const fs::path&)> breakIt;
        std::string expected;  // the one line, after "<dir>/"
    } cases[] = {
        {"missing cards folder", [](const fs::path& d) { fs::remove_all(d / "cards"); }, "cards: folder missing"},
        {"missing timed decks folder", [](const fs::path& d) { fs::remove_all(d / "timed_decks"); }, "timed_decks: folder missing"},
        {"cards folder is a symbolic link loop",
         [](const fs::path& d) {
             fs::remove_all(d / "cards");
             // The link points to itself, so following it never ends and the system gives up with
             // its error for too many links. The folder has to be removed first, since the link
             // takes its name.
             fs::create_directory_symlink(d / "cards", d / "cards");
         },
         "cards: cannot be read: Too many levels of symbolic links"},
        {"a card is a symbolic link loop", [](const fs::path& d) { fs::create_symlink(d / "cards" / "loop.json", d / "cards" / "loop.json"); },
         "cards/loop.json: cannot be read: Too many levels of symbolic links"},
        {"constants is a symbolic link loop",
         [](const fs::path& d) {
             // The real file must go before the link can be created under the same name.
             fs::remove(d / "constants.json");
             fs::create_symlink(d / "constants.json", d / "constants.json");
         },
         "constants.json: cannot be read: Too many levels of symbolic links"},
        {"unreadable cards folder", [](const fs::path& d) { fs::permissions(d / "cards", fs::perms::none); },
         "cards: cannot be read: Permission denied"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The permission case cannot fail as expected for root, so it is left out there; the link
        // loops and missing folders are the same for any user.
        if (root && c.expected.find("Permission") != std::string::npos) continue;
        TempAssets temp;
        temp.Write(ValidFiles());
        c.breakIt(temp.dir());
        // The load has to finish before the permissions are restored below, otherwise the
        // unreadable folder would be readable again.
        std::vector<std::string> lines = LoadErrors(temp.dir());
        std::error_code ignored;  // restored so the folder can be removed
        // The form with an error code is used because some cases have removed the folder or turned
        // it into a looping link, where setting permissions fails and the throwing form would end
        // the test.
        fs::permissions(temp.dir() / "cards", fs::perms::owner_all, ignored);
        // Compares the whole list, so both the full text and the absence of any other line are
        // checked.
        EXPECT_EQ(lines, std::vector<std::string>{(temp.dir() / c.expected).generic_string()});
    }
}

// The game's own content: it loads cleanly and has the shape the game is designed around.
TEST(AssetLoader, TheProjectsAssetsLoad) {
    // Uses the project's real asset folder, so a change to the game's cards, decks or rewards can
    // fail this test without any change to the code.
    std::unique_ptr<GameAssets> assets = AssetLoader::Load(DECKFRONT_SOURCE_ASSETS);
    const auto& c = assets->constants;

    const struct { UnitType type; const char* icon; } soldiers[] = {
        {UnitType::SOLDIER_BASIC, "icon_basic"}, {UnitType::SOLDIER_HEAVY, "icon_heavy"},
        {UnitType::SOLDIER_BAZOOKA, "icon_bazooka"}, {UnitType::SOLDIER_SNIPER, "icon_sniper"},
        {UnitType::SOLDIER_TANK, "icon_tank"}};
    // A set keeps equal pairs once. If two soldier types had the same range and fire rate at level
    // 1, the five types would give fewer than five pairs, and so would a type without a level 1
    // card.
    std::set<std::pair<float, float>> roles;  // (range, fire rate) tell the roles apart
    for (const auto& s : soldiers) {
        EXPECT_EQ(c.GetUnitVisualData(s.type).unitIcon, s.icon);
        EXPECT_FALSE(c.GetUnitVisualData(s.type).unitInfo.empty());
        // Upgraded cards are skipped, because a higher level may change the fire rate and add a
        // second pair for the same type.
        for (const auto& [name, card] : assets->cards)
            if (card->unitType == s.type && card->level == 1) roles.insert({card->range, card->fireRate});
    }
    EXPECT_EQ(roles.size(), 5u);
    EXPECT_NE(c.GetTeamColor(Team::TEAM_BLUE), c.GetTeamColor(Team::TEAM_RED));

    ASSERT_NE(c.playerDefaultDeck, nullptr);
    EXPECT_GE(c.playerDefaultDeck->cards.size(), 3u);
    EXPECT_LE(c.playerDefaultDeck->cards.size(), 4u);
    // Fatal when it fails, since the loop below reads the first ten decks by index.
    ASSERT_GE(c.enemyDecksPerLevel.size(), 10u);
    // At least one reward per timed deck, which also makes the nine rewards read below exist.
    EXPECT_GE(c.playerRewards.size(), c.enemyDecksPerLevel.size());

    // Army strength as total health times total damage per second.
    struct Army {
        // Sums over a whole army. Three soldiers with 100 health, 12 damage and 1 shot a second
        // add 300 health and 36 damage per second.
        double health = 0, dps = 0;
        int soldiers = 0;
        void Add(const Card& card) {
            soldiers += card.spawnAmount;
            health += card.spawnAmount * card.maxHealth;
            dps += card.spawnAmount * card.damage * card.fireRate;
        }
        // A product, so it grows with the square of the army's size: those three soldiers give 300
        // * 36 = 10800, and six of them 600 * 72 = 43200. The limits below must be read with this
        // in mind.
        double strength() const { return health * dps; }
    };
    // Starts as the default deck and grows in the loop with the rewards a player has won on the
    // way.
    Army player;
    for (const Card* card : c.playerDefaultDeck->cards) player.Add(*card);
    Army first, last;
    // The index counts from zero, so 0 is level 1 and 9 is level 10.
    for (std::size_t level = 0; level < 10; ++level) {
        // Counts the soldiers of all entries together, whatever their time stamps; it measures the
        // whole level and not one wave.
        Army enemy;
        for (const auto& entry : c.enemyDecksPerLevel[level]->timedCards)
            for (const Card* card : entry.cards) enemy.Add(*card);
        if (level == 0) first = enemy;
        if (level == 9) last = enemy;
        // The reward at index 9 is won by beating level 10, so it cannot help in that level and is
        // left out.
        if (level < 9) player.Add(*c.playerRewards[level]);  // the rewards won before level 10
    }
    // Built again from the default deck, because player already holds nine rewards by now.
    Army starter;
    for (const Card* card : c.playerDefaultDeck->cards) starter.Add(*card);
    // Half the strength is less than half the size: an army of the same soldiers at about 0.71
    // times the number already has half the product.
    EXPECT_LT(first.strength(), starter.strength() / 2) << "level 1 must be an easy win";
    // Compares plain head counts, so level 10 must also look bigger and not just have stronger
    // soldiers.
    EXPECT_GT(last.soldiers, 4 * first.soldiers);
    // The player's side includes the nine rewards but no card upgrades, so the gap is what
    // upgrades are needed for.
    EXPECT_GT(last.strength(), 2 * player.strength()) << "level 10 must need upgrades";
}
