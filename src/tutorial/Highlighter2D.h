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
// The copy follows the image's pose and size; the template's camera copies the scene UI
// camera's projection and pose before every render, so the mask lines up with the image on
// screen at any window size. The mask texture is made once per highlighter.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/render/RenderTexture.h"

namespace engine {
class Camera;
class Canvas;
class Image;
class Material;
}  // namespace engine

namespace Internal::Visuals::Tutorial {

class Highlighter2D : public engine::Component {
public:
    static constexpr const char* kPath = "Menu/Highlighter2D";
    static constexpr float kCloseDelay = 0.35f;  // seconds of real time; also the blackout's fade out

    // Template wiring.
    engine::Camera* uiCamera = nullptr;
    engine::Weak<engine::Camera> sceneUICamera;
    engine::Canvas* thisCanvas = nullptr;
    engine::Image* mimicImage = nullptr;
    engine::Weak<engine::Image> copyImage;
    engine::Material* material = nullptr;
    std::string renderTextureMaskKey = "_Mask2D";
    engine::RenderTextureFormat renderFormat = engine::RenderTextureFormat::ARGB32;
    float renderResolution = 1;  // of the screen's width and height
    std::unique_ptr<engine::RenderTexture> renderTexture;
    bool canCheck = false;
    std::function<void()> OnSuccess;
    engine::Tween closeTween;
    bool autoClose = true;
    bool pressThrough = false;  // the armed blackout has a hole over the image

    static Highlighter2D* THIS();
    static void SetTHIS(Highlighter2D* highlighter);
    static Highlighter2D* Current();  // never creates one

    static Highlighter2D* Highlight(engine::Camera* sceneUICamera, engine::Image* image, float blackoutDelay,
                                    std::function<void()> onSuccess, float releaseDelay = 0.2f, std::string infoText = "",
                                    engine::Vec3 offset = engine::Vec3(0));
    static void Close();

    void AutoClose(bool state) { autoClose = state; }
    void PressThrough(bool state) { pressThrough = state; }
    std::optional<engine::Vec3> GetTargetPosition() const;
    void SetCopyImage(engine::Image* image);

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::RenderTexture& MaskTexture();
    void UpdateCopyImage();
    void ForgetMask();
};

}  // namespace Internal::Visuals::Tutorial
