#pragma once
// Loads the authored data of a run from one folder:
//   constants.json         the tuning asset
//   cards/NAME.json        one card each
//   decks/NAME.json        one deck each
//   timed_decks/NAME.json  one level's enemy schedule each
//   campaign.json          the campaign past the schedules (optional)
//   upgrades.json          optional: how cards grow (CardGrowth)
//   earnings.json          how coins are earned beside the enemies' (optional; see Earnings)
// Assets refer to each other by NAME. Keys are the field names of the data types; enumerations
// are written by name ("SOLDIER_BASIC", "TEAM_RED", "Linear"), colours as [r, g, b, a].
//
// Every problem found is reported in one AssetError, one line per problem, each naming the file
// and the field; no partial result is returned. Fields that may be left out, and the values they
// then take (the defaults of a newly made asset):
//   card:      level 1, spawnAmount 1, maxHealth 100, damage 10, fireRate 1, accuracy 1, range 5, speed 1
//   deck, timed deck: maxBuildingHealh 100
//   constants: spawnAtOnce false, deathDelay 2, BulletTravelSpeed 100, BulletTravelEase Linear,
//              BulletFurtherTravelDistance 10, ValidHitDistance 0.25, hitHighlightDuration 0.25,
//              hitEase Linear, maxRandomShootDelay 0.2, holdBaseTarget false
//   campaign:  all of it: showRealLevel false, tierLadders [], cycleFactor 1, bossEvery 0,
//              bossUnitFactor 1, bossBaseFactor 1, twoStars 0.34, threeStars 0.67
//   upgrades:  the whole file, and each of its fields but the list types: the defaults of CardGrowth
// Everything else is required: a card's unitType, every teamTag, every list and reference, the
// colours, textures, icons and info texts, and each schedule entry's timeStamp.
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/GameAssets.h"

class AssetLoader {
public:
    AssetLoader() = delete;

    static std::unique_ptr<GameAssets> Load(const std::filesystem::path& folder);
    // One file as a JSON object, refusing a key given twice in one object (the parser would
    // silently keep the last). Throws AssetError naming the file.
    static nlohmann::json ParseFile(const std::string& path);
};
