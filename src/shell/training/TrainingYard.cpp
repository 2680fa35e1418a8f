/*
 * Puts a playable yard together from simple shapes and wires its rules through trigger listeners.
 * Build makes the ground and water first, then the camera, the inactive player, the coins, the
 * goal and the water trigger, and switches the player on at the end. The listeners share one copy
 * of the hooks; goal and water also share an ended flag, so whichever fires first decides the run.
 * Player, coins and burst spawner are reached through weak handles, because a listener may outlive
 * them. Camera and player are linked by the TransformValue in TrainingValues.
 */
#include "shell/training/TrainingYard.h"

#include <iterator>
#include <string>
#include <utility>

#include "battle/BattleLayout.h"
#include "battle/ObstacleModels.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/ParticlePool.h"
#include "shell/ParticleSpawner.h"
#include "shell/PlayerController.h"
#include "shell/TriggerHelper.h"
#include "shell/training/FollowCamera.h"
#include "shell/training/RunPose.h"
#include "units/templates/SkinTemplates.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// The yard, in world units: x across, z away from the start; the ground's top is y = 0.
constexpr float kHalfWidth = 5;
constexpr float kHalfLength = 10;
constexpr float kWallHeight = 0.8f;
constexpr float kWallThickness = 0.4f;
// Both ends must lie within -kHalfLength and kHalfLength, or a piece of the right wall gets a
// negative length.
constexpr float kGapFrom = -1.5f, kGapTo = 1.5f;  // z of the right wall's opening onto the water
constexpr float kWaterLevel = -1.2f;
constexpr float kSkinScale = 0.5f;      // skins are authored at twice their size in play
constexpr float kCoinHeight = 0.55f;    // above the ground
constexpr float kCoinRadius = 0.45f;    // of the pickup sphere

// The character's body: its drag against the controller's push sets the top speed (push / drag).
constexpr float kPush = 60;  // world units per second squared
constexpr float kDrag = 10;  // per second

const Vec3 kStart{0, 0, -8};
// The start lies 2 units from the back wall's inner face at z = -10, the goal 1.5 from the front
// wall's at z = 10.
const Vec3 kGoal{0, 0, 8.5f};
// Each entry becomes one pickup and is counted by CoinsOnOffer, so adding a coin here needs no
// change elsewhere.
const Vec3 kCoins[] = {{0, kCoinHeight, -5}, {-3, kCoinHeight, -1}, {0, kCoinHeight, 2}, {3, kCoinHeight, 5}};
const BattleObstacle kObstacles[] = {
    {"Crates", BattleObstacle::Look::Crates, {2.6f, 0, -4}, {1.6f, 1.2f, 1.6f}, 10},
    {"Sandbags", BattleObstacle::Look::Sandbags, {2.6f, 0, 1.4f}, {2.6f, 0.7f, 0.9f}, 0},
    {"Rocks", BattleObstacle::Look::Rocks, {-3, 0, 5}, {1.8f, 1.1f, 1.8f}, 30},
};

const Color kGrass{0.42f, 0.66f, 0.33f};
const Color kWall{0.74f, 0.68f, 0.56f};
const Color kWater{0.18f, 0.45f, 0.78f};
const Color kPole{0.9f, 0.9f, 0.92f};
const Color kFlag{0.92f, 0.22f, 0.2f};
const Color kGold{1.0f, 0.8f, 0.22f};
const Color kPlayerBlue{0.22f, 0.45f, 0.95f};

// The cube and the collider take the same centre and size while the root itself is not moved, so
// what is seen and what blocks coincide.
engine::BoxCollider& SolidBox(engine::Scene& scene, engine::Transform& parent, const char* name, Vec3 center, Vec3 size, Color color) {
    engine::ModelBuilder model(scene, name, &parent);
    model.Part(PrimitiveType::Cube, center, size, color);
    auto* box = model.root()->AddComponent<engine::BoxCollider>();
    box->SetCenter(center);
    box->SetSize(size);
    return *box;
}

