/*
 * Assembles a base as a small object tree: the root carries the Building, a "Skin" child draws it,
 * and four "Aim" children and a health bar hang beside that. The mesh is made once and shared by
 * later bases, while the materials are made per call, so two bases can differ in side colour. The
 * slot number of a part ties three things together: the submesh it goes into, the material at that
 * index and the highlight indexes of the skin.
 */
#include "units/templates/BaseTemplates.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "units/Building.h"
#include "units/Skin.h"
#include "units/templates/HealthBarTemplate.h"
#include "units/templates/UnitShader.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr float kBarScale = 0.32f;
constexpr float kBarHeight = 3.4f;
constexpr float kAimHeight = 0.9f;
const Color kStone{0.62f, 0.6f, 0.55f};
const Color kDark{0.2f, 0.2f, 0.22f};

struct Part {
    PrimitiveType type;
    Vec3 position;
    Vec3 scale;
    int slot;  // 0 side colour, 1 stone, 2 dark trim
};

// Boxes are placed by their centre: the body is 1.4 high and centred at 0.7, so it stands on y 0.
// The door, 0.05 thick at z 1.11, reaches 1.135 and so stands 0.035 proud of the wall at 1.1.
const Part kParts[] = {
    {PrimitiveType::Cube, {0, 0.7f, 0}, {2.2f, 1.4f, 2.2f}, 1},
    {PrimitiveType::Cube, {0, 1.5f, 0}, {2.4f, 0.2f, 2.4f}, 2},
    {PrimitiveType::Cylinder, {0, 2.0f, 0}, {0.9f, 0.5f, 0.9f}, 1},
    {PrimitiveType::Cube, {0, 0.55f, 1.11f}, {0.7f, 0.9f, 0.05f}, 2},
    {PrimitiveType::Cylinder, {0.6f, 2.6f, 0.6f}, {0.06f, 0.9f, 0.06f}, 2},
    {PrimitiveType::Cube, {0.6f, 3.2f, 0.85f}, {0.04f, 0.4f, 0.5f}, 0},
    {PrimitiveType::Cube, {0, 2.55f, 0}, {1.0f, 0.12f, 1.0f}, 0},
};

std::shared_ptr<engine::Mesh> BaseMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        auto m = std::make_shared<engine::Mesh>();
        m->name = "Base";
        // One pass per slot appends the submeshes in rising slot order, which leaves the rows of
        // kParts free to stand in any order.
        for (int slot = 0; slot < 3; ++slot)
            for (const Part& part : kParts)
                if (part.slot == slot)
                    m->Append(*engine::Mesh::Primitive(part.type),
                              glm::translate(engine::Mat4(1), part.position) * glm::scale(engine::Mat4(1), part.scale), slot);
        return m;
    }();
    return mesh;
}

}  // namespace

Building* BaseTemplates::Build(engine::Scene& scene, engine::Transform* parent, const char* name, Vec3 position, Vec3 forward,
                               Color sideColor) {
    engine::GameObject* root = scene.Create(name, parent);
    root->transform().SetPosition(position);
    root->transform().SetForward(forward);
    auto* building = root->AddComponent<Building>();
    building->unitType = UnitType::BUILDING_BASE;
    building->shaderHighlightKey = UnitShader::kHitColorKey;
    building->startScale = Vec3(1);

    UnitShader::Register();
    engine::GameObject* model = scene.Create("Skin", &root->transform());
    auto* renderer = model->AddComponent<engine::MeshRenderer>();
    renderer->mesh = BaseMesh();
    // The order here must follow Part::slot: side colour, stone, dark trim.
    renderer->sharedMaterials = {engine::Material::Make(UnitShader::kName, sideColor), engine::Material::Make(UnitShader::kName, kStone),
                                 engine::Material::Make(UnitShader::kName, kDark)};
    auto* skin = model->AddComponent<Skin>();
    skin->rend = renderer;
    skin->skinIndex = 0;
    skin->highlightIndexes = {0, 1, 2};
    // Needs the materials and highlightIndexes already set, since it works from both.
    UnitShader::PrepareSlots(*renderer, skin->highlightIndexes);
    building->skin = skin;

    // The points lie on the four walls, 1.1 from the centre being half of the body's width of 2.2.
    // They are local, so they turn with the base.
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
