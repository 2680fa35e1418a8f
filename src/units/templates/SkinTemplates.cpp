/*
 * Turns a soldier type into a drawable skin in two stages. LookOf makes the costly part once per
 * type, from the table in RigOf: the merged mesh, its coarser versions and the materials, kept for
 * the life of the program. Build then makes the objects of a single skin, which point to that
 * shared look, and wires the animator, pose, muzzle and head into its Skin. Because looks are
 * shared, a change to a mesh or material of one skin shows on the others of its type.
 */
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
#include "units/templates/UnitShader.h"
#include "sound/TemplateSounds.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// These values serve as submesh number, material index and highlight index alike, so the material
// list in LookOf must keep this order.
enum Slot { kTeam = 0, kSkin = 1, kGear = 2, kSlotCount = 3 };

const Color kSkinTone{0.93f, 0.76f, 0.6f};
const Color kTurretGrey{0.55f, 0.58f, 0.55f};
const Color kGearDark{0.16f, 0.16f, 0.18f};

struct Part {
    PrimitiveType type;
    Vec3 position;
    Vec3 scale;
    Slot slot;
    // In degrees; rows that leave it out are not turned.
    Vec3 euler{0};
};

// Where the model's points sit, in model units.
struct Rig {
    std::vector<Part> parts;
    Vec3 muzzle;
    Vec3 head;
    float flashSize;  // world units of the muzzle flash
};

// Holds the proportions of each type. The muzzle point sits just past the end of the barrel: the
// basic soldier's gun is 0.9 long and centred at z 0.45, so it ends at 0.9 and the flash starts at
// 0.92.
Rig RigOf(UnitType type) {
    const Vec3 alongZ{90, 0, 0};  // turns a cylinder's Y axis onto the model's forward
    switch (type) {
        case UnitType::SOLDIER_BASIC:
            return {{{PrimitiveType::Capsule, {0, 0.78f, 0}, {0.7f, 0.78f, 0.5f}, kTeam},
                     {PrimitiveType::Sphere, {0, 1.78f, 0}, Vec3(0.55f), kSkin},
                     {PrimitiveType::Cube, {0.32f, 1.0f, 0.45f}, {0.12f, 0.16f, 0.9f}, kGear}},
                    {0.32f, 1.0f, 0.92f}, {0, 1.78f, 0}, 0.3f};
        case UnitType::SOLDIER_HEAVY:
            return {{{PrimitiveType::Capsule, {0, 0.8f, 0}, {1.05f, 0.8f, 0.8f}, kTeam},
                     {PrimitiveType::Sphere, {0, 1.85f, 0}, Vec3(0.6f), kSkin},
                     {PrimitiveType::Cube, {0, 1.15f, -0.5f}, {0.8f, 0.9f, 0.35f}, kGear},
                     {PrimitiveType::Cube, {0.42f, 0.95f, 0.5f}, {0.28f, 0.28f, 1.1f}, kGear}},
                    {0.42f, 0.95f, 1.08f}, {0, 1.85f, 0}, 0.45f};
        case UnitType::SOLDIER_BAZOOKA:
            return {{{PrimitiveType::Capsule, {0, 0.78f, 0}, {0.75f, 0.78f, 0.55f}, kTeam},
                     {PrimitiveType::Sphere, {0, 1.78f, 0}, Vec3(0.55f), kSkin},
                     {PrimitiveType::Cylinder, {0.38f, 1.45f, 0.15f}, {0.26f, 0.75f, 0.26f}, kGear, alongZ}},
                    {0.38f, 1.45f, 0.92f}, {0, 1.78f, 0}, 0.6f};
        case UnitType::SOLDIER_SNIPER:
            return {{{PrimitiveType::Capsule, {0, 0.8f, 0}, {0.6f, 0.8f, 0.45f}, kTeam},
                     {PrimitiveType::Sphere, {0, 1.8f, 0}, Vec3(0.5f), kSkin},
                     {PrimitiveType::Cube, {0.3f, 1.1f, 0.8f}, {0.08f, 0.08f, 1.8f}, kGear},
                     {PrimitiveType::Cylinder, {0.3f, 1.22f, 0.45f}, {0.1f, 0.18f, 0.1f}, kGear, alongZ}},
                    {0.3f, 1.1f, 1.72f}, {0, 1.8f, 0}, 0.25f};
        // The tank has no skin to show: its turret takes the kSkin slot, which LookOf paints grey
        // for this type, and the head point lies over the turret.
        case UnitType::SOLDIER_TANK:
            return {{{PrimitiveType::Cube, {0, 0.55f, 0}, {1.6f, 0.6f, 2.2f}, kTeam},
                     {PrimitiveType::Cube, {-0.9f, 0.35f, 0}, {0.35f, 0.55f, 2.4f}, kGear},
                     {PrimitiveType::Cube, {0.9f, 0.35f, 0}, {0.35f, 0.55f, 2.4f}, kGear},
                     {PrimitiveType::Cube, {0, 1.1f, -0.1f}, {1.0f, 0.5f, 1.1f}, kSkin},
                     {PrimitiveType::Cylinder, {0, 1.12f, 0.95f}, {0.2f, 0.65f, 0.2f}, kGear, alongZ}},
                    {0, 1.12f, 1.62f}, {0, 1.4f, -0.1f}, 0.8f};
        // Thrown before LookOf stores anything or Build creates an object, so an unknown type
        // leaves nothing half made.
        default: throw std::invalid_argument("SkinTemplates: no skin for " + std::string(UnitTypeName(type)));
    }
}

