/*
 * Builds the object that UILerper flies: one text and the FlyingIcon that points to it, both on
 * the root.
 */
#include "units/templates/FlyingIconTemplate.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/feedback/FlyingIcon.h"

namespace {

constexpr std::size_t kIconTagLength = 32;  // characters: an inline sprite tag such as the coin's

}  // namespace

engine::GameObject* FlyingIconTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create<engine::RectTransform>("Flying Icon", parent);
    static_cast<engine::RectTransform&>(root->transform()).SetSizeDelta({64, 64});
    auto* text = root->AddComponent<engine::Text>();
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAlignment::Center);
    text->SetRaycastTarget(false);
    text->ReserveCharacters(kIconTagLength);
    // UILerper::Move throws for a copy without this component, and reaches the text through its
    // pointer.
    root->AddComponent<FlyingIcon>()->text = text;
    return root;
}
