/*
 * Folds the canvas groups on an object and its parents into one state, from the root down, and
 * passes each change of a group on to the canvases it touches.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

CanvasGroup::State CanvasGroup::State::Under(const CanvasGroup& group) const {
    // Whatever came from above is dropped: below a state of alpha 0.5, a group at 0.8 gives 0.8
    // here and 0.4 otherwise.
    if (group.ignoreParentGroups_) return {group.alpha_, group.interactable_, group.blocksRaycasts_};
    return {alpha * group.alpha_, interactable && group.interactable_, blocksRaycasts && group.blocksRaycasts_};
}

void CanvasGroup::Changed() { Canvas::MarkGroupChanged(transform()); }

CanvasGroup::State CanvasGroup::Apply(const State& parent, const GameObject& object) {
    State s = parent;
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const CanvasGroup*>(c.get()); g && g->enabled() && !g->gameObject().destroyPending())
            s = s.Under(*g);
    return s;
}

CanvasGroup::State CanvasGroup::StateOf(const Transform& t) {
    // Root first, by recursion: every canvas asks this each frame, so it must not allocate.
    const Transform* parent = t.parent();
    return Apply(parent ? StateOf(*parent) : State{}, t.gameObject());
}

}  // namespace engine