// Makes a box that reports the player instead of blocking. The box is centred on its object, so
// callers position the object, not the collider. The filter relies on BuildPlayer setting the same
// tag.
TriggerHelper& Trigger(engine::GameObject& go, Vec3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    box->SetTrigger(true);
    auto* helper = go.AddComponent<TriggerHelper>();
    helper->tagFilter = TrainingYard::kPlayerTag;
    return *helper;
}

void BuildGround(engine::Scene& scene, engine::Transform& root) {
    const float len = 2 * kHalfLength, wide = 2 * kHalfWidth;
    // A centre at -0.5 with a height of 1 puts the top face at y = 0, the level the other heights
    // count from.
    SolidBox(scene, root, "Ground", {0, -0.5f, 0}, {wide, 1, len}, kGrass);
    // Walls stand outside the ground: 5 + 0.4 / 2 centres the side walls at x = 5.2, their inner
    // faces flush with the edge at 5.
    const float wallY = kWallHeight / 2, edge = kHalfWidth + kWallThickness / 2;
    const float endZ = kHalfLength + kWallThickness / 2;
    SolidBox(scene, root, "Wall Left", {-edge, wallY, 0}, {kWallThickness, kWallHeight, len}, kWall);
    // The end walls are longer by two thicknesses, 10 + 0.8 = 10.8, so they also close the
    // corners.
    SolidBox(scene, root, "Wall Back", {0, wallY, -endZ}, {wide + 2 * kWallThickness, kWallHeight, kWallThickness}, kWall);
    SolidBox(scene, root, "Wall Front", {0, wallY, endZ}, {wide + 2 * kWallThickness, kWallHeight, kWallThickness}, kWall);
    // The right wall is two pieces with the opening between them. The near one is -1.5 + 10 = 8.5
    // long and centred at z = -5.75, so it runs from -10 to -1.5; the far one mirrors it from 1.5
    // to 10.
    const float nearLen = kGapFrom + kHalfLength, farLen = kHalfLength - kGapTo;
    SolidBox(scene, root, "Wall Right Near", {edge, wallY, -kHalfLength + nearLen / 2}, {kWallThickness, kWallHeight, nearLen}, kWall);
    SolidBox(scene, root, "Wall Right Far", {edge, wallY, kHalfLength - farLen / 2}, {kWallThickness, kWallHeight, farLen}, kWall);
    for (const BattleObstacle& obstacle : kObstacles) {
        engine::GameObject* model = ObstacleModels::Build(scene, root, obstacle);
        auto* box = model->AddComponent<engine::BoxCollider>();
        box->SetSize(obstacle.size);
        // Raised by half the height so the box stands on the model's origin: the crates, 1.2 high,
        // get a centre at 0.6.
        box->SetCenter({0, obstacle.size.y * 0.5f, 0});
    }
}

// Builds the burst object on request: it is registered below under kBurstPath, and its signature
// has to fit that registration.
engine::GameObject* BuildBurst(engine::Scene& scene, engine::Transform* parent) {
    auto material = engine::Material::Make("Particle", kGold);
    material->blend = engine::BlendMode::Additive;
    material->renderQueue = 3000;
    engine::GameObject* go = scene.Create("Sparkle Burst", parent);
    go->AddComponent<framework::PoolableParticle>();
    auto* system = go->AddComponent<engine::ParticleSystem>();
    system->SetSharedMaterial(material);
    system->main.loop = false;
    system->main.playOnAwake = false;
    system->main.duration = 0.1f;
    system->main.startLifetime = {0.35f, 0.6f};
    system->main.startSpeed = {2, 4.5f};
    system->main.startSize = {0.12f, 0.25f};
    system->main.gravityModifier = 0.6f;
    system->main.maxParticles = 40;
    system->emission.rateOverTime = 0;
    // All 24 particles come at time zero, as the steady rate is 0; keep the count within
    // maxParticles, now 40.
    system->emission.bursts = {{0, 24}};
    system->shape.shapeType = engine::ParticleSystem::ShapeType::Hemisphere;
    system->sizeOverLifetime.enabled = true;
    return go;
}

