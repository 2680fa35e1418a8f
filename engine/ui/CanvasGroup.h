#pragma once
// Settings shared by everything below an object: alpha multiplies down nested groups;
// blocksRaycasts false lets the pointer pass through the graphics below; interactable false
// suppresses clicks and makes buttons and toggles inert. ignoreParentGroups starts afresh.
#include "engine/Component.h"

namespace engine {

class CanvasGroup : public Component {
public:
    float alpha = 1;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
