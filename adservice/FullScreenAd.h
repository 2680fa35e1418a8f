#pragma once
// A full-screen house ad: a panel over everything that catches every tap, with a house message,
// a countdown and a close button that appears when the countdown ends (the ad has then been
// watched to its end). It runs on real time, so it counts down while the game is frozen behind it.
#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace adservice {

class FullScreenAd : public engine::Component {
public:
    engine::Text* message = nullptr;    // scene-set
    engine::Text* countdown = nullptr;  // scene-set
    engine::Button* closeButton = nullptr;  // scene-set, bound to Close
    std::function<void()> onWatched;    // run once per showing, when the countdown ends
    std::function<void()> onClosed;     // run once per showing, when the player closes it

    // Shows the panel with text; the close button appears after closeAfterSeconds.
    void Open(const std::string& text, float closeAfterSeconds);
    bool IsOpen() const;
    bool Closable() const;
    // Hides the panel; only once the close button is up.
    void Close();

protected:
    void Update() override;

private:
    void Refresh();

    float closesAt_ = 0;  // real time the close button appears
    bool watched_ = false;  // this showing's countdown has ended
};

}  // namespace adservice
