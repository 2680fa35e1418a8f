/*
 * Pins the JSON text form of SaveData: what ToJson writes, what FromJson accepts and what each of
 * them refuses. Many of the tests send a record through ToJson, Parse and ExpectSameRecord, while
 * others compare the whole text or search it for a fragment. A refused read comes back as an empty
 * optional with an error text, whereas a refused write throws. The preference store and the scene
 * play no part here, so a failure points at the record format itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "SaveFixture.h"
#include "data/CardLimits.h"
#include "data/SaveLimits.h"

namespace {

// A refused text fails the test through the non-fatal EXPECT_TRUE and yields a default record, so
// the caller runs on without dereferencing an empty optional.
SaveData Parse(const std::string& text) {
    std::string error;
    std::optional<SaveData> record = SaveData::FromJson(text, error);
    EXPECT_TRUE(record) << error;
    return record ? std::move(*record) : SaveData();
}

}  // namespace

// Text and record are two hand-written forms of one value, so each direction is checked against a
// fixed side. A round trip alone would still pass if writer and reader changed in the same way,
// yet records already stored would no longer load.
TEST(SaveDataText, KnownRecordByteForByte) {
    EXPECT_EQ(KnownRecord().ToJson(), kKnownRecordText);
    ExpectSameRecord(Parse(kKnownRecordText), KnownRecord());
}

TEST(SaveDataText, AbsentPartsAreNullAndReadBackAbsent) {
    EXPECT_EQ(SaveData().ToJson(),
              R"({"saveGenerated":false,"onboardingList":null,"_PlayerDeck":null,"levelIndex":0,"coinCount":0,"baseInfo":"SAVE END"})");
    // A deck whose _Cards was never set is not the same as an absent deck: it writes an object
    // holding a null list, not a plain null.
    SaveData unfilled;
    unfilled._PlayerDeck = std::make_unique<Deck::Data>();
    EXPECT_EQ(unfilled.ToJson(),
              R"({"saveGenerated":false,"onboardingList":null,"_PlayerDeck":{"_Cards":null,"maxBuildingHealh":0,"teamTag":0},)"
              R"("levelIndex":0,"coinCount":0,"baseInfo":"SAVE END"})");

    SaveData fresh = Parse(SaveData().ToJson());
    EXPECT_FALSE(fresh.onboardingList);
    EXPECT_EQ(fresh._PlayerDeck, nullptr) << "an absent deck must stay absent, so the default deck is filled in";
    // A deck is its cards: one written without them could only lose every level.
    unfilled._PlayerDeck->maxBuildingHealh = 100;
    // The base health was raised to 100 first because 0 is itself refused; the null card list is
    // then the only fault the error can name.
    std::string error;
    EXPECT_FALSE(SaveData::FromJson(unfilled.ToJson(), error));
    EXPECT_EQ(error, "_PlayerDeck._Cards is null, not an array");
}

TEST(SaveDataText, ExtremeValuesRoundTripExactly) {
    // Each float in accuracy, which has no upper bound; the other stats at their bounds.
    const float floats[] = {0.1f, 1.025f, 1.0f / 3.0f, 16777217.0f, std::numeric_limits<float>::max(),
                            std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 0.0f};
    SaveData record;
    record._PlayerDeck = std::make_unique<Deck::Data>();
    // _Cards is an optional and starts empty, so it needs a list before push_back may reach
    // through it.
    record._PlayerDeck->_Cards.emplace();
    // One card per float, compared exactly after the round trip. 16777217 is 2^24 + 1, which a
    // float cannot hold, so the value really tested is 16777216.
    for (float f : floats)
        record._PlayerDeck->_Cards->push_back(std::make_unique<Card::Data>(
            MakeCard(UnitType::SOLDIER_SNIPER, CardLimits::kMaxLevel, 0, CardLimits::kMaxHealth, CardLimits::kMaxDamage,
                     CardLimits::kMaxFireRate, f, std::numeric_limits<float>::denorm_min(), CardLimits::kMaxSpeed)));
    record._PlayerDeck->maxBuildingHealh = CardLimits::kMaxBuildingHealth;
    record._PlayerDeck->teamTag = Team::TEAM_BLUE;
    record.onboardingList = std::vector<bool>{false, true, false};
    record.levelIndex = SaveLimits::kMaxLevelIndex;
    record.coinCount = SaveLimits::kMaxCoins;
    // Mixes characters that JSON must escape with UTF-8 sequences of two and three bytes, which
    // have to come back unchanged.
    record.baseInfo = "quote \" backslash \\ newline \n tab \t unicode \xc3\xa9\xe2\x82\xac";
    ExpectSameRecord(Parse(record.ToJson()), record);
}

TEST(SaveDataText, MissingKeysKeepDefaultsAndUnknownKeysAreIgnored) {
    // Unknown keys sit both in the record, as a nested object, and inside a card, so skipping them
    // has to work at both depths.
    SaveData record = Parse(R"({"levelIndex":4,"future":{"x":[1,2]},"_PlayerDeck":{"_Cards":[{"unitType":6,"damage":20,"extra":1}],"maxBuildingHealh":90}})");
    EXPECT_FALSE(record.saveGenerated);
    EXPECT_FALSE(record.onboardingList);
    EXPECT_EQ(record.levelIndex, 4);
    EXPECT_EQ(record.coinCount, 0);
    EXPECT_EQ(record.baseInfo, "SAVE END");
    ASSERT_NE(record._PlayerDeck, nullptr);
    EXPECT_EQ(record._PlayerDeck->maxBuildingHealh, 90);
    EXPECT_EQ(record._PlayerDeck->teamTag, Team::TEAM_BLUE);
    ASSERT_EQ(record._PlayerDeck->_Cards->size(), 1u);
    // Only type 6 and damage 20 come from the text; level 1, amount 1, health 100 and the four
    // floats are the defaults of a card.
    Card::Data expected = MakeCard(UnitType::SOLDIER_HEAVY, 1, 1, 100, 20, 1.0f, 1.0f, 5.0f, 1.0f);
    EXPECT_TRUE(*(*record._PlayerDeck->_Cards)[0] == expected);
}

TEST(SaveDataText, IntegersAreAcceptedWhereFloatsAreStored) {
    // A number without a decimal point is an integer to the JSON parser, and the float fields must
    // still take it. ToJson writes whole floats as 1.0, so its own output does not cover this
    // case.
    SaveData record = Parse(R"({"_PlayerDeck":{"_Cards":[{"unitType":5,"fireRate":2,"range":7}],"maxBuildingHealh":100}})");
    EXPECT_EQ((*record._PlayerDeck->_Cards)[0]->fireRate, 2.0f);
    EXPECT_EQ((*record._PlayerDeck->_Cards)[0]->range, 7.0f);
}

TEST(SaveDataStars, BestStarsPerLevelAreKeptWrittenAndReadBack) {
    SaveData record;
    EXPECT_EQ(record.TotalStars(), 0);
    // The list grows to the highest level recorded and fills gaps with 0: (2,2) gives {0,0,2},
    // (0,3) gives {3,0,2}, and (5,9) adds two zeros and a 3. The two indices out of range leave it
    // alone, so the total is 3 + 2 + 3 = 8.
    record.RecordStars(2, 2);
    record.RecordStars(2, 1);  // a worse win keeps the best
    record.RecordStars(0, 3);
    record.RecordStars(5, 9);  // held to three
    record.RecordStars(-1, 3);
    record.RecordStars(static_cast<std::int32_t>(SaveData::kMaxStarLevels), 3);  // past the kept levels
    EXPECT_EQ(record.levelStars, (std::vector<std::int32_t>{3, 0, 2, 0, 0, 3}));
    EXPECT_EQ(record.BestStars(2), 2);
    EXPECT_EQ(record.BestStars(4), 0);
    EXPECT_EQ(record.BestStars(99), 0);
    EXPECT_EQ(record.TotalStars(), 8);
    EXPECT_NE(record.ToJson().find(R"("levelStars":[3,0,2,0,0,3],"baseInfo")"), std::string::npos) << record.ToJson();
    ExpectSameRecord(Parse(record.ToJson()), record);

    // A record from before stars reads as none, and one without stars writes as it did.
    SaveData old = Parse(R"({"levelIndex":12,"coinCount":40})");
    EXPECT_TRUE(old.levelStars.empty());
    EXPECT_EQ(old.ToJson().find("levelStars"), std::string::npos);

    SaveData full;
    // Starring the last kept level makes the list as long as it may be, and that length must still
    // load.
    full.RecordStars(static_cast<std::int32_t>(SaveData::kMaxStarLevels) - 1, 1);
    ExpectSameRecord(Parse(full.ToJson()), full);
    std::string error;
    std::string longer = full.ToJson();
    // The onboarding list and the deck are null in this record, so the first bracket opens
    // levelStars. One more entry there takes it just past the bound.
    longer.insert(longer.find("[") + 1, "0,");
    EXPECT_FALSE(SaveData::FromJson(longer, error));
    EXPECT_NE(error.find("more than the 10000 kept"), std::string::npos) << error;
}

TEST(SaveDataText, ARecordThatJsonCannotHoldIsRefused) {
    // Each record below is valid but for one value, so the throw can only come from that value.
    // JSON has no form for infinity or NaN.
    SaveData notFinite = KnownRecord();
    (*notFinite._PlayerDeck->_Cards)[1]->range = std::numeric_limits<float>::infinity();
    EXPECT_THROW(notFinite.ToJson(), std::exception);
    SaveData nan = KnownRecord();
    (*nan._PlayerDeck->_Cards)[0]->speed = std::nanf("");
    EXPECT_THROW(nan.ToJson(), std::exception);
    // The byte 0xff cannot occur in UTF-8, which JSON strings must be.
    SaveData notUtf8 = KnownRecord();
    notUtf8.baseInfo = "\xff\xfe";
    EXPECT_THROW(notUtf8.ToJson(), std::exception);
}

// The daily allowances are a block of their own: absent from a record that never earned, read
// back exactly once written, and refused when they are not what they should be.
TEST(SaveDataText, DailyAllowancesAreWrittenOnceTheyHavePaidAndReadBack) {
    EXPECT_EQ(SaveData().ToJson().find("Paid"), std::string::npos) << "an old record keeps its text";
    SaveData record;
    record.yardPaid = {19876, 1};
    // The greatest 32-bit day checks that the value is neither narrowed nor wrapped on its way
    // through the text.
    record.rewardedPaid = {std::numeric_limits<std::int32_t>::max(), 5};
    const std::string text = record.ToJson();
    EXPECT_NE(text.find(R"("coinCount":0,"yardPaid":{"day":19876,"count":1},"rewardedPaid":{"day":2147483647,"count":5},"baseInfo")"),
              std::string::npos)
        << text;
    ExpectSameRecord(Parse(text), record);

    // A block without its count reads as count 0, and a block that is not there equals a default
    // DailyCount.
    SaveData half = Parse(R"({"coinCount":3,"yardPaid":{"day":20000}})");
    EXPECT_TRUE(half.yardPaid == (DailyCount{20000, 0}));
    EXPECT_TRUE(half.rewardedPaid == DailyCount{});

    // Covers a block that is no object, then a string, a fraction and negative values inside one.
    // "Paid" is common to both field names, so a single check serves all the texts.
    for (const char* bad : {R"({"yardPaid":3})", R"({"rewardedPaid":{"count":"two"}})", R"({"yardPaid":{"day":1.5}})", R"({"yardPaid":{"day":-3}})",
                            R"({"rewardedPaid":{"day":3,"count":-1}})"}) {
        std::string error;
        EXPECT_FALSE(SaveData::FromJson(bad, error)) << bad;
        EXPECT_NE(error.find("Paid"), std::string::npos) << "the error names the field: " << error;
    }
}
