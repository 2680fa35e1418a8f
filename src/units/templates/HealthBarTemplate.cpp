/*
 * Builds the bar as a scaled root with the ProgressBar and a quad below it, and on request a
 * number. The number lives under the scene's shared text canvas instead of under the bar, so it
 * inherits neither the bar's position nor its active state; ProgressBar gets the text and an
 * offset to manage it by.
 */
#include "units/templates/HealthBarTemplate.h"

#include <memory>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/feedback/ProgressBar.h"
#include "units/feedback/WorldTextCanvas.h"

namespace {

const engine::Vec3 kBarSize{5, 0.8f, 1};  // bar-local units
constexpr float kLabelFont = 0.8f;         // bar-local units

}  // namespace

ProgressBar* HealthBarTemplate::Build(engine::Scene& scene, engine::Transform& parent, engine::Vec3 localPosition, float scale,
                                      BarLabel label) {
    engine::GameObject* root = scene.Create("Health Bar", &parent);
    root->transform().SetLocalPosition(localPosition);
    // Sizes the quad through its parent: a unit's bar at 0.18 is 5 x 0.18 = 0.9 wide, a base's at
    // 0.32 is 1.6.
    root->transform().SetLocalScale(engine::Vec3(scale));
    auto* bar = root->AddComponent<ProgressBar>();

    engine::GameObject* fill = scene.Create("Fill", &root->transform());
    fill->transform().SetLocalScale(kBarSize);
    auto* renderer = fill->AddComponent<engine::MeshRenderer>();
    renderer->mesh = engine::Mesh::Primitive(engine::PrimitiveType::Quad);
    // Shared by all bars, so a value written into it would show on each of them.
    static const std::shared_ptr<engine::Material> material = [] {
        auto m = std::make_shared<engine::Material>("HealthBar");
        m->name = "Health Bar";
        return m;
    }();
    renderer->SetSharedMaterial(material);
    bar->rend = renderer;
    // Such a bar leaves with text and textOffset as ProgressBar initialises them.
    if (label == BarLabel::None) return bar;

    // The number goes to the scene's world text canvas; the bar keeps it beside itself.
    engine::GameObject* number = scene.Create<engine::RectTransform>("Health Value", &WorldTextCanvas::Of(scene));
    number->SetActive(false);  // shown with its bar
    auto& rect = static_cast<engine::RectTransform&>(number->transform());
    rect.SetSizeDelta({2.2f, 1});
    rect.SetPivot({1, 0.5f});
    // Half the bar plus a gap gives -2.5 - 0.2 = -2.7 in bar-local units. The pivot is on the
    // text's right edge, so the number ends 0.2 short of the bar and grows away from it.
    bar->textOffset = {-kBarSize.x * 0.5f - 0.2f, 0, 0};
    auto* text = number->AddComponent<engine::Text>();
    text->SetFontSize(kLabelFont);
    text->SetBold(true);
    text->SetAlignment(engine::TextAlignment::Right);
    text->SetRaycastTarget(false);
    bar->text = text;
    return bar;
}
