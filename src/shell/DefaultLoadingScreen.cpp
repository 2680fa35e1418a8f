#include "shell/DefaultLoadingScreen.h"

#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "framework/ValueInterpolation.h"

engine::Routine DefaultLoadingScreen::FadeIn() { return Fade(maxScale, 0); }
engine::Routine DefaultLoadingScreen::FadeOut() { return Fade(0, maxScale); }

engine::Routine DefaultLoadingScreen::Fade(float from, float to) {
    // Real time: the view opens onto a menu that holds the game clock, and a fade on the
    // scaled clock would never end there.
    engine::RoutineHandle h = scene().routines.Start(
        *this, framework::Interpolate(*this, from, to, animationTime, framework::ClampedLerp,
                                      [this](float f) {
                                          if (mask) mask->SetLocalScale(engine::Vec3(f));
                                      },
                                      false));
    while (scene().routines.IsRunning(h)) co_await engine::NextFrame{};
}
