/*
 * Assembles a base as a small tree of scene objects: a root that carries the Building and the
 * shadow, and under it the model with its cracks and smoke, the aim points and the health bar.
 * Shapes start as lists of UnitModel parts, which are merged into meshes on the first build and
 * shared by later ones. The three body materials are made anew for each base, because one of them
 * holds its side's colour. Build then hooks the pieces into Building, Skin and BaseDamage by
 * pointer, so a child that is replaced must be hooked up again there.
 */
#include "units/templates/BaseTemplates.h"

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/BaseDamage.h"
#include "units/Building.h"
#include "units/Skin.h"
#include "units/templates/HealthBarTemplate.h"
#include "units/templates/Shadows.h"
#include "units/templates/UnitModel.h"
#include "units/templates/UnitShader.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr float kBarScale = 0.32f;
// Level with the top of the flag: that cube is centred at 3.2 and 0.4 high, so it ends at 3.4.
constexpr float kBarHeight = 3.4f;
constexpr float kAimHeight = 0.9f;
// Wider than the 2.4 of the trim course, so the soft disc reaches 0.6 beyond it on each side.
constexpr float kShadow = 3.6f;  // world units across
constexpr int kPuffs = 4;
constexpr int kSegments = 12;  // round the towers: a base is a few dozen pixels wide
const Vec3 kSmokeFrom{0, 2.5f, 0};  // model units: the keep's roof
const Color kCrack{0.12f, 0.11f, 0.1f};
const Color kSmoke{0.32f, 0.31f, 0.3f};
const Color kStone{0.62f, 0.6f, 0.55f};
const Color kDark{0.2f, 0.2f, 0.22f};

using Part = UnitModel::Part;
using engine::PrimitiveType::Cube;
using engine::PrimitiveType::Cylinder;
// A part's slot is the index of its material in the renderer's sharedMaterials, so this order must
// match the list in Build: side colour, stone, dark.
enum Slot { kSide = 0, kWall = 1, kTrim = 2, kSlotCount = 3 };

// A walled keep: stone walls with a plinth, four round corner towers capped in the side's colour,
// merlons along the walls, a door, the keep's round tower with its roof and the side's flag.
std::vector<Part> BaseParts() {
    // Positions are centres and the ground is y 0: the wall cube is 1.4 high and centred at 0.7,
    // so it stands on the ground. Changing a part's height means moving its centre by half as
    // much.
    std::vector<Part> parts = {
        {Cube, {0, 0.7f, 0}, {2.2f, 1.4f, 2.2f}, kWall},
        {Cube, {0, 0.12f, 0}, {2.34f, 0.24f, 2.34f}, kWall, 0.72f},
        {Cube, {0, 1.5f, 0}, {2.4f, 0.2f, 2.4f}, kTrim},
        {Cylinder, {0, 2.0f, 0}, {0.9f, 0.5f, 0.9f}, kWall, 0.9f},
        {Cube, {0, 0.55f, 1.11f}, {0.7f, 0.9f, 0.05f}, kTrim},
        {Cube, {0, 1.02f, 1.11f}, {0.86f, 0.1f, 0.06f}, kSide, 0.7f},
        {Cylinder, {0.6f, 2.6f, 0.6f}, {0.06f, 0.9f, 0.06f}, kTrim},
        {Cube, {0.6f, 3.2f, 0.85f}, {0.04f, 0.4f, 0.5f}, kSide},
        {Cube, {0, 2.55f, 0}, {1.0f, 0.12f, 1.0f}, kSide},
    };
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f}) {
            parts.push_back({Cylinder, {x * 1.05f, 0.85f, z * 1.05f}, {0.6f, 0.85f, 0.6f}, kWall, 0.85f});
            parts.push_back({Cylinder, {x * 1.05f, 1.8f, z * 1.05f}, {0.7f, 0.1f, 0.7f}, kSide});
        }
    for (float along : {-0.35f, 0.35f})
        for (Vec3 side : {Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
            // Swapping the normal's x and z gives the direction along the wall: for side (1, 0, 0)
            // and along -0.35 the merlon sits at (1.1, 1.72, -0.35). Its lower edge, 1.72 - 0.14 =
            // 1.58, sinks 0.02 into the trim that ends at 1.6, so no gap shows between them.
            const Vec3 across{side.z, 0, side.x};
            parts.push_back({Cube, side * 1.1f + across * along + Vec3(0, 1.72f, 0), Vec3(0.28f), kWall, 0.9f});
        }
    return parts;
}

