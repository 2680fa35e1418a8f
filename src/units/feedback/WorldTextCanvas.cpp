/*
 * Remembers one world-space canvas root between calls and hands out its transform.
 */
#include "units/feedback/WorldTextCanvas.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

engine::Transform& WorldTextCanvas::Of(engine::Scene& scene) {
    static engine::Weak<engine::GameObject> made;
    static const engine::Scene* madeIn = nullptr;
    // Both tests matter: the weak reference notices a destroyed root, the pointer a call for a
    // different scene.
    if (!made || madeIn != &scene) {
        engine::GameObject* root = scene.Create<engine::RectTransform>("World Texts");
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->renderMode = engine::RenderMode::WorldSpace;
        made = root;
        madeIn = &scene;
    }
    return made->transform();
}
