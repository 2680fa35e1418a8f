/*
 * Turns the save record into JSON text and back, and keeps the best stars of each level. Writing
 * builds a JSON tree from small helpers. Reading parses the text and fills a fresh record field by
 * field, checking types, ranges and game limits on the way; the first bad value throws Unreadable,
 * whose message names the field. FromJson catches that and returns nothing, so its caller gets a
 * fully checked record or none.
 */
#include "data/SaveData.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "data/Campaign.h"
#include "data/CardLimits.h"
#include "data/SaveLimits.h"

namespace {

// float as the number type, so 1.025f is written "1.025" (the shortest text that reads back
// to the same float) and read back exactly.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Thrown while reading; the message names the field.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Shared by writing and reading, so both name a card alike: the third is "_PlayerDeck._Cards[2]".
std::string CardPath(std::size_t index) { return "_PlayerDeck._Cards[" + std::to_string(index) + "]"; }

// Nothing in the writing path catches this exception, so ToJson throws it on to its caller and
// produces no text.
Json Finite(float value, std::size_t card, const char* key) {
    // JSON has no text for these; written as null they would make the whole record unreadable.
    if (!std::isfinite(value)) throw std::domain_error(CardPath(card) + "." + key + " is not a finite number");
    return Json(value);
}

Json CardJson(const Card::Data& card, std::size_t index) {
    Json j = Json::object();
    // Stored as a number, so the enumerator values are part of the save format: renumbering them
    // would change what existing records mean.
    j["unitType"] = static_cast<int>(card.unitType);
    j["level"] = card.level;
    j["spawnAmount"] = card.spawnAmount;
    j["maxHealth"] = card.maxHealth;
    j["damage"] = card.damage;
    j["fireRate"] = Finite(card.fireRate, index, "fireRate");
    j["accuracy"] = Finite(card.accuracy, index, "accuracy");
    j["range"] = Finite(card.range, index, "range");
    j["speed"] = Finite(card.speed, index, "speed");
    return j;
}

Json DeckJson(const Deck::Data& deck) {
    Json j = Json::object();
    if (deck._Cards) {
        Json cards = Json::array();
        for (std::size_t i = 0; i < deck._Cards->size(); ++i) cards.push_back(CardJson(*(*deck._Cards)[i], i));
        j["_Cards"] = std::move(cards);
    } else {
        // Keeps an absent list apart from an empty one. ReadDeck refuses a null list, so a deck
        // has to be filled before it is saved if the record is to load again.
        j["_Cards"] = nullptr;
    }
    j["maxBuildingHealh"] = deck.maxBuildingHealh;
    j["teamTag"] = static_cast<int>(deck.teamTag);
    return j;
}

std::string KindOf(const Json& j) {
    // True for signed and unsigned integers alike.
    if (j.is_number_integer()) return "an integer";
    if (j.is_number_float()) return "a fractional number";
    if (j.is_boolean()) return "a boolean";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    return "null";
}

// Where a value sits, for the error line: the parent's path (empty at the top) and the key.
// Built only when something is wrong, so reading a good record makes no path strings.
struct Where {
    // Held by reference, so the parent string must outlive the reader call; callers pass a static
    // or a named local.
    const std::string& parent;
    const char* key;
    std::string Name() const { return parent.empty() ? std::string(key) : parent + "." + key; }
};

[[noreturn]] void WrongType(const std::string& field, const Json& j, const char* expected) {
    throw Unreadable(field + " is " + KindOf(j) + ", not " + expected);
}

// Each reader leaves the target as it is when the key is missing.
const Json* Member(const Json& object, const char* key) {
    // The pointer returned leads into the parsed tree and is good only while that tree lives. A
    // key holding null is found, not missing, so the typed readers refuse it.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void Read(const Json& object, Where at, bool& out) {
    if (const Json* j = Member(object, at.key)) {
        if (!j->is_boolean()) WrongType(at.Name(), *j, "a boolean");
        out = j->get<bool>();
    }
}

void Read(const Json& object, Where at, std::int32_t& out) {
    if (const Json* j = Member(object, at.key)) {
        if (!j->is_number_integer()) WrongType(at.Name(), *j, "an integer");
        // The parser keeps non-negative integers as unsigned and negative ones as signed, so each
        // is compared in its own type. A number above the signed 64-bit range would otherwise turn
        // negative before the test. 2147483647 fits, 2147483648 does not.
        bool fits = j->is_number_unsigned() ? j->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                            : j->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                                  j->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) throw Unreadable(at.Name() + " is " + j->dump() + ", outside the 32-bit integer range");
        out = static_cast<std::int32_t>(j->get<std::int64_t>());
    }
}

