/*
 * Looks up a unit type's authored visuals and writes them with the amount into a card view.
 */
#include "hand/CardFace.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/SpriteAtlas.h"
#include "hand/OptionCard.h"

namespace Internal::OptionCard {

void CardFace::Show(OptionCard& view, const Internal::Game::Constants& constants, UnitType unitType, int spawnAmount) {
    const auto& visual = constants.GetUnitVisualData(unitType);
    const engine::Sprite* icon = engine::SpriteAtlas::Default().Find(visual.unitIcon);
    if (!icon)
        engine::Log::Error("CardFace: no sprite named \"" + visual.unitIcon + "\" for the icon of " +
                           std::string(UnitTypeName(unitType)) + " cards; the card shows none");
    // Runs without an icon too, so the amount and info still appear and the view is not left with
    // another type's picture.
    view.SetAmount(spawnAmount).SetIcon(icon).SetInfo(visual.unitInfo);
}

}  // namespace Internal::OptionCard
