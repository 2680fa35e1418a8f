#pragma once
// Reads the typed fields of one JSON object of an asset file. Every failure throws AssetError with
// one line naming the file and the field path ("teams[1].teamTag"). Finish rejects the fields
// nobody asked for, so a misspelt key is reported instead of silently leaving a default.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Ease.h"
#include "engine/Math.h"
#include "data/Team.h"
#include "data/UnitType.h"

class AssetReader {
public:
    AssetReader(std::string file, const nlohmann::json& object, std::string prefix = "");

    // The forms without a fallback report a missing field; the others take the fallback.
    std::int32_t Int(std::string_view key);
    std::int32_t Int(std::string_view key, std::int32_t fallback);
    float Float(std::string_view key);
    float Float(std::string_view key, float fallback);
    bool Bool(std::string_view key, bool fallback);
    std::string String(std::string_view key);
    std::string String(std::string_view key, std::string fallback);
    engine::Color Color(std::string_view key);  // [r, g, b, a], each 0..1
    Team TeamTag(std::string_view key);
    UnitType Unit(std::string_view key);
    engine::Ease Ease(std::string_view key, engine::Ease fallback);
    // A list of asset names; an empty list is allowed.
    std::vector<std::string> Names(std::string_view key);
    bool Has(std::string_view key) const { return object_->contains(key); }
    // A list of objects, each read by its own reader under the prefix "key[i].".
    std::vector<AssetReader> Objects(std::string_view key);
    // One object, read by its own reader under the prefix "key.".
    AssetReader Object(std::string_view key);

    // "prefix" + key, as the messages name the field.
    std::string FieldPath(std::string_view key) const { return prefix_ + std::string(key); }
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;
    [[noreturn]] void FailAt(const std::string& fieldPath, const std::string& problem) const;
    void Finish() const;
    // This reader is an entry of the list `list` keyed by `key`; fails when one of the entries
    // before it (earlier, in list order) has the same key, `keyName` naming it.
    template <class Earlier, class SameKey>
    void RefuseRepeatedKey(std::string_view key, std::string_view keyName, std::string_view list, const Earlier& earlier,
                           SameKey same) const {
        for (std::size_t j = 0; j < earlier.size(); ++j)
            if (same(earlier[j]))
                Fail(key, "duplicate key " + std::string(keyName) + ", already in " + std::string(list) + "[" + std::to_string(j) + "]");
    }

    const std::string& file() const { return file_; }

private:
    const nlohmann::json* Find(std::string_view key);  // marks the key as read; null when absent
    const nlohmann::json& Need(std::string_view key);
    std::int32_t ToInt(std::string_view key, const nlohmann::json& value) const;
    float ToFloat(std::string_view key, const nlohmann::json& value) const;

    std::string file_;
    const nlohmann::json* object_;
    std::string prefix_;
    std::vector<std::string> read_;
};

// A short picture of a JSON value for messages: "ten" with its quotes, 10.5, an object, an array.
std::string DescribeJson(const nlohmann::json& value);
