#include "units/templates/SkinTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "units/Skin.h"
#include "units/SkinPose.h"
#include "units/templates/Shadows.h"
#include "units/templates/UnitModel.h"
#include "units/templates/UnitShader.h"
#include "sound/TemplateSounds.h"

namespace {

using engine::Color;
using engine::Vec3;

// These values serve as submesh number, material index and highlight index alike, so the material
// list in LookOf must keep this order.
enum Slot { kTeam = 0, kSkin = 1, kGear = 2, kSlotCount = 3 };

const Color kSkinTone{0.93f, 0.76f, 0.6f};
const Color kGearDark{0.16f, 0.16f, 0.18f};

using Part = UnitModel::Part;
using engine::PrimitiveType::Cube;
using engine::PrimitiveType::Cylinder;
using engine::PrimitiveType::Sphere;

// Shades of the team colour (see UnitModel): trousers, helmet, belt and boots darker than the coat.
constexpr float kTrousers = 0.68f, kHelmet = 0.58f, kBelt = 0.42f, kBoots = 0.3f, kSleeve = 0.85f;
constexpr float kHip = 0.8f;  // model units: where a soldier's legs turn
const Vec3 kAlongZ{90, 0, 0};  // turns a cylinder's Y axis onto the model's forward

// Where the model's points sit, in model units. The muzzle and the head are where bullets start
// and what the rifle view looks at: moving them changes the battle, not just its look.
struct Rig {
    std::vector<Part> parts;
    Vec3 muzzle;
    Vec3 head;
    float flashSize;  // world units of the muzzle flash
    float hip;        // model units; 0: no legs
    float shadow;     // world units across
};

// A soldier facing +Z who holds a weapon at his right hip; `width` widens the build.
std::vector<Part> Soldier(float width) {
    const float hipX = 0.15f * width;
    return {
        {Cube, {hipX, 0.42f, 0}, {0.22f, 0.76f, 0.26f}, kTeam, kTrousers, 1},
        {Cube, {-hipX, 0.42f, 0}, {0.22f, 0.76f, 0.26f}, kTeam, kTrousers, -1},
        {Cube, {hipX, 0.07f, 0.05f}, {0.25f, 0.14f, 0.36f}, kTeam, kBoots, 1, Vec3(0), true},
        {Cube, {-hipX, 0.07f, 0.05f}, {0.25f, 0.14f, 0.36f}, kTeam, kBoots, -1, Vec3(0), true},
        {Cube, {0, 0.84f, 0}, {0.56f * width, 0.12f, 0.33f}, kTeam, kBelt, 0, Vec3(0), true},
        {Cube, {0, 1.14f, 0}, {0.58f * width, 0.54f, 0.34f}, kTeam},
        {Cube, {0.34f * width, 1.12f, 0.16f}, {0.15f, 0.15f, 0.5f}, kTeam, kSleeve, 0, {12, 0, 0}},
        {Cube, {-0.14f * width, 1.08f, 0.3f}, {0.15f, 0.15f, 0.52f}, kTeam, kSleeve, 0, {12, 38, 0}, true},
        {Sphere, {0, 1.6f, 0.02f}, Vec3(0.36f), kSkin},
        {Sphere, {0, 1.7f, 0}, {0.46f, 0.3f, 0.48f}, kTeam, kHelmet},
    };
}

Rig RigOf(UnitType type) {
    auto with = [](std::vector<Part> parts, std::initializer_list<Part> more) {
        parts.insert(parts.end(), more);
        return parts;
    };
    switch (type) {
        case UnitType::SOLDIER_BASIC:  // a rifle: a long slim stock and barrel
            return {with(Soldier(1), {{Cube, {0.32f, 1.0f, 0.45f}, {0.07f, 0.11f, 0.95f}, kGear},
                                      {Cube, {0.32f, 0.92f, 0.3f}, {0.06f, 0.16f, 0.08f}, kGear, 1, 0, Vec3(0), true}}),
                    {0.32f, 1.0f, 0.92f}, {0, 1.78f, 0}, 0.3f, kHip, 0.75f};
        case UnitType::SOLDIER_HEAVY:  // broad, with a pack and a thick gun
            return {with(Soldier(1.3f), {{Cube, {0, 1.16f, -0.3f}, {0.5f, 0.56f, 0.26f}, kTeam, kBelt},
                                         {Cube, {0.42f, 0.95f, 0.45f}, {0.2f, 0.22f, 0.7f}, kGear},
                                         {Cylinder, {0.42f, 0.95f, 0.94f}, {0.1f, 0.14f, 0.1f}, kGear, 1, 0, kAlongZ}}),
                    {0.42f, 0.95f, 1.08f}, {0, 1.85f, 0}, 0.45f, kHip, 0.95f};
        case UnitType::SOLDIER_BAZOOKA:  // a fat tube on the right shoulder
            return {with(Soldier(1.05f), {{Cylinder, {0.38f, 1.45f, 0.2f}, {0.22f, 0.72f, 0.22f}, kGear, 1, 0, kAlongZ},
                                          {Cylinder, {0.38f, 1.45f, 0.86f}, {0.17f, 0.06f, 0.17f}, kTeam, kBelt, 0, kAlongZ, true}}),
                    {0.38f, 1.45f, 0.92f}, {0, 1.78f, 0}, 0.6f, kHip, 0.8f};
        case UnitType::SOLDIER_SNIPER:  // slim, a very long barrel and a scope
            return {with(Soldier(0.9f), {{Cube, {0.3f, 1.1f, 0.97f}, {0.05f, 0.07f, 1.5f}, kGear},
                                         {Cube, {0.3f, 1.04f, 0.18f}, {0.08f, 0.15f, 0.34f}, kGear},
                                         {Cylinder, {0.3f, 1.2f, 0.45f}, {0.08f, 0.17f, 0.08f}, kGear, 1, 0, kAlongZ}}),
                    {0.3f, 1.1f, 1.72f}, {0, 1.8f, 0}, 0.25f, kHip, 0.7f};
        case UnitType::SOLDIER_TANK:  // hull and turret in team colour on dark tracks; the commander in the hatch
            return {{{Cube, {0, 0.55f, 0}, {1.6f, 0.6f, 2.2f}, kTeam},
                     {Cube, {0, 0.66f, 1.1f}, {1.5f, 0.35f, 0.45f}, kTeam, kTrousers, 0, {35, 0, 0}},
                     {Cube, {0, 1.1f, -0.1f}, {1.0f, 0.5f, 1.1f}, kTeam, kSleeve},
                     {Cylinder, {0.25f, 1.38f, -0.35f}, {0.34f, 0.05f, 0.34f}, kTeam, kBelt},
                     {Sphere, {0.25f, 1.5f, -0.35f}, Vec3(0.28f), kSkin},
                     {Cube, {-0.9f, 0.35f, 0}, {0.35f, 0.55f, 2.4f}, kGear},
                     {Cube, {0.9f, 0.35f, 0}, {0.35f, 0.55f, 2.4f}, kGear},
                     {Cylinder, {0, 1.12f, 0.95f}, {0.2f, 0.65f, 0.2f}, kGear, 1, 0, kAlongZ}},
                    {0, 1.12f, 1.62f}, {0, 1.4f, -0.1f}, 0.8f, 0, 2.6f};
        default: throw std::invalid_argument("SkinTemplates: no skin for " + std::string(UnitTypeName(type)));
    }
}

// Far soldiers draw coarser: a soldier a battle shows 30 pixels tall cannot show 24 segments
// around its head, and 8 keep its outline within a pixel of the round one. The two smaller also
// leave out boots, belt, the far arm and such, a pixel or two there. Shares of the screen's
// height that the bounding sphere covers (see engine::MeshRenderer).
struct Detail {
    int segments;
    float belowScreenHeight;
    bool withFine;
};
constexpr Detail kDetails[] = {{12, 0.08f, true}, {8, 0.055f, false}, {6, 0.035f, false}};

// One shared mesh (with its coarser stand-ins) and one shared set of materials per soldier type.
struct Look {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::MeshLod> lods;
    std::vector<std::shared_ptr<engine::Material>> materials;
    // Kept after the meshes are built because Build still needs the muzzle, the head and the flash
    // size.
    Rig rig;
};

const Look& LookOf(UnitType type) {
    static std::map<UnitType, Look> looks;
    auto it = looks.find(type);
    if (it != looks.end()) return it->second;
    Look look{nullptr, {}, {}, RigOf(type)};
    look.mesh = UnitModel::Build(look.rig.parts, kSlotCount);
    look.mesh->name = std::string(UnitTypeName(type));
    for (const Detail& d : kDetails) {
        look.lods.push_back({d.belowScreenHeight, UnitModel::Build(look.rig.parts, kSlotCount, d.segments, d.withFine)});
        look.lods.back().mesh->name = look.mesh->name + " coarse";
    }
    UnitShader::Register();
    look.materials = {engine::Material::Make(UnitShader::kName, Color::White()), engine::Material::Make(UnitShader::kName, kSkinTone),
                      engine::Material::Make(UnitShader::kName, kGearDark)};
    for (const auto& m : look.materials) m->cullBackFaces = true;  // the rig's parts are closed
    return looks.emplace(type, std::move(look)).first->second;
}

engine::ParticleSystem* BuildMuzzleFlash(engine::GameObject& muzzle, float size) {
    auto* system = muzzle.AddComponent<engine::ParticleSystem>();
    // One material for the flashes of all types; they differ in size alone.
    static const auto material = [] {
        auto m = engine::Material::Make("Particle", Color{1, 0.85f, 0.35f});
        m->blend = engine::BlendMode::Additive;
        m->renderQueue = 3000;
        return m;
    }();
    system->SetSharedMaterial(material);
    system->main.loop = false;
    system->main.playOnAwake = false;
    system->main.duration = 0.05f;
    system->main.startLifetime = 0.06f;
    system->main.startSpeed = {1.5f, 3};
    system->main.startSize = {size * 0.6f, size};
    system->main.maxParticles = 16;
    system->emission.rateOverTime = 0;
    system->emission.bursts = {{0, 5}};
    system->shape.angle = 15;
    system->sizeOverLifetime.enabled = true;
    return system;
}

}  // namespace

