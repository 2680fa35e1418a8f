/*
 * Combines a control's own flag with the state of the canvas groups over its transform.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::StateOf(transform()).interactable; }

}  // namespace engine
