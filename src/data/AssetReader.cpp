/*
 * Turns the fields of one JSON object into typed values, or throws an AssetError naming the file
 * and the full field path. Each typed read looks its key up through Find, directly or by way of
 * Need, and checks the JSON type before converting. Find also records the key, and Finish compares
 * the object's keys with that record, so Finish belongs after the last read. Objects and Object
 * hand out child readers that point into the same JSON but keep records of their own.
 */
#include "data/AssetReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/AssetError.h"

// Containers are only named and other values are cut after 40 bytes, which keeps a message to one
// short line.
std::string DescribeJson(const nlohmann::json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    std::string text = value.dump();
    constexpr std::size_t kMax = 40;
    if (text.size() > kMax) text = text.substr(0, kMax) + "...";
    return text;
}

// Only the object's address is kept, so the parsed JSON must outlive this reader and every child
// reader made from it.
AssetReader::AssetReader(std::string file, const nlohmann::json& object, std::string prefix)
    : file_(std::move(file)), object_(&object), prefix_(std::move(prefix)) {}

void AssetReader::Fail(std::string_view key, const std::string& problem) const { FailAt(FieldPath(key), problem); }

void AssetReader::FailAt(const std::string& fieldPath, const std::string& problem) const {
    throw AssetError(file_ + ": field \"" + fieldPath + "\": " + problem);
}

const nlohmann::json* AssetReader::Find(std::string_view key) {
    // Recorded before the lookup, so an optional key counts as known to Finish whether or not it
    // is present. Has does not record.
    read_.emplace_back(key);
    auto it = object_->find(key);
    // A key whose value is null is still found, so it fails the caller's type check instead of
    // taking the fallback.
    return it == object_->end() ? nullptr : &*it;
}

const nlohmann::json& AssetReader::Need(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value) Fail(key, "missing required field");
    return *value;
}

void AssetReader::Finish() const {
    // Throws at the first key no read asked for. Keys inside nested objects are not looked at;
    // each child reader needs its own Finish.
    for (auto it = object_->begin(); it != object_->end(); ++it)
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end()) Fail(it.key(), "unknown field");
}

std::int32_t AssetReader::ToInt(std::string_view key, const nlohmann::json& value) const {
    // A number written with a fraction, such as 5.0, is held as a float and refused here, even
    // though its value is whole.
    if (!value.is_number_integer()) Fail(key, "expected an integer, got " + DescribeJson(value));
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    // The parser holds non-negative integers as unsigned 64-bit. Compared as signed,
    // 18446744073709551615 would turn into -1 and pass, so unsigned values get their own
    // comparison; 2147483648 then fails by one.
    bool fits = value.is_number_unsigned() ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMax)
                                           : value.get<std::int64_t>() >= kMin && value.get<std::int64_t>() <= kMax;
    if (!fits) Fail(key, "integer " + value.dump() + " is out of range");
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

float AssetReader::ToFloat(std::string_view key, const nlohmann::json& value) const {
    if (!value.is_number()) Fail(key, "expected a number, got " + DescribeJson(value));
    float f = value.get<float>();
    // The number is held as a double, so 1e39 parses well but becomes infinite as a float; it is
    // refused here before it can reach an asset.
    if (!std::isfinite(f)) Fail(key, "number " + value.dump() + " is out of range");
    return f;
}

std::int32_t AssetReader::Int(std::string_view key) { return ToInt(key, Need(key)); }

std::int32_t AssetReader::Int(std::string_view key, std::int32_t fallback) {
    const nlohmann::json* value = Find(key);
    return value ? ToInt(key, *value) : fallback;
}

float AssetReader::Float(std::string_view key) { return ToFloat(key, Need(key)); }

float AssetReader::Float(std::string_view key, float fallback) {
    const nlohmann::json* value = Find(key);
    return value ? ToFloat(key, *value) : fallback;
}

bool AssetReader::Bool(std::string_view key, bool fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_boolean()) Fail(key, "expected true or false, got " + DescribeJson(*value));
    return value->get<bool>();
}

