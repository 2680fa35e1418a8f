#pragma once
// The card icons of the unit types, drawn in code: "icon_basic", "icon_heavy", "icon_bazooka",
// "icon_sniper", "icon_tank" (128 x 128 pixels each), and "card_frame", the selection frame.
namespace engine {
class SpriteAtlas;
}

namespace Internal::OptionCard {

// Adds the pictures the atlas does not hold yet, so calling it again is harmless.
void AddUnitIcons(engine::SpriteAtlas& atlas);

}  // namespace Internal::OptionCard
