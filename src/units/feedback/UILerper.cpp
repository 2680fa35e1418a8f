#include "units/feedback/UILerper.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshBuilder.h"
#include "units/feedback/FlyingIcon.h"

void UILerper::Move(std::string_view text, engine::Vec3 start, engine::Vec3 end, float duration, std::function<void()> endAction) {
    engine::GameObject* copy = pool->Spawn(parent);
    if (!copy) {
        // Every icon is in flight: the landing still counts, on time, only its picture is skipped.
        if (endAction) scene().tweens.DelayedCall(duration, std::move(endAction));
        return;
    }
    auto* icon = copy->GetComponent<FlyingIcon>();
    if (!icon) throw std::logic_error("UILerper: the icon template has no FlyingIcon");
    // Pooled icons keep their text: only a different one is set (the coin's tag is set once).
    if (icon->text->text() != text) icon->text->SetText(text);
    icon->endAction = std::move(endAction);

    engine::Transform& t = copy->transform();
    scene().tweens.Kill(&t);
    t.SetPosition(start);
    t.SetLocalScale(engine::Vec3(1));
    scene().tweens.Move(t, end, duration).SetEase(engine::Ease::InBack).OnComplete([this, icon] {
        std::function<void()> action = std::move(icon->endAction);
        icon->endAction = nullptr;
        if (action) action();
        pool->Despawn(&icon->gameObject());
    });
}

void UILerper::Reserve(int icons) {
    if (!pool || !parent || icons <= 0) return;
    pool->Reserve(icons, parent);
    // An icon is one text drawing one picture.
    const auto count = static_cast<std::size_t>(icons);
    if (auto* canvas = parent->gameObject().GetComponentInParent<engine::Canvas>())
        canvas->Reserve(count, count * engine::MeshBuilder::kCornersPerQuad);
}
