#pragma once
// The battlefield of a battle scene: the ground (drawn, and solid for physics on the ground
// layer, so thrown coins come to rest on it) and the walkable mesh the soldiers walk on, with
// the footprints of both bases cut out of it. The half on the player's side of the middle line
// also lies on the placement layer, the only ground a card's ray may hit, with a tint over it.
// It makes the scene's physics and navigation worlds, which the scene owns from then on.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavWorld.h"
#include "engine/physics/PhysicsWorld.h"

struct BattlefieldSettings {
    engine::Vec2 size{12, 24};           // world units across x and along z
    engine::Vec3 playerBase{0, 0, -10};  // footprints cut out of the walkable mesh
    engine::Vec3 enemyBase{0, 0, 10};
    float agentRadius = 0.35f;           // world units kept clear of edges and bases
    std::vector<engine::NavObstacle> obstacles;  // further footprints cut out of the walkable mesh
    engine::Color groundColor{0.42f, 0.55f, 0.32f, 1};
    engine::CrowdSettings crowd;
};

class Battlefield : public engine::Component {
public:
    static constexpr int kGroundLayer = 8;
    static constexpr int kPlacementLayer = 9;  // the player's half only: where cards may be dropped

    // Makes both worlds, the ground under this object and the mesh. A mesh that cannot be built
    // throws std::runtime_error with the builder's reason.
    void Build(const BattlefieldSettings& settings = {});

    engine::PhysicsWorld& physics() const { return *physics_; }
    engine::NavWorld& nav() const { return *nav_; }
    engine::GameObject* ground() const { return ground_; }
    // The tint over the placeable half; inactive until someone shows it.
    engine::GameObject* placeableTint() const { return placeableTint_; }

private:
    engine::PhysicsWorld* physics_ = nullptr;
    engine::NavWorld* nav_ = nullptr;
    engine::GameObject* ground_ = nullptr;
    engine::GameObject* placeableTint_ = nullptr;

    void BuildPlacementArea(const BattlefieldSettings& settings);
};
