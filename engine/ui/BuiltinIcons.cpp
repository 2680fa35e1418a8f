#include "engine/ui/BuiltinIcons.h"

#include "engine/ui/Painter.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

void AddBuiltinIcons(SpriteAtlas& atlas) {
    atlas.Add("white", 8, 8, [](Painter& p) { p.Clear(Color::White()); });
    atlas.Add("circle", 64, 64, [](Painter& p) { p.FillCircle({32, 32}, 31, Color::White()); });
    // Sliced panels: the 24-pixel corners stay sharp at any size.
    atlas.Add("rounded", 64, 64, [](Painter& p) { p.FillRoundedRect({0, 0, 64, 64}, 20, Color::White()); }, Vec4(24));
    atlas.Add("coin", 64, 64, [](Painter& p) {
        const Vec2 c(32, 32);
        p.FillCircle(c, 31, Color(0.62f, 0.38f, 0.04f));          // dark rim
        p.FillCircle(c, 26, Color(0.98f, 0.76f, 0.16f));          // gold face
        p.StrokeCircle(c, 21, 2.5f, Color(0.80f, 0.54f, 0.07f));  // embossed inner ring
        p.FillCircle({24, 41}, 6, Color(1.0f, 0.95f, 0.62f, 0.85f));  // shine
    });
}

}  // namespace engine
