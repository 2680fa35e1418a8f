/*
 * Converts a save record to JSON text and back. Writing walks record, deck and cards and throws
 * when a card holds a number JSON cannot express. Reading starts from a default record and
 * overwrites the fields whose keys are present, so a record lacking a newer key still loads. A
 * value of the wrong type or range aborts the whole read: the helpers throw with the field's path,
 * and FromJson turns that into an empty result and an error text.
 */
#include "battle/SaveData.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {

// float as the number type, so 1.025f is written "1.025" (the shortest text that reads back
// to the same float) and read back exactly.
using Json = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// Thrown while reading; the message names the field.
struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The exception is a std::domain_error rather than Unreadable: it leaves ToJson and reaches the
// caller, which must be ready to catch it.
Json Finite(float value, const std::string& field) {
    // JSON has no text for these; written as null they would make the whole record unreadable.
    if (!std::isfinite(value)) throw std::domain_error(field + " is not a finite number");
    return Json(value);
}

// The field argument is only the path for error messages, such as
// "_PlayerDeck._Cards[2].fireRate". Keys are written in the order they are assigned, because the
// Json type keeps its objects ordered.
Json CardJson(const Card::Data& card, const std::string& field) {
    Json j = Json::object();
    j["unitType"] = static_cast<int>(card.unitType);
    j["level"] = card.level;
    j["spawnAmount"] = card.spawnAmount;
    j["maxHealth"] = card.maxHealth;
    j["damage"] = card.damage;
    j["fireRate"] = Finite(card.fireRate, field + ".fireRate");
    j["accuracy"] = Finite(card.accuracy, field + ".accuracy");
    j["range"] = Finite(card.range, field + ".range");
    j["speed"] = Finite(card.speed, field + ".speed");
    return j;
}

// A deck without a card list is written as null and one with an empty list as [], so ReadDeck can
// restore the difference.
Json DeckJson(const Deck::Data& deck) {
    Json j = Json::object();
    if (deck._Cards) {
        Json cards = Json::array();
        for (std::size_t i = 0; i < deck._Cards->size(); ++i)
            cards.push_back(CardJson(*(*deck._Cards)[i], "_PlayerDeck._Cards[" + std::to_string(i) + "]"));
        j["_Cards"] = std::move(cards);
    } else {
        j["_Cards"] = nullptr;
    }
    j["maxBuildingHealh"] = deck.maxBuildingHealh;
    j["teamTag"] = static_cast<int>(deck.teamTag);
    return j;
}

// The integer test covers signed and unsigned values alike. Whatever passes none of the tests is
// reported as null.
std::string KindOf(const Json& j) {
    if (j.is_number_integer()) return "an integer";
    if (j.is_number_float()) return "a fractional number";
    if (j.is_boolean()) return "a boolean";
    if (j.is_string()) return "a string";
    if (j.is_array()) return "an array";
    if (j.is_object()) return "an object";
    return "null";
}

[[noreturn]] void WrongType(const std::string& field, const Json& j, const char* expected) {
    throw Unreadable(field + " is " + KindOf(j) + ", not " + expected);
}