// Dark strokes across the front and side walls, shown once the base is badly hit.
std::vector<Part> CrackParts() {
    std::vector<Part> parts;
    struct Stroke {
        float along, y, length, tilt;
    };
    const Stroke strokes[] = {{-0.55f, 0.95f, 0.5f, 30}, {-0.42f, 0.62f, 0.42f, -25}, {0.5f, 1.1f, 0.45f, -40}, {0.62f, 0.75f, 0.35f, 20}};
    // The back wall at -Z gets no strokes: three walls with four each make 12 cubes.
    for (Vec3 side : {Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(-1, 0, 0)}) {
        const Vec3 across{side.z, 0, -side.x};
        // A stroke is thin along z, so on the side walls it turns by 90 degrees to lie flat.
        // Centred at 1.11 and 0.03 thick, it reaches 1.125, just proud of the wall's face at 1.1;
        // set any deeper than that face it would vanish inside the stone.
        const float facing = side.z != 0 ? 0 : 90;
        for (const Stroke& s : strokes)
            parts.push_back({Cube, side * 1.11f + across * s.along + Vec3(0, s.y, 0), {0.06f, s.length, 0.03f}, 0, 1, 0, {0, facing, s.tilt}});
    }
    return parts;
}

std::shared_ptr<engine::Mesh> BaseMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = UnitModel::Build(BaseParts(), kSlotCount, kSegments);
        m->name = "Base";
        return m;
    }();
    return mesh;
}

// The cracks and puffs are children of the model, so they move with it. Their meshes and materials
// are shared by all bases: recolouring one of these materials for one base would recolour the
// others too.
void BuildDamage(engine::Scene& scene, engine::GameObject& model, Building& building) {
    static const std::shared_ptr<engine::Mesh> cracksMesh = UnitModel::Build(CrackParts(), 1);
    static const std::shared_ptr<engine::Mesh> puffMesh = engine::Mesh::Primitive(engine::PrimitiveType::Sphere, 10);
    static const std::shared_ptr<engine::Material> crackMaterial = [] {
        auto m = engine::Material::Make(UnitShader::kName, kCrack);
        m->cullBackFaces = true;
        return m;
    }();
    static const std::shared_ptr<engine::Material> smokeMaterial = engine::Material::Make("Lit", kSmoke);
    auto* damage = model.AddComponent<BaseDamage>();
    damage->unit = &building;
    damage->cracks = scene.Create("Cracks", &model.transform());
    auto* cracks = damage->cracks->AddComponent<engine::MeshRenderer>();
    cracks->mesh = cracksMesh;
    cracks->SetSharedMaterial(crackMaterial);
    for (int i = 0; i < kPuffs; ++i) {
        engine::GameObject* puff = scene.Create("Smoke", &model.transform());
        // i % 2 gives x offsets of 0, 0.15, 0 and 0.15, so the four puffs start in two pairs.
        puff->transform().SetLocalPosition(kSmokeFrom + Vec3(0.15f * static_cast<float>(i % 2), 0, 0));
        auto* renderer = puff->AddComponent<engine::MeshRenderer>();
        renderer->mesh = puffMesh;
        renderer->SetSharedMaterial(smokeMaterial);
        damage->puffs.push_back(&puff->transform());
    }
}

}  // namespace

// The door is on the +Z wall, so it looks along `forward`.
Building* BaseTemplates::Build(engine::Scene& scene, engine::Transform* parent, const char* name, Vec3 position, Vec3 forward,
                               Color sideColor) {
    engine::GameObject* root = scene.Create(name, parent);
    root->transform().SetPosition(position);
    root->transform().SetForward(forward);
    auto* building = root->AddComponent<Building>();
    building->unitType = UnitType::BUILDING_BASE;
    building->shaderHighlightKey = UnitShader::kHitColorKey;
    building->startScale = Vec3(1);

    // Comes before the first material that names this shader, here and in BuildDamage.
    UnitShader::Register();
    engine::GameObject* model = scene.Create("Skin", &root->transform());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = BaseMesh();
    renderer->sharedMaterials = {engine::Material::Make(UnitShader::kName, sideColor), engine::Material::Make(UnitShader::kName, kStone),
                                 engine::Material::Make(UnitShader::kName, kDark)};
    for (const auto& m : renderer->sharedMaterials) m->cullBackFaces = true;  // the parts are closed
    auto* skin = model->AddComponent<Skin>();
    skin->rend = renderer;
    skin->skinIndex = 0;
    skin->highlightIndexes = {0, 1, 2};
    UnitShader::PrepareSlots(*renderer, skin->highlightIndexes);
    building->skin = skin;
    // The shadow needs an owner without a renderer. The root qualifies because the model's
    // renderer sits on the "Skin" child.
    Shadows::Add(*root, kShadow);
    BuildDamage(scene, *model, *building);

    // Local to the root, so the points turn with the base. 1.1 is half of the 2.2 wall, which puts
    // them on the faces at +Z, +X, -X and -Z.
    const Vec3 aims[] = {{0, kAimHeight, 1.1f}, {1.1f, kAimHeight, 0}, {-1.1f, kAimHeight, 0}, {0, kAimHeight, -1.1f}};
    for (Vec3 aim : aims) {
        engine::GameObject* point = scene.Create("Aim", &root->transform());
        point->transform().SetLocalPosition(aim);
        building->shootTargets.push_back(&point->transform());
    }
    building->healthBar = HealthBarTemplate::Build(scene, root->transform(), {0, kBarHeight, 0}, kBarScale,
                                                   HealthBarTemplate::BarLabel::Number);
    return building;
}
