#pragma once
// Where things stand on the battlefield of a portrait phone screen: a 12 x 24 field seen from
// behind the player's base, the bases near its two ends, the enemy's spawn point in front of
// the enemy base, a few obstacles the soldiers walk around, the camera and the light.
#include <string>
#include <vector>

#include "engine/Math.h"

struct BattleObstacle {
    enum class Look { Rocks, Crates, Sandbags };
    std::string name;
    Look look = Look::Rocks;
    engine::Vec3 center{0};  // world units, on the ground
    engine::Vec3 size{1};    // world units, full edge lengths of the footprint box
    float yaw = 0;           // degrees about +Y
};

struct BattleLayout {
    engine::Vec2 fieldSize{12, 24};           // world units across x and along z
    engine::Vec3 playerBase{0, 0, -9.5f};     // world position
    engine::Vec3 enemyBase{0, 0, 9.5f};
    engine::Vec3 enemySpawn{0, 0, 5.5f};      // the enemy's soldiers land within 2.5 of it
    std::vector<BattleObstacle> obstacles;    // none: an open field
    engine::Vec3 cameraPosition{0, 42, -39};  // world units, high above and behind the player's end
    engine::Vec3 cameraTarget{0, 0, -1.5f};
    float cameraFieldOfView = 26;             // vertical degrees at the portrait aspect of 9:16
    engine::Vec3 lightEuler{52, -28, 0};      // degrees: the sun over the player's left shoulder
    engine::Color groundColor{0.47f, 0.62f, 0.34f, 1};  // meadow green, apart from both team colours
    engine::Color surroundColor{0.33f, 0.45f, 0.25f, 1};
    engine::Color skyColor{0.55f, 0.72f, 0.86f, 1};

    // The field the game is played on: the open field with rocks on the left, crates on the
    // right and a low wall of sandbags on the halfway line, so the lanes bend.
    static BattleLayout Game() {
        BattleLayout layout;
        layout.obstacles = {
            {"Rocks", BattleObstacle::Look::Rocks, {-3.3f, 0, 1.6f}, {2.0f, 1.1f, 1.3f}, 12},
            {"Crates", BattleObstacle::Look::Crates, {3.4f, 0, -1.4f}, {1.5f, 1.0f, 1.5f}, -8},
            {"Sandbags", BattleObstacle::Look::Sandbags, {0, 0, -0.2f}, {2.2f, 0.55f, 0.6f}, 0},
        };
        return layout;
    }
};