// Returns with the object still inactive; Build switches it on once the rest of the yard stands.
PlayerController& BuildPlayer(engine::Scene& scene, const TrainingValues& values) {
    engine::GameObject* go = scene.Create("Player");
    go->SetActive(false);  // wired before its set-up runs
    go->tag = TrainingYard::kPlayerTag;
    go->transform().SetPosition(kStart + Vec3(0, 0.05f, 0));
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(0.3f);
    capsule->SetHeight(1.0f);
    // Half the height, so the capsule's lowest point is the object's own position and the feet
    // start 0.05 above the ground.
    capsule->SetCenter({0, 0.5f, 0});
    auto* body = go->AddComponent<engine::Rigidbody>();
    body->SetDrag(kDrag);
    // Without this, bumps against walls and obstacles could tip the capsule over.
    body->SetFreezeRotation(true);

    engine::GameObject* skin = SkinTemplates::Build(scene, &go->transform(), UnitType::SOLDIER_BASIC);
    skin->transform().SetLocalScale(Vec3(kSkinScale));
    if (auto* renderer = skin->GetComponentInChildren<engine::Renderer>()) {
        engine::MaterialPropertyBlock team;
        // Read before it is written, so values already in the slot's block are set again along
        // with the new colour.
        renderer->GetPropertyBlock(team, SkinTemplates::kTeamSlot);
        team.SetColor("_BaseColor", kPlayerBlue);
        renderer->SetPropertyBlock(team, SkinTemplates::kTeamSlot);
    }
    auto* animator = skin->GetComponent<engine::Animator>();
    auto* pose = skin->AddComponent<RunPose>();
    pose->animator = animator;
    // Top speed is 60 / 10 = 6 units per second; 0.8 of it, 4.8, already counts as a full run, so
    // the pose reaches its peak a little before the body does.
    pose->fullRunSpeed = kPush / kDrag * 0.8f;

    auto* controller = go->AddComponent<PlayerController>();
    controller->joystickData = values.joystick;
    controller->playerPosition = values.playerPosition;
    controller->playerTransform = values.playerTransform;
    controller->animator = animator;
    controller->normalized = false;
    controller->speed = kPush;
    return *controller;
}

}  // namespace

// Four entries at a coinValue of 1 give 4.
int TrainingYard::CoinsOnOffer() { return static_cast<int>(std::size(kCoins)) * coinValue; }

