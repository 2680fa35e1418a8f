#pragma once
// Marks the object the scene's sounds are heard from (the camera of the field). The last one
// enabled is the listener; disabling it leaves the scene without one.
#include "engine/Component.h"

namespace engine {

class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
