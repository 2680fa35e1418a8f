#pragma once
// The single tuning asset: level lists, bullet, hit and shooting tunables, and the per-team and
// per-unit-type visuals. Read-only at run time except spawnAtOnce.
#include <map>
#include <string>
#include <vector>

#include "data/Campaign.h"
#include "data/Card.h"
#include "data/Deck.h"
#include "data/TimedDeck.h"
#include "data/CardGrowth.h"
#include "engine/Ease.h"
#include "engine/Math.h"
#include "data/Team.h"
#include "data/UnitType.h"

namespace Internal::Game {

class Constants {
public:
    struct TeamTagData {
        Team teamTag = Team::TEAM_BLUE;
        engine::Color teamColor;    // health bar fill, skin base colour, hit particles
        engine::Color shadowColor;
        std::string skinTexture;    // texture name
    };

    struct UnitVisualData {
        UnitType unitType = UnitType::SOLDIER_BASIC;
        std::string unitInfo;  // info text on a card of this type
        std::string unitIcon;  // sprite name of the card's icon
    };

    // Area damage of a unit type's hits; a type without an entry hits its target alone.
    struct SplashData {
        UnitType unitType = UnitType::SOLDIER_BASIC;
        float radius = 0;  // world units around the struck soldier
        float share = 1;   // share of the hit's damage each soldier within takes
    };

    std::string name;  // asset name

    const Deck* playerDefaultDeck = nullptr;        // starting hand of a new save
    std::vector<const Card*> playerRewards;         // reward card per level, indexed like enemyDecksPerLevel
    std::vector<const TimedDeck*> enemyDecksPerLevel;  // the level index is taken modulo its count
    bool spawnAtOnce = false;                       // one placement releases all remaining soldiers of a card
    float deathDelay = 2.0f;                        // seconds between a unit's death and its removal
    float BulletTravelSpeed = 100.0f;               // world units per second
    engine::Ease BulletTravelEase = engine::Ease::Linear;
    float BulletFurtherTravelDistance = 10.0f;      // world units a missing bullet flies on; <= 0: none
    float ValidHitDistance = 0.25f;                 // world units between arrival point and target that still hits
    engine::Color normalColor{1, 1, 1, 1};          // colour a hit flash returns to
    engine::Color hitColor{1, 0, 0, 1};             // colour a hit flash starts from
    float hitHighlightDuration = 0.25f;             // seconds of the hit flash and punch
    engine::Ease hitEase = engine::Ease::Linear;
    float maxRandomShootDelay = 0.2f;               // seconds, upper bound of the extra wait after each shot
    bool readableDamageSplit = false;               // damage numbers split only where both halves read as numbers
    float damageNumberCeiling = 1;                  // share of the screen's height, from the bottom, no damage number rises past
    // A soldier attacking a base keeps it until an enemy stands within its range; false: it turns
    // onto every enemy placed anywhere.
    bool holdBaseTarget = false;
    Campaign campaign;                              // levels past the schedules, bosses, stars (campaign.json)
    std::vector<TeamTagData> teams;
    std::map<Team, TeamTagData> teamDic;
    std::vector<UnitVisualData> unitVisualData;
    std::map<UnitType, UnitVisualData> unitVisualDic;
    std::vector<SplashData> splash;  // none by default: every hit strikes one unit
    CardGrowth growth;  // how cards grow and what a level costs; read from upgrades.json

    // Builds the two lookups. A duplicate key throws std::invalid_argument at the second entry,
    // with nothing registered after it.
    void Init();

    // Missing keys throw std::out_of_range; no default is ever returned.
    engine::Color GetTeamColor(Team teamTag) const;
    engine::Color GetShadowColor(Team teamTag) const;
    const std::string& GetSkinTexture(Team teamTag) const;
    const UnitVisualData& GetUnitVisualData(UnitType unitType) const;
    // The type's entry, or a radius of 0 when it has none.
    SplashData SplashOf(UnitType unitType) const;
    void SetSpawnAllAtOnce(bool value) { spawnAtOnce = value; }

private:
    const TeamTagData& TeamEntry(::Team teamTag) const;
};

}  // namespace Internal::Game
