#pragma once
// Base of the battle's full-screen panels: a background that fades in and out and a list of
// elements that pop in and out. Everything animates on unscaled time, so a screen works while
// the game is paused. A screen is shown or hidden only through Show; a closing screen still
// counts as Opened until its background has faded out. T is the concrete screen, for THIS().
#include <vector>

#include "core/Helper.h"
#include "core/Singleton.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

template <class T>
class Screen : public Internal::Core::Singleton<T> {
public:
    static constexpr float kAnimationDuration = 0.25f;  // seconds of the fade and of each pop

    engine::Canvas* canvas = nullptr;                            // the screen's own canvas (scene-set)
    engine::Image* background = nullptr;                         // full-screen, catches the pointer while open
    std::vector<engine::RectTransform*> elementsToShowAndHide;  // popped in and out
    engine::Tween fadeTween;

    bool Opened() const { return background->gameObject().activeInHierarchy(); }

    virtual void Show(bool state) {
        this->gameObject().SetActive(true);
        ShowBackground(state);
        ShowElements(state);
    }

protected:
    void ShowBackground(bool state) {
        background->gameObject().SetActive(true);
        fadeTween.Kill();
        fadeTween = Internal::Core::Helper::GoFade(*background, state ? 1.0f : 0.0f, kAnimationDuration,
                                                   engine::Ease::InOutSine, true, 0, state ? 0.0f : 1.0f,
                                                   [this, state] { background->gameObject().SetActive(state); });
    }

    // Hidden elements stay active at scale zero.
    void ShowElements(bool state) {
        engine::Tweens& tweens = this->scene().tweens;
        for (engine::RectTransform* element : elementsToShowAndHide) {
            element->gameObject().SetActive(true);
            tweens.Kill(static_cast<engine::Transform*>(element));
            element->SetLocalScale(engine::Vec3(state ? 0.0f : 1.0f));
            tweens.Scale(*element, engine::Vec3(state ? 1.0f : 0.0f), kAnimationDuration)
                .SetEase(state ? engine::Ease::OutBack : engine::Ease::InBack)
                .SetUpdate(engine::TweenClock::Realtime);
        }
    }

    // A control's own image decides whether taps reach it.
    static void SetCatchesPointer(engine::Component& control, bool catches) {
        if (auto* image = control.gameObject().GetComponent<engine::Image>()) image->SetRaycastTarget(catches);
    }

    // The fade's end callback points back here.
    void OnDestroy() override { fadeTween.Kill(); }
};