engine::GameObject* SkinTemplates::Build(engine::Scene& scene, engine::Transform* parent, UnitType type) {
    const Look& look = LookOf(type);
    engine::GameObject* root = scene.Create("Skin " + std::string(UnitTypeName(type)), parent);
    auto* skin = root->AddComponent<Skin>();

    engine::GameObject* model = scene.Create("Model", &root->transform());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = look.mesh;
    renderer->lods = look.lods;
    renderer->sharedMaterials = look.materials;

    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState("Sprint", 0.5f, true, "speed");
    animator->AddState("Shoot", 0.2f, false);
    animator->AddState("Death", 0.8f, false);
    auto* pose = root->AddComponent<SkinPose>();
    pose->animator = animator;
    pose->model = &model->transform();
    if (look.rig.hip > 0) {
        pose->legs = renderer;
        pose->legSlot = kTeam;
        pose->hipHeight = look.rig.hip;
        pose->strideKey = UnitShader::kStrideKey;
    }

    Shadows::Add(*root, look.rig.shadow);

    engine::GameObject* muzzle = scene.Create("Muzzle", &model->transform());
    muzzle->transform().SetLocalPosition(look.rig.muzzle);
    engine::GameObject* head = scene.Create("Head", &model->transform());
    head->transform().SetLocalPosition(look.rig.head);

    skin->animator = animator;
    skin->rend = renderer;
    skin->skinIndex = kTeamSlot;
    skin->highlightIndexes = {kTeam, kSkin, kGear};
    UnitShader::PrepareSlots(*renderer, skin->highlightIndexes);
    skin->shootLocation = &muzzle->transform();
    skin->particleOnShoot = BuildMuzzleFlash(*muzzle, look.rig.flashSize);
    skin->headTarget = &head->transform();
    TemplateSounds::OnSkin(*root, *animator, type);
    return root;
}
