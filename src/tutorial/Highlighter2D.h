#pragma once
// One tutorial step on a UI image: the blackout dims the screen, a copy of the image drawn
// every frame into a mask texture keeps the image bright through the dimming, and once the
// blackout has faded in the finger taps on it (with an optional info text). A tap inside the
// image (left and bottom edges in, right and top out) hides blackout and finger, runs
// OnSuccess and closes the highlighter 0.35 s later; a Highlight issued from OnSuccess keeps
// highlighter, mask and blackout. AutoClose(false) leaves the ending to the caller. At most
// one exists, made from the template "Menu/Highlighter2D" on demand. Real time throughout.
// PressThrough(true) lets the armed step's press reach the image beneath as well, so that
// the press that ends the step can also begin what it asks for (a card's drag); every
// Highlight starts with it off, the blackout then catching everything.
//
// The copy follows the image's pose and size, drawn by a camera that follows the scene's UI
// camera.
#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "tutorial/HighlightStep.h"

namespace engine {
class Camera;
class Canvas;
class Image;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class Highlighter2D : public HighlightStep {
public:
    static constexpr const char* kPath = "Menu/Highlighter2D";

    // Template wiring.
    engine::Camera* uiCamera = nullptr;
    engine::Canvas* thisCanvas = nullptr;
    engine::Image* mimicImage = nullptr;

    engine::Weak<engine::Image> copyImage;
    bool pressThrough = false;  // the armed blackout has a hole over the image

    Highlighter2D() : HighlightStep("_Mask2D", 1) {}

    static Highlighter2D* THIS();
    static void SetTHIS(Highlighter2D* highlighter);
    static Highlighter2D* Current();  // never creates one

    static Highlighter2D* Highlight(engine::Camera* sceneUICamera, engine::Image* image, float blackoutDelay,
                                    std::function<void()> onSuccess, float releaseDelay = 0.2f, std::string infoText = "",
                                    engine::Vec3 offset = engine::Vec3(0));
    static void Close();

    void PressThrough(bool state) { pressThrough = state; }
    std::optional<engine::Vec3> GetTargetPosition() const override;
    void SetCopyImage(engine::Image* image);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnArmed() override;

private:
    void UpdateCopyImage();
};

}  // namespace Internal::Visuals::Tutorial
