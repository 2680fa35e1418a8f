/*
 * Builds the level label as a pill with a stretched text inside and returns the text and the
 * group, which BattleUITemplate stores in the UIManager.
 */
#include "battle/templates/LevelLabelTemplate.h"

#include "battle/templates/HudLayout.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"

using engine::UiBuild;

namespace {

constexpr engine::Vec2 kSize = HudLayout::kLevelSize;          // canvas units
// The centre is 40 + 110 / 2 = 95 units below the top. On a 1920-high canvas that is 865 above the
// middle, the height EarnScreenTemplate gives its own level row.
constexpr engine::Vec2 kPosition = HudLayout::kLevelCentre;  // centre, between the corner controls
constexpr float kFontSize = 68;
constexpr engine::Color kPill{0.05f, 0.07f, 0.12f, 0.6f};

}  // namespace

LevelLabelTemplate::Parts LevelLabelTemplate::Build(engine::Scene& scene, engine::Transform& canvas) {
    engine::RectTransform& pill = UiBuild::Place(scene, "Level Label", canvas, {0.5f, 1}, kPosition, kSize);
    UiBuild::Panel(pill.gameObject(), kPill, false);
    Parts parts;
    parts.group = pill.gameObject().AddComponent<engine::CanvasGroup>();
    parts.text = &UiBuild::StretchedLabel(scene, pill, "", kFontSize, UiColors::kInk);
    return parts;
}