void Read(const Json& object, Where at, float& out) {
    if (const Json* j = Member(object, at.key)) {
        // Integers are accepted as well, since a whole number may be written without a fraction: 2
        // reads as 2.0.
        if (!j->is_number()) WrongType(at.Name(), *j, "a number");
        out = j->get<float>();
    }
}

void Read(const Json& object, Where at, std::string& out) {
    if (const Json* j = Member(object, at.key)) {
        if (!j->is_string()) WrongType(at.Name(), *j, "a string");
        out = j->get<std::string>();
    }
}

// Enumerations are stored as their integer values; one that names no enumerator is unreadable.
template <class E>
void ReadEnum(const Json& object, Where at, E& out, std::string_view (*name)(E)) {
    // Starts from the target's present value, so a missing key passes through the name check below
    // and leaves the target as it was.
    std::int32_t value = static_cast<std::int32_t>(out);
    Read(object, at, value);
    // Depends on the name functions answering "?" for values outside their tables; a different
    // answer there would let bad values through.
    if (name(static_cast<E>(value)) == "?") throw Unreadable(at.Name() + " is " + std::to_string(value) + ", which names no value");
    out = static_cast<E>(value);
}

void RequireObject(const Json& j, const std::string& field) {
    if (!j.is_object()) WrongType(field, j, "an object");
}

std::unique_ptr<Card::Data> ReadCard(const Json& j, std::size_t index) {
    if (!j.is_object()) WrongType(CardPath(index), j, "an object");
    // Begins as a record of a default card. Fields left out keep its values, and the checks below
    // judge those just like values that were read.
    auto card = std::make_unique<Card::Data>(Card{});
    // Fields are read without the card's path, which is put in front only when one is wrong.
    try {
        // Being empty, it makes Name give the bare key, and the catch below adds the rest: "level"
        // becomes "_PlayerDeck._Cards[2].level".
        static const std::string kNoPath;
        ReadEnum(j, {kNoPath, "unitType"}, card->unitType, &UnitTypeName);
        Read(j, {kNoPath, "level"}, card->level);
        Read(j, {kNoPath, "spawnAmount"}, card->spawnAmount);
        Read(j, {kNoPath, "maxHealth"}, card->maxHealth);
        Read(j, {kNoPath, "damage"}, card->damage);
        Read(j, {kNoPath, "fireRate"}, card->fireRate);
        Read(j, {kNoPath, "accuracy"}, card->accuracy);
        Read(j, {kNoPath, "range"}, card->range);
        Read(j, {kNoPath, "speed"}, card->speed);
        // Values the battle cannot play: a hand holds soldiers only, within the authored bounds.
        if (card->unitType < UnitType::SOLDIER_BASIC)
            throw Unreadable("unitType is " + std::to_string(static_cast<int>(card->unitType)) + ", which is not a soldier type");
        // Runs after the last field is read, because it judges the finished card and not single
        // values.
        if (std::optional<CardLimits::Problem> problem = CardLimits::Check(*card))
            throw Unreadable(std::string(problem->field) + ": " + problem->text);
    } catch (const Unreadable& e) {
        throw Unreadable(CardPath(index) + "." + e.what());
    }
    return card;
}

