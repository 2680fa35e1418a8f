#include "units/templates/FlyingIconTemplate.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "units/feedback/FlyingIcon.h"

engine::GameObject* FlyingIconTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create<engine::RectTransform>("Flying Icon", parent);
    static_cast<engine::RectTransform&>(root->transform()).SetSizeDelta({64, 64});
    auto* text = root->AddComponent<engine::Text>();
    text->SetFontSize(56);
    text->SetAlignment(engine::TextAlignment::Center);
    text->raycastTarget = false;
    root->AddComponent<FlyingIcon>()->text = text;
    return root;
}