std::string AssetReader::String(std::string_view key) {
    const nlohmann::json& value = Need(key);
    // Tested first because get would otherwise throw the library's own exception, which names
    // neither file nor field.
    if (!value.is_string()) Fail(key, "expected a string, got " + DescribeJson(value));
    return value.get<std::string>();
}

std::string AssetReader::String(std::string_view key, std::string fallback) {
    const nlohmann::json* value = Find(key);
    if (!value) return fallback;
    if (!value->is_string()) Fail(key, "expected a string, got " + DescribeJson(*value));
    return value->get<std::string>();
}

engine::Color AssetReader::Color(std::string_view key) {
    const nlohmann::json& value = Need(key);
    const char* expected = "expected a colour [r, g, b, a] with each channel from 0 to 1, got ";
    if (!value.is_array() || value.size() != 4) Fail(key, expected + DescribeJson(value));
    float c[4];
    for (std::size_t i = 0; i < 4; ++i) {
        // Prints the whole array, since DescribeJson would say no more than "an array".
        if (!value[i].is_number()) Fail(key, expected + value.dump());
        c[i] = value[i].get<float>();
        // Channels are refused, not clamped: [1, 0.5, 0, 1.2] fails at its fourth. The negated
        // test also fails a NaN.
        if (!(c[i] >= 0 && c[i] <= 1)) Fail(key, expected + value.dump());
    }
    return {c[0], c[1], c[2], c[3]};
}

namespace {

// Shared by the enumeration reads: parse turns a name into an optional enumerator, and kind is the
// noun used in the messages.
template <class E, class Parse>
E ReadEnum(AssetReader& reader, std::string_view key, const nlohmann::json& value, Parse parse, const char* kind) {
    if (!value.is_string()) reader.Fail(key, std::string("expected the ") + kind + " as a name, got " + DescribeJson(value));
    std::optional<E> parsed = parse(value.get<std::string>());
    if (!parsed) reader.Fail(key, std::string("unknown ") + kind + " " + value.dump());
    return *parsed;
}

}  // namespace

Team AssetReader::TeamTag(std::string_view key) { return ReadEnum<Team>(*this, key, Need(key), TeamFromName, "team"); }

UnitType AssetReader::Unit(std::string_view key) {
    return ReadEnum<UnitType>(*this, key, Need(key), UnitTypeFromName, "unit type");
}

engine::Ease AssetReader::Ease(std::string_view key, engine::Ease fallback) {
    const nlohmann::json* value = Find(key);
    // The fallback stands in for an absent key alone; an unknown curve name still fails.
    return value ? ReadEnum<engine::Ease>(*this, key, *value, engine::EaseFromName, "easing curve") : fallback;
}

std::vector<std::string> AssetReader::Names(std::string_view key) {
    const nlohmann::json& value = Need(key);
    if (!value.is_array()) Fail(key, "expected a list of asset names, got " + DescribeJson(value));
    std::vector<std::string> names;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // The position goes into the path, counted from 0, so a bad third entry is reported at
        // index [2].
        if (!value[i].is_string())
            FailAt(FieldPath(key) + "[" + std::to_string(i) + "]", "expected an asset name, got " + DescribeJson(value[i]));
        names.push_back(value[i].get<std::string>());
    }
    return names;
}

std::vector<AssetReader> AssetReader::Objects(std::string_view key) {
    const nlohmann::json& value = Need(key);
    if (!value.is_array()) Fail(key, "expected a list of objects, got " + DescribeJson(value));
    std::vector<AssetReader> readers;
    for (std::size_t i = 0; i < value.size(); ++i) {
        std::string path = FieldPath(key) + "[" + std::to_string(i) + "]";
        if (!value[i].is_object()) FailAt(path, "expected an object, got " + DescribeJson(value[i]));
        // The child points into the JSON and not into this reader, so it stays valid when the
        // vector grows or this reader is gone.
        readers.emplace_back(file_, value[i], path + ".");
    }
    return readers;
}

AssetReader AssetReader::Object(std::string_view key) {
    const nlohmann::json& value = Need(key);
    if (!value.is_object()) Fail(key, "expected an object, got " + DescribeJson(value));
    return AssetReader(file_, value, FieldPath(key) + ".");
}