std::unique_ptr<Deck::Data> ReadDeck(const Json& j) {
    static const std::string kDeck = "_PlayerDeck";
    RequireObject(j, kDeck);
    auto deck = std::make_unique<Deck::Data>();
    // A deck is its cards: one without them (null, or left out) could only lose.
    const Json* cards = Member(j, "_Cards");
    if (!cards) throw Unreadable(kDeck + "._Cards is missing");
    if (!cards->is_array()) WrongType(kDeck + "._Cards", *cards, "an array");
    // Tested before the cards are read, so a list of refused size costs no card records.
    if (std::optional<std::string> problem = SaveLimits::CheckDeckSize(cards->size())) throw Unreadable(kDeck + "._Cards " + *problem);
    Deck::Data::CardList list;
    list.reserve(cards->size());
    for (std::size_t i = 0; i < cards->size(); ++i) list.push_back(ReadCard((*cards)[i], i));
    deck->_Cards = std::move(list);
    // When left out, this stays at the record's default of 0, and that value goes through the
    // health check below.
    Read(j, {kDeck, "maxBuildingHealh"}, deck->maxBuildingHealh);
    ReadEnum(j, {kDeck, "teamTag"}, deck->teamTag, &TeamName);
    // The enemy's teams are filed beside the player's; a second team of one tag cannot be.
    if (deck->teamTag != Team::TEAM_BLUE)
        throw Unreadable(kDeck + ".teamTag is " + std::to_string(static_cast<int>(deck->teamTag)) + ", not the player's TEAM_BLUE (0)");
    if (std::optional<std::string> problem = CardLimits::CheckBuildingHealth(deck->maxBuildingHealh))
        throw Unreadable(kDeck + ".maxBuildingHealh: " + *problem);
    return deck;
}

std::vector<bool> ReadFlags(const Json& j) {
    // No length is required: a step past the end of the list counts as still to do.
    if (!j.is_array()) WrongType("onboardingList", j, "an array");
    std::vector<bool> flags;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_boolean()) WrongType("onboardingList[" + std::to_string(i) + "]", j[i], "a boolean");
        flags.push_back(j[i].get<bool>());
    }
    return flags;
}

Json DailyJson(const DailyCount& daily) {
    Json j = Json::object();
    j["day"] = daily.day;
    j["count"] = daily.count;
    return j;
}

void ReadDaily(const Json& object, const char* key, DailyCount& out) {
    const Json* j = Member(object, key);
    // A missing key keeps the default, which means never paid. A null is present but no object, so
    // it is refused.
    if (!j) return;
    RequireObject(*j, key);
    const std::string parent = key;
    Read(*j, {parent, "day"}, out.day);
    Read(*j, {parent, "count"}, out.count);
    if (out.day < 0) throw Unreadable(parent + ".day is " + std::to_string(out.day) + ", before 1970");
    if (out.count < 0) throw Unreadable(parent + ".count is " + std::to_string(out.count) + ", below 0");
}

void WriteDaily(Json& j, const char* key, const DailyCount& daily) {
    // A count still at its defaults is left out, and ReadDaily restores the same defaults from the
    // missing key.
    if (daily != DailyCount{}) j[key] = DailyJson(daily);
}

std::vector<std::int32_t> ReadStars(const Json& j) {
    if (!j.is_array()) WrongType("levelStars", j, "an array");
    // Tested before the vector below is sized from the input.
    if (j.size() > SaveData::kMaxStarLevels)
        throw Unreadable("levelStars holds " + std::to_string(j.size()) + " levels, more than the " +
                         std::to_string(SaveData::kMaxStarLevels) + " kept");
    std::vector<std::int32_t> stars(j.size(), 0);
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        auto field = [i] { return "levelStars[" + std::to_string(i) + "]"; };
        if (!entry.is_number_integer()) WrongType(field(), entry, "an integer");
        // An unsigned value may be too large for the signed type and turn negative in the cast.
        // Capping it one above the maximum first keeps it out of range, so the test below still
        // refuses it, while the message prints the number as it stood in the text.
        const std::int64_t value = entry.is_number_unsigned()
                                       ? static_cast<std::int64_t>(std::min<std::uint64_t>(entry.get<std::uint64_t>(), Campaign::kMaxStars + 1))
                                       : entry.get<std::int64_t>();
        if (value < 0 || value > Campaign::kMaxStars)
            throw Unreadable(field() + " is " + entry.dump() + ", not 0 to " + std::to_string(Campaign::kMaxStars) + " stars");
        stars[i] = static_cast<std::int32_t>(value);
    }
    return stars;
}

}  // namespace