// Each reader leaves the target as it is when the key is missing.
const Json* Member(const Json& object, const char* key) {
    // A key that holds null is still found, so a null "level" is a type error and not a missing
    // field; callers that accept null test for it themselves. The pointer leads into the parsed
    // document and is valid only while that lives.
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

void Read(const Json& object, const char* key, const std::string& field, bool& out) {
    if (const Json* j = Member(object, key)) {
        if (!j->is_boolean()) WrongType(field, *j, "a boolean");
        out = j->get<bool>();
    }
}

// Accepts whole numbers only: 3 is read, while 3.0 is stored by the parser as a float and refused.
void Read(const Json& object, const char* key, const std::string& field, std::int32_t& out) {
    if (const Json* j = Member(object, key)) {
        if (!j->is_number_integer()) WrongType(field, *j, "an integer");
        // The parser keeps non-negative integers as unsigned and negative ones as signed, so each
        // kind is compared in its own type. 3000000000 takes the unsigned branch, exceeds
        // 2147483647 and is refused instead of wrapping to a negative number.
        bool fits = j->is_number_unsigned() ? j->get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max()
                                            : j->get<std::int64_t>() >= std::numeric_limits<std::int32_t>::min() &&
                                                  j->get<std::int64_t>() <= std::numeric_limits<std::int32_t>::max();
        if (!fits) throw Unreadable(field + " is " + j->dump() + ", outside the 32-bit integer range");
        out = static_cast<std::int32_t>(j->get<std::int64_t>());
    }
}

// Integers are accepted too, so a range written as 5 reads as 5.0.
void Read(const Json& object, const char* key, const std::string& field, float& out) {
    if (const Json* j = Member(object, key)) {
        if (!j->is_number()) WrongType(field, *j, "a number");
        out = j->get<float>();
    }
}

void Read(const Json& object, const char* key, const std::string& field, std::string& out) {
    if (const Json* j = Member(object, key)) {
        if (!j->is_string()) WrongType(field, *j, "a string");
        out = j->get<std::string>();
    }
}

// Enumerations are stored as their integer values; one that names no enumerator is unreadable.
template <class E>
void ReadEnum(const Json& object, const char* key, const std::string& field, E& out, std::string_view (*name)(E)) {
    // The current value is the starting point, so a missing key keeps it; it must still name an
    // enumerator, since the check below runs either way.
    std::int32_t value = static_cast<std::int32_t>(out);
    Read(object, key, field, value);
    // The name function has to answer "?" for unknown values, as that is the only sign of an
    // invalid one. The target is assigned after the check, so a bad value never reaches it.
    if (name(static_cast<E>(value)) == "?") throw Unreadable(field + " is " + std::to_string(value) + ", which names no value");
    out = static_cast<E>(value);
}

void RequireObject(const Json& j, const std::string& field) {
    if (!j.is_object()) WrongType(field, j, "an object");
}

// Starts from the values of Card{}, which stay in place for keys the stored card lacks. The caller
// owns the result.
std::unique_ptr<Card::Data> ReadCard(const Json& j, const std::string& field) {
    RequireObject(j, field);
    auto card = std::make_unique<Card::Data>(Card{});
    ReadEnum(j, "unitType", field + ".unitType", card->unitType, &UnitTypeName);
    Read(j, "level", field + ".level", card->level);
    Read(j, "spawnAmount", field + ".spawnAmount", card->spawnAmount);
    Read(j, "maxHealth", field + ".maxHealth", card->maxHealth);
    Read(j, "damage", field + ".damage", card->damage);
    Read(j, "fireRate", field + ".fireRate", card->fireRate);
    Read(j, "accuracy", field + ".accuracy", card->accuracy);
    Read(j, "range", field + ".range", card->range);
    Read(j, "speed", field + ".speed", card->speed);
    return card;
}

std::unique_ptr<Deck::Data> ReadDeck(const Json& j) {
    const std::string field = "_PlayerDeck";
    RequireObject(j, field);
    auto deck = std::make_unique<Deck::Data>();
    // A missing or null list leaves _Cards unset, while [] gives it an empty list.
    if (const Json* cards = Member(j, "_Cards"); cards && !cards->is_null()) {
        if (!cards->is_array()) WrongType(field + "._Cards", *cards, "an array");
        // The list is filled aside and moved in once complete; one unreadable card throws and
        // discards the whole deck.
        Deck::Data::CardList list;
        for (std::size_t i = 0; i < cards->size(); ++i)
            list.push_back(ReadCard((*cards)[i], field + "._Cards[" + std::to_string(i) + "]"));
        deck->_Cards = std::move(list);
    }
    Read(j, "maxBuildingHealh", field + ".maxBuildingHealh", deck->maxBuildingHealh);
    ReadEnum(j, "teamTag", field + ".teamTag", deck->teamTag, &TeamName);
    return deck;
}

// Keeps the stored length, whatever it is, so callers must not assume an entry for every index.
std::vector<bool> ReadFlags(const Json& j, const std::string& field) {
    if (!j.is_array()) WrongType(field, j, "an array");
    std::vector<bool> flags;
    for (std::size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_boolean()) WrongType(field + "[" + std::to_string(i) + "]", j[i], "a boolean");
        flags.push_back(j[i].get<bool>());
    }
    return flags;
}

}  // namespace

std::string SaveData::ToJson() const {
    Json j = Json::object();
    j["saveGenerated"] = saveGenerated;
    if (onboardingList) {
        Json flags = Json::array();
        for (bool flag : *onboardingList) flags.push_back(flag);
        j["onboardingList"] = std::move(flags);
    } else {
        j["onboardingList"] = nullptr;
    }
    j["_PlayerDeck"] = _PlayerDeck ? DeckJson(*_PlayerDeck) : Json(nullptr);
    j["levelIndex"] = levelIndex;
    j["coinCount"] = coinCount;
    j["baseInfo"] = baseInfo;
    // Besides the non-finite check, this can throw as well: the library refuses to write strings
    // that are not valid UTF-8.
    return j.dump();
}

// On success the error text is left untouched; on failure it is set and the partly filled record
// is dropped. Only unreadable fields and the JSON library's own exceptions are caught here, so
// others, such as running out of memory, pass to the caller.
std::optional<SaveData> SaveData::FromJson(std::string_view text, std::string& error) {
    try {
        const Json j = Json::parse(text);
        RequireObject(j, "the record");
        SaveData record;
        Read(j, "saveGenerated", "saveGenerated", record.saveGenerated);
        // Null is treated like a missing key here and for the deck below, matching what ToJson
        // writes for an absent list or deck.
        if (const Json* flags = Member(j, "onboardingList"); flags && !flags->is_null())
            record.onboardingList = ReadFlags(*flags, "onboardingList");
        if (const Json* deck = Member(j, "_PlayerDeck"); deck && !deck->is_null()) record._PlayerDeck = ReadDeck(*deck);
        Read(j, "levelIndex", "levelIndex", record.levelIndex);
        Read(j, "coinCount", "coinCount", record.coinCount);
        Read(j, "baseInfo", "baseInfo", record.baseInfo);
        return record;
    } catch (const Unreadable& e) {
        error = e.what();
    } catch (const Json::exception& e) {
        error = std::string("not JSON: ") + e.what();
    }
    return std::nullopt;
}
