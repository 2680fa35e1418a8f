#pragma once
// The banner: a thin strip along the bottom edge with a one-line house message. Its canvas
// draws beneath every other canvas and it catches no taps, so it never covers the hand, the
// HUD or a window, and never takes a tap meant for them.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace adservice {

class BannerStrip : public engine::Component {
public:
    engine::Image* strip = nullptr;  // scene-set
    engine::Text* line = nullptr;    // scene-set

    // The text is dark on a light background and light on a dark one.
    void SetContent(engine::Color background, const std::string& text);
    void Show(bool shown);
    bool Shown() const;
};

}  // namespace adservice
