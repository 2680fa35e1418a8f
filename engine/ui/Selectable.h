#pragma once
// Base of the controls: interactable, and inert under a non-interactable canvas group.
#include "engine/Component.h"

namespace engine {

class Selectable : public Component {
public:
    bool interactable = true;
    // Its own flag and every canvas group above it allow interaction.
    bool IsInteractable() const;
};

}  // namespace engine