TrainingYard TrainingYard::Build(engine::Scene& scene, const TrainingValues& values, TrainingHooks hooks) {
    TrainingYard yard;
    yard.start = kStart;
    yard.goalPosition = kGoal;
    yard.waterGap = {kHalfWidth, 0, (kGapFrom + kGapTo) / 2};
    // Made only if the scene has none, so an existing physics world is kept.
    if (!engine::PhysicsWorld::Of(scene)) scene.OwnSystem(std::make_unique<engine::PhysicsWorld>(scene));

    engine::GameObject* root = scene.Create("Training Yard");
    engine::GameObject* sun = scene.Create("Sun", &root->transform());
    sun->transform().SetEulerAngles({50, -30, 0});
    sun->AddComponent<engine::Light>();
    BuildGround(scene, root->transform());
    engine::ModelBuilder water(scene, "Water", &root->transform());
    water.Part(PrimitiveType::Plane, {0, kWaterLevel, 0}, {8, 1, 8}, kWater);

    yard.bursts = root->AddComponent<ParticleSpawner>();
    // The spawner knows its template only by this path, so the registration and m_particleTemplate
    // must use the same string.
    engine::Resources::Register(kBurstPath, BuildBurst);
    yard.bursts->m_particleTemplate = kBurstPath;

    engine::GameObject* cameraObject = scene.Create("Follow Camera");
    cameraObject->tag = engine::Camera::kMainTag;
    yard.camera = cameraObject->AddComponent<engine::Camera>();
    yard.camera->fieldOfView = 50;
    yard.camera->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
    auto* follow = cameraObject->AddComponent<FollowCamera>();
    // Holds the shared value rather than the player, which does not exist yet at this point.
    follow->target = values.playerTransform;

    yard.player = &BuildPlayer(scene, values);
    engine::Weak<PlayerController> player(yard.player);
    // Both endings use this. It holds a weak handle, so it does nothing once the controller is
    // gone.
    auto stop = [player] {
        if (player) player->SetActive(false);
    };

    // The listeners outlive this call, so hooks and flag live on the heap and last as long as a
    // listener holds them.
    auto shared = std::make_shared<TrainingHooks>(std::move(hooks));
    auto ended = std::make_shared<bool>(false);
    engine::Weak<ParticleSpawner> bursts(yard.bursts);
    int index = 0;
    for (Vec3 at : kCoins) {
        engine::GameObject* coin = scene.Create("Coin " + std::to_string(++index), &root->transform());
        coin->transform().SetPosition(at);
        engine::ModelBuilder look(scene, "Coin Model", &coin->transform());
        look.Part(PrimitiveType::Cylinder, Vec3(0), {0.5f, 0.05f, 0.5f}, kGold, {90, 0, 0});
        // The capsule's radius of 0.3 adds to this 0.45, so a player on the ground picks the coin
        // up from 0.75 units away, measured flat.
        coin->AddComponent<engine::SphereCollider>()->SetRadius(kCoinRadius);
        coin->GetComponent<engine::SphereCollider>()->SetTrigger(true);
        auto* pickup = coin->AddComponent<TriggerHelper>();
        pickup->tagFilter = kPlayerTag;
        engine::Weak<engine::GameObject> self(coin);
        pickup->onTrigger.AddListener([self, bursts, shared] {
            // A picked coin is inactive, so a repeated trigger pays nothing. An unset hook only
            // skips the payment: the coin still disappears.
            if (!self || !self->activeSelf()) return;
            if (bursts) bursts->Spawn(self->transform().position());
            if (shared->coinPicked) shared->coinPicked(coinValue);
            self->SetActive(false);
        });
        yard.coins.push_back(coin);
    }

    engine::ModelBuilder flag(scene, "Goal Flag", &root->transform());
    flag.Part(PrimitiveType::Cylinder, kGoal + Vec3(0, 0.9f, 0), {0.08f, 0.9f, 0.08f}, kPole);
    // Centred 0.35 to the side at a width of 0.7, so the cloth's edge meets the pole's axis.
    flag.Part(PrimitiveType::Cube, kGoal + Vec3(0.35f, 1.5f, 0), {0.7f, 0.45f, 0.04f}, kFlag);
    engine::GameObject* goal = scene.Create("Goal", &root->transform());
    goal->transform().SetPosition(kGoal + Vec3(0, 1, 0));
    yard.goal = &Trigger(*goal, {1.6f, 2, 1.6f});
    yard.goal->onTrigger.AddListener([shared, ended, stop, bursts] {
        // Set by the goal or by the water, so neither hook can follow the other or run twice.
        if (*ended) return;
        *ended = true;
        stop();
        if (bursts) bursts->Spawn(kGoal + Vec3(0, 1.2f, 0));
        if (shared->goalReached) shared->goalReached();
    });

    // Anything that drops below the yard's edge lands in this.
    engine::GameObject* sea = scene.Create("Water Trigger", &root->transform());
    // A height of 1.6 around y = -2.2 covers -3.0 to -1.4. The top is below the ground box's
    // underside at -1, so a player on the ground cannot touch it.
    sea->transform().SetPosition({0, kWaterLevel - 1, 0});
    yard.water = &Trigger(*sea, {80, 1.6f, 80});
    yard.water->onTrigger.AddListener([shared, ended, stop] {
        if (*ended) return;
        *ended = true;
        stop();
        if (shared->fellInWater) shared->fellInWater();
    });

    // The camera reads only the shared TransformValue and Snap does nothing while that is empty,
    // so the controller holding it is switched on first.
    yard.player->gameObject().SetActive(true);
    follow->Snap();
    return yard;
}
