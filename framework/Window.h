#pragma once
// A window: a UI node that opens with a parameter container and closes by mode. Initialize
// may refuse the parameters, and the window then stays closed. Opening and closing play the
// click sound and a short scale-and-fade on real time when asked; Closed is raised as soon
// as the window counts as closed (its animation may still be running).
#include <functional>
#include <string>

#include "engine/Tween.h"
#include "framework/Event.h"
#include "framework/Parameters.h"
#include "framework/UINode.h"
#include "framework/WindowModes.h"

namespace engine {
class CanvasGroup;
}

namespace framework {

class Window : public UINode {
public:
    static constexpr float kAnimationSeconds = 0.18f;  // real seconds of the open and close animation
    static constexpr float kClosedScale = 0.85f;       // where the animation starts and ends

    std::string openSound;  // clip played by an open with sound; none when empty

    virtual bool Initialize(OpenMode openMode, const Parameters& parameters, std::function<void()> onRefreshed);
    virtual void Open(const std::string& sourceForAnalytics, bool playSound, bool playAnimation);
    virtual void Close(CloseMode mode, bool animate);

    bool IsOpen() const { return open_; }
    OpenMode openMode() const { return openMode_; }
    const std::string& openedFrom() const { return source_; }

    Event<Window&, CloseMode> Closed;

protected:
    void OnDestroy() override;

private:
    engine::CanvasGroup& Group();
    void Animate(float toScale, float toAlpha, std::function<void()> done);

    bool open_ = false;
    OpenMode openMode_ = OpenMode::None;
    std::string source_;
    engine::Tween animation_;
};

}  // namespace framework
