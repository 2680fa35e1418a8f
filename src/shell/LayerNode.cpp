#include "shell/LayerNode.h"

#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"

void LayerNode::AddPiece(engine::GameObject& piece) {
    auto* group = piece.AddComponent<engine::CanvasGroup>();
    groups_.emplace_back(group);
    group->SetEnabled(!shown_);
    group->SetAlpha(0);
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
}

void LayerNode::Toggle(bool visible) {
    shown_ = visible;
    // An enabled group hides its piece; a disabled group has no effect.
    for (const engine::Weak<engine::CanvasGroup>& g : groups_)
        if (engine::CanvasGroup* group = g.get()) group->SetEnabled(!visible);
}