// Far soldiers draw coarser: a soldier a battle shows 30 pixels tall cannot show 24 segments
// around its head, and 8 keep its outline within a pixel of the round one. Shares of the
// screen's height that the bounding sphere covers (see engine::MeshRenderer).
struct Detail {
    int segments;
    float belowScreenHeight;
};
// From fine to coarse with falling limits. On a screen 1000 pixels high they lie at 80, 55 and 35
// pixels; above the first the full mesh is meant.
constexpr Detail kDetails[] = {{12, 0.08f}, {8, 0.055f}, {6, 0.035f}};

// One shared mesh (with its coarser stand-ins) and one shared set of materials per soldier type.
struct Look {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::MeshLod> lods;
    std::vector<std::shared_ptr<engine::Material>> materials;
    // Kept after the meshes are built because Build still needs the muzzle, the head and the flash
    // size.
    Rig rig;
};

// The rig's parts in one mesh, a submesh per slot; segments 0: the shared primitives.
std::shared_ptr<engine::Mesh> ModelOf(const Rig& rig, int segments) {
    auto mesh = std::make_shared<engine::Mesh>();
    // Submeshes must be appended in slot order.
    for (int slot = 0; slot < kSlotCount; ++slot)
        for (const Part& part : rig.parts) {
            if (part.slot != slot) continue;
            // Read from right to left: scale, turn, move. The bazooka's tube is stretched along
            // its own y, then laid along z, then shifted, and so spans z -0.6 to 0.9. Turning
            // before scaling would stretch the wrong axis.
            engine::Mat4 m = glm::translate(engine::Mat4(1), part.position) * glm::mat4_cast(engine::QuatFromEuler(part.euler)) *
                             glm::scale(engine::Mat4(1), part.scale);
            mesh->Append(segments ? *engine::Mesh::Primitive(part.type, segments) : *engine::Mesh::Primitive(part.type), m, slot);
        }
    return mesh;
}

// The returned reference stays good when other types are added later, as a std::map does not move
// its elements. The map has no lock, so calls must not overlap on different threads.
const Look& LookOf(UnitType type) {
    static std::map<UnitType, Look> looks;
    auto it = looks.find(type);
    if (it != looks.end()) return it->second;
    // The rig comes first because the meshes below are made from it.
    Look look{nullptr, {}, {}, RigOf(type)};
    look.mesh = ModelOf(look.rig, 0);
    look.mesh->name = std::string(UnitTypeName(type));
    // The coarse meshes come from the same rig, so their slots match and one material list serves
    // every level of detail.
    for (const Detail& d : kDetails) {
        look.lods.push_back({d.belowScreenHeight, ModelOf(look.rig, d.segments)});
        look.lods.back().mesh->name = look.mesh->name + " coarse";
    }
    UnitShader::Register();
    // The team slot is plain white here; the side's colour is not part of the shared look.
    look.materials = {engine::Material::Make(UnitShader::kName, Color::White()),
                      engine::Material::Make(UnitShader::kName, type == UnitType::SOLDIER_TANK ? kTurretGrey : kSkinTone),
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
    // Copies the list but not the meshes, which stay shared through their pointers.
    renderer->lods = look.lods;
    renderer->sharedMaterials = look.materials;

    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState("Sprint", 0.5f, true, "speed");
    animator->AddState("Shoot", 0.2f, false);
    animator->AddState("Death", 0.8f, false);
    auto* pose = root->AddComponent<SkinPose>();
    pose->animator = animator;
    // The pose is given the model and not the root, so the root's own transform is left to whoever
    // places the skin.
    pose->model = &model->transform();

    // The muzzle and the head hang under the model, so they follow whatever the pose does to it
    // and their positions are in model units.
    engine::GameObject* muzzle = scene.Create("Muzzle", &model->transform());
    muzzle->transform().SetLocalPosition(look.rig.muzzle);
    engine::GameObject* head = scene.Create("Head", &model->transform());
    head->transform().SetLocalPosition(look.rig.head);

    skin->animator = animator;
    skin->rend = renderer;
    skin->skinIndex = kTeamSlot;
    skin->highlightIndexes = {kTeam, kSkin, kGear};
    // Comes after sharedMaterials and highlightIndexes are filled, as it is handed both.
    UnitShader::PrepareSlots(*renderer, skin->highlightIndexes);
    skin->shootLocation = &muzzle->transform();
    skin->particleOnShoot = BuildMuzzleFlash(*muzzle, look.rig.flashSize);
    skin->headTarget = &head->transform();
    // Last, when the animator has its three states and the skin is fully wired.
    TemplateSounds::OnSkin(*root, *animator, type);
    return root;
}
