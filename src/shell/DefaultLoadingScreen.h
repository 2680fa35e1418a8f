#pragma once
// The loading screen between scenes: a mask over the view that shrinks from maxScale to
// nothing as the screen fades in (closing the view) and grows back as it fades out.
#include "engine/Object.h"
#include "framework/LoadingScreen.h"

namespace engine {
class RectTransform;
}

class DefaultLoadingScreen : public framework::LoadingScreen {
public:
    engine::RectTransform* mask = nullptr;
    float animationTime = 0.5f;  // seconds of each fade
    float maxScale = 5;          // the mask's scale with the view fully open

    engine::Routine FadeIn() override;
    engine::Routine FadeOut() override;

private:
    engine::Routine Fade(float from, float to);
};
