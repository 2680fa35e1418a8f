#pragma once
// A directional light shining along its transform's forward. The backend lights "Lit"
// materials with the first enabled light of the scene, plus the ambient colour.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1;
    Color ambient{0.35f, 0.37f, 0.42f, 1};  // light from every side, added to the diffuse light

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
