/*
 * Folds the battle's state into one number through a single running hash. The typed Add overloads
 * all end in the byte version, so the result depends on the order and width of what is fed in as
 * well as on the values. Adding, dropping or reordering a field changes the fingerprint, so hashes
 * compare only between programs that feed the same fields in the same order.
 */
#include "StateHash.h"

#include <bit>
#include <cstdio>
#include <string_view>

#include "battle/SaveManager.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "units/Building.h"
#include "units/UnitManager.h"

namespace {

// FNV-1a, 64 bits.
class Fnv {
public:
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            hash_ ^= c;
            hash_ *= 0x100000001b3ull;
        }
    }
    // Takes the bytes in memory order, so the result depends on the machine's endianness.
    void Add(std::uint32_t value) {
        for (int i = 0; i < 4; ++i) Add(std::string_view(reinterpret_cast<const char*>(&value) + i, 1));
    }
    // Low half first: 0x0000000100000002 goes in as 2, then 1.
    void Add(std::uint64_t value) {
        Add(static_cast<std::uint32_t>(value));
        Add(static_cast<std::uint32_t>(value >> 32));
    }
    // Hashes the raw bits, so even a last-bit drift shows, and 0.0 differs from -0.0.
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    void Add(double value) { Add(std::bit_cast<std::uint64_t>(value)); }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace

std::uint64_t BattleStateHash(const engine::Scene& scene, const std::vector<LevelRecord>& levels) {
    Fnv fnv;
    for (const LevelRecord& record : levels) {
        fnv.Add(static_cast<std::uint32_t>(record.level));
        fnv.Add(static_cast<std::uint32_t>(record.outcome));
        fnv.Add(record.seconds);
        fnv.Add(static_cast<std::uint32_t>(record.placed));
        fnv.Add(static_cast<std::uint32_t>(record.coins));
    }
    fnv.Add(scene.time.time);
    fnv.Add(static_cast<std::uint64_t>(scene.time.frameCount));
    fnv.Add(engine::Random::PeekNext());
    if (const auto* save = scene.FindObjectOfType<SaveManager>()) fnv.Add(save->saveData.ToJson());
    if (const auto* units = scene.FindObjectOfType<UnitManager>()) {
        for (const auto& [team, list] : units->spawnedUnitsDic) {
            fnv.Add(static_cast<std::uint32_t>(team));
            // The size goes in ahead of the units, so an empty list still leaves its mark.
            fnv.Add(static_cast<std::uint32_t>(list.size()));
            for (const Unit* unit : list) {
                fnv.Add(static_cast<std::uint32_t>(unit->unitType));
                fnv.Add(static_cast<std::uint32_t>(unit->currentHealth));
                engine::Vec3 p = unit->transform().position();
                fnv.Add(p.x);
                fnv.Add(p.y);
                fnv.Add(p.z);
            }
        }
        for (const Building* base : {units->playerBuilding, units->enemyBuilding})
            if (base) fnv.Add(static_cast<std::uint32_t>(base->currentHealth));
    }
    return fnv.value();
}

std::string FormatHash(std::uint64_t hash) {
    // Sixteen digits and the terminating zero; padding turns 0x2a into 000000000000002a.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