void SaveData::RecordStars(std::int32_t levelIndex, std::int32_t stars) {
    // Ignoring indexes from kMaxStarLevels up keeps the list within the length that ReadStars
    // accepts.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= kMaxStarLevels) return;
    stars = std::clamp(stars, 0, Campaign::kMaxStars);
    const auto at = static_cast<std::size_t>(levelIndex);
    // Grows just far enough for this level: a first result at index 4 also gives levels 0 to 3 an
    // entry of 0 stars.
    if (levelStars.size() <= at) levelStars.resize(at + 1, 0);
    // A worse replay never lowers the stored result.
    levelStars[at] = std::max(levelStars[at], stars);
}

std::int32_t SaveData::BestStars(std::int32_t levelIndex) const {
    // The list ends at the highest level recorded so far, so a level beyond it has no stars yet.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= levelStars.size()) return 0;
    return levelStars[static_cast<std::size_t>(levelIndex)];
}

std::int64_t SaveData::TotalStars() const {
    std::int64_t total = 0;
    for (std::int32_t stars : levelStars) total += stars;
    return total;
}

std::string SaveData::ToJson() const {
    Json j = Json::object();
    j["saveGenerated"] = saveGenerated;
    if (onboardingList) {
        Json flags = Json::array();
        // Copying into a bool turns the proxy that std::vector<bool> hands out into a plain value,
        // which is stored as a JSON boolean.
        for (bool flag : *onboardingList) flags.push_back(flag);
        j["onboardingList"] = std::move(flags);
    } else {
        j["onboardingList"] = nullptr;
    }
    // An absent deck becomes null, which FromJson reads back as absent.
    j["_PlayerDeck"] = _PlayerDeck ? DeckJson(*_PlayerDeck) : Json(nullptr);
    j["levelIndex"] = levelIndex;
    j["coinCount"] = coinCount;
    // Only once a level has stars: a record without any reads and writes as before they existed.
    if (!levelStars.empty()) {
        Json stars = Json::array();
        for (std::int32_t level : levelStars) stars.push_back(level);
        j["levelStars"] = std::move(stars);
    }
    WriteDaily(j, "yardPaid", yardPaid);
    WriteDaily(j, "rewardedPaid", rewardedPaid);
    j["baseInfo"] = baseInfo;
    // dump throws when a string is not valid UTF-8; baseInfo is the one free text in the record.
    return j.dump();
}

std::optional<SaveData> SaveData::FromJson(std::string_view text, std::string& error) {
    try {
        // Throws on malformed text, which the second catch below turns into the error message.
        const Json j = Json::parse(text);
        RequireObject(j, "the record");
        static const std::string kTop;
        // Filled locally and returned only after the last check, so a failure never hands out a
        // half-read record.
        SaveData record;
        Read(j, {kTop, "saveGenerated"}, record.saveGenerated);
        // Null counts as absent here and for the deck, matching what ToJson writes. For
        // levelStars, which is left out when empty, a null is an error.
        if (const Json* flags = Member(j, "onboardingList"); flags && !flags->is_null()) record.onboardingList = ReadFlags(*flags);
        if (const Json* deck = Member(j, "_PlayerDeck"); deck && !deck->is_null()) record._PlayerDeck = ReadDeck(*deck);
        Read(j, {kTop, "levelIndex"}, record.levelIndex);
        // The limit is tested on the record, not on the JSON value, so a default kept for a
        // missing key is tested too.
        if (std::optional<std::string> problem = SaveLimits::CheckLevelIndex(record.levelIndex)) throw Unreadable("levelIndex " + *problem);
        Read(j, {kTop, "coinCount"}, record.coinCount);
        if (std::optional<std::string> problem = SaveLimits::CheckCoins(record.coinCount)) throw Unreadable("coinCount " + *problem);
        if (const Json* stars = Member(j, "levelStars")) record.levelStars = ReadStars(*stars);
        ReadDaily(j, "yardPaid", record.yardPaid);
        ReadDaily(j, "rewardedPaid", record.rewardedPaid);
        Read(j, {kTop, "baseInfo"}, record.baseInfo);
        return record;
    } catch (const Unreadable& e) {
        // error is written only on failure; after a success it still holds whatever the caller had
        // in it.
        error = e.what();
    } catch (const Json::exception& e) {
        error = std::string("not JSON: ") + e.what();
    }
    return std::nullopt;
}
