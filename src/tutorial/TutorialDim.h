#pragma once
// The dimming of the tutorial overlays: the shader "Tutorial Dim" darkens the screen with
// "_BackgroundColor" times the image's colour, except where "_Mask2D" or "_Mask3D" (render
// textures the size of the screen or a fraction of it) have been drawn, so a highlighted card
// or object shows through at full brightness. "_Position" (viewport x, y of the finger's
// target) with "_Glow" above 0 lightens a soft disc around the target. A mask that is not
// set counts as empty, so a blackout without a highlighter dims the whole screen.
#include <memory>

namespace engine {
class Material;
}

namespace Internal::Visuals::Tutorial {

class TutorialDim {
public:
    static constexpr const char* kShader = "Tutorial Dim";

    TutorialDim() = delete;

    // Registers the shader (again, harmlessly).
    static void Register();
    // The one material that the blackout draws with and the highlighters write their masks
    // into; it lives as long as the program, like an authored asset.
    static engine::Material& Shared();
    // A fresh material of the shader, for an overlay that keeps its own masks.
    static std::shared_ptr<engine::Material> Make();
};

}  // namespace Internal::Visuals::Tutorial
