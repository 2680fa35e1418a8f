/*
 * Opens and closes a window by switching its object and animating scale and opacity together. The
 * open flag changes at the start of either action, so it states the intent while the animation
 * catches up. One tween is kept at a time, and both Open and Close kill the running one before
 * they go on. Closing hides the object only when its fade completes, or at once when there is no
 * animation.
 */
#include "framework/Window.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/GameUI.h"

namespace framework {

// The base accepts any parameters and reports the refresh at once; an override may return false to
// refuse.
bool Window::Initialize(OpenMode openMode, const Parameters&, std::function<void()> onRefreshed) {
    openMode_ = openMode;
    if (onRefreshed) onRefreshed();
    return true;
}

void Window::Open(const std::string& sourceForAnalytics, bool playSound, bool playAnimation) {
    source_ = sourceForAnalytics;
    open_ = true;
    // A close still fading would otherwise keep shrinking the window that is being opened.
    animation_.Kill();
    Toggle(true);
    if (playSound)
        if (GameUI* ui = GameUI::Instance()) ui->PlayButtonSound(openSound);
    if (!playAnimation) {
        transform().SetLocalScale(engine::Vec3(1));
        Group().SetAlpha(1);
        return;
    }
    transform().SetLocalScale(engine::Vec3(kClosedScale));
    Group().SetAlpha(0);
    Animate(1, 1, nullptr);
}

void Window::Close(CloseMode mode, bool animate) {
    if (!open_) return;
    // Cleared before Closed is raised, so a handler that calls Close again returns at the check
    // above and the event isn't raised twice.
    open_ = false;
    animation_.Kill();
    if (animate && gameObject().activeInHierarchy()) {
        engine::Weak<Window> self(this);
        Animate(kClosedScale, 0, [self] {
            // The window may be destroyed or opened again before the fade ends; it is hidden only
            // if it still exists and is still closed.
            if (Window* w = self.get(); w && !w->open_) w->Toggle(false);
        });
    } else {
        Toggle(false);
    }
    Closed.Invoke(*this, mode);
}

// The tween's setter holds a raw pointer to the transform, so it must not outlive the window.
void Window::OnDestroy() { animation_.Kill(); }

engine::CanvasGroup& Window::Group() {
    if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) return *group;
    return *gameObject().AddComponent<engine::CanvasGroup>();
}

void Window::Animate(float toScale, float toAlpha, std::function<void()> done) {
    engine::CanvasGroup& group = Group();
    // Starting from the current values lets a close that interrupts an opening go on from there
    // without a jump.
    const float fromScale = transform().localScale().x;
    const float fromAlpha = group.alpha();
    engine::Weak<engine::CanvasGroup> weakGroup(&group);
    engine::Transform* t = &transform();
    animation_ = scene()
                     .tweens.Float(0, 1, kAnimationSeconds,
                                   [=](float k) {
                                       t->SetLocalScale(engine::Vec3(fromScale + (toScale - fromScale) * k));
                                       if (auto* g = weakGroup.get()) g->SetAlpha(fromAlpha + (toAlpha - fromAlpha) * k);
                                   })
                     .SetEase(engine::Ease::OutQuad)
                     .SetUpdate(engine::TweenClock::Realtime)
                     .SetTarget(this);
    if (done) animation_.OnComplete(std::move(done));
}

}  // namespace framework
