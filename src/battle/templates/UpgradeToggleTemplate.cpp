/*
 * Builds the upgrade toggle: an orange button with an arrow icon and a caption, on a sorted canvas
 * of its own. The icon is drawn in code and registered in the default atlas before the panel that
 * names it is made. The returned group covers the whole button.
 */
#include "battle/templates/UpgradeToggleTemplate.h"

#include <array>
#include <utility>

#include "battle/templates/HudLayout.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiBuild.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

constexpr Vec2 kSize = HudLayout::kUpgradeSize;          // canvas units
constexpr Vec2 kPosition = HudLayout::kUpgradeCentre;  // centre, in from the top-left corner
constexpr int kIconPixels = 96;

// Seven corners in a 96-pixel square, symmetric about x = 48: the head reaches 42 to each side and
// the shaft 16. The outline is concave where head and shaft meet.
void DrawArrow(engine::Painter& p) {
    const std::array<Vec2, 7> arrow{Vec2(48, 92), Vec2(90, 48), Vec2(64, 48), Vec2(64, 6),
                                    Vec2(32, 6),  Vec2(32, 48), Vec2(6, 48)};
    p.FillPolygon(arrow, engine::Color::White());
}

}  // namespace

engine::CanvasGroup& UpgradeToggleTemplate::Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder,
                                                  std::function<void()> onToggle) {
    engine::SpriteAtlas& atlas = engine::SpriteAtlas::Default();
    // The default atlas is shared, so a second build finds the icon and does not add it again.
    if (!atlas.Find(kIcon)) atlas.Add(kIcon, kIconPixels, kIconPixels, DrawArrow);

    engine::RectTransform& root = UiBuild::Place(scene, "Upgrade Toggle", canvas, {0, 1}, kPosition, kSize);
    UiBuild::SortedCanvas(root.gameObject(), sortingOrder);
    auto* group = root.gameObject().AddComponent<engine::CanvasGroup>();
    UiBuild::MakeButton(root.gameObject(), UiColors::kOrange, std::move(onToggle));

    // In the 210-high button the icon spans -31 to 79 from the centre and the caption -90 to -40,
    // which leaves 9 units between them.
    engine::RectTransform& icon = UiBuild::Place(scene, "Icon", root, {0.5f, 0.5f}, {0, 24}, Vec2(110));
    UiBuild::Panel(icon.gameObject(), UiColors::kInk, false, kIcon);
    engine::RectTransform& caption = UiBuild::Place(scene, "Caption", root, {0.5f, 0}, {0, 40}, {200, 50});
    UiBuild::Label(caption.gameObject(), "UPGRADE", 36, true, UiColors::kInk);
    return *group;
}
