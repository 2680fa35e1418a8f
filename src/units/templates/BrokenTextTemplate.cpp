/*
 * Builds a root with a BrokenText component and two text children, and gives the component a
 * pointer to each. Half makes both children alike except for the pivot and the alignment, which
 * decide the side a half grows towards.
 */
#include "units/templates/BrokenTextTemplate.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/feedback/BrokenText.h"

namespace {

constexpr float kFontSize = 0.5f;  // world units at scale 1
const engine::Color kDamageColor{1, 0.92f, 0.3f};

engine::Text* Half(engine::Scene& scene, engine::Transform& parent, const char* name, float pivotX, engine::TextAlignment alignment) {
    engine::GameObject* go = scene.Create<engine::RectTransform>(name, &parent);
    // The cast is valid because the object was created with a RectTransform as its transform.
    auto& rect = static_cast<engine::RectTransform&>(go->transform());
    rect.SetSizeDelta({1.5f, 0.7f});
    rect.SetPivot({pivotX, 0.5f});
    rect.SetAnchoredPosition({0, 0});
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(kFontSize);
    text->SetBold(true);
    text->SetAlignment(alignment);
    text->ReserveCharacters(BrokenText::kHalfDigits);
    text->SetColor(kDamageColor);
    text->SetRaycastTarget(false);
    return text;
}

}  // namespace

engine::GameObject* BrokenTextTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create<engine::RectTransform>("Broken Text", parent);
    static_cast<engine::RectTransform&>(root->transform()).SetSizeDelta({3, 1});
    auto* broken = root->AddComponent<BrokenText>();
    // Both pivots sit on the same point: the left box spans x -1.5 to 0 and the right one 0 to
    // 1.5, filling the root's width of 3. Aligning the digits towards that point leaves no gap
    // between the halves.
    broken->leftPivotedText = Half(scene, root->transform(), "Left", 1, engine::TextAlignment::Right);
    broken->rightPivotedText = Half(scene, root->transform(), "Right", 0, engine::TextAlignment::Left);
    return root;
}
