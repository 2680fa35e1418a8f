#pragma once
// Keyed object pools of the battle's recurring pieces: bullets ("bullet"), coins ("coin") and one
// skin pool per unit type (under the type's enumerator name). A pool is addressed by its key, by
// the key's position in the authored list (its hash: no string lookup on the per-shot path) or by
// the component class it serves (the class name in lower case). A missing key or an index outside
// the list is an error thrown to the caller; a pool at its capacity answers null.
#include <cctype>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "engine/GameObject.h"
#include "engine/ObjectPool.h"
#include "engine/Transform.h"

class PoolManager : public Internal::Core::Singleton<PoolManager> {
public:
    struct PoolCluster {
        std::unique_ptr<engine::ObjectPool> pool;
        engine::Transform* defualtParent = nullptr;  // parent of copies spawned without one
        std::int32_t index = 0;                      // position in poolClusters, written at set-up
        std::string key;
        std::string displayName;                     // authoring label; the game never reads it
    };

    std::vector<PoolCluster> poolClusters;                    // authored
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, std::int32_t, KeyHash, std::equal_to<>> poolDic;  // key -> index, built at set-up
    static inline std::int32_t BULLET_HASH = -1;              // index of the "bullet" pool

    // The copy's component of class T; null when the pool is at capacity.
    template <class T>
    T* Spawn(engine::Transform* parent = nullptr) { return SpawnFrom<T>(ClusterOf<T>(), parent); }
    template <class T>
    T* Spawn(std::string_view key, engine::Transform* parent = nullptr) { return SpawnFrom<T>(Cluster(key), parent); }
    template <class T>
    T* Spawn(std::int32_t hash, engine::Transform* parent = nullptr) { return SpawnFrom<T>(Cluster(hash), parent); }

    template <class T>
    void Depawn(T* t) { ClusterOf<T>().pool->Despawn(&t->gameObject()); }
    void Depawn(std::string_view key, engine::GameObject* t) { Cluster(key).pool->Despawn(t); }
    void Depawn(std::int32_t hash, engine::GameObject* t) { Cluster(hash).pool->Despawn(t); }

    // End of a level: every bullet still flying goes back to its pool without landing.
    void Deconstruct();
    // Grows the bullet and coin pools (and the flying icons the coins become) for a battle of
    // this many soldiers, so the fight itself never makes a copy.
    void PrepareFor(int soldiers);

    std::int32_t Key2Hash(std::string_view key) const;
    PoolCluster& Cluster(std::string_view key);
    PoolCluster& Cluster(std::int32_t hash);

protected:
    void Awake() override;

private:
    int preparedFor_ = 0;  // soldiers the pools were last grown for

    template <class T>
    static const std::string& KeyOf() {
        static const std::string key = [] {
            std::string k(T::kClassName);
            for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return k;
        }();
        return key;
    }
    template <class T>
    PoolCluster& ClusterOf() { return Cluster(KeyOf<T>()); }

    template <class T>
    static T* SpawnFrom(PoolCluster& cluster, engine::Transform* parent) {
        engine::GameObject* copy = cluster.pool->Spawn(parent ? parent : cluster.defualtParent);
        if (!copy) return nullptr;
        T* component = copy->GetComponent<T>();
        if (!component) throw std::logic_error("PoolManager: the template of pool \"" + cluster.key + "\" has no such component");
        return component;
    }
};
