/*
 * Turns a folder of JSON files into one GameAssets, or throws one AssetError that lists the
 * problems found in all of them. Load makes a Loading and runs it once: the files are parsed, an
 * empty object is registered under each asset name, and then each document is read into its object
 * while the names in it become pointers to other registered objects. A problem ends the reading of
 * its own file only. It lands in errors_, which the steps share, and the next file goes on.
 * Cross-file checks come after the files they compare, and the assets are handed out only if
 * errors_ is still empty.
 */
#include "data/AssetLoader.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "data/AssetError.h"
#include "data/AssetReader.h"
#include "data/CardLimits.h"
#include "data/SaveLimits.h"

namespace fs = std::filesystem;
using Internal::Game::Constants;
using nlohmann::json;

namespace {

// One file on its way through loading. A failed parse leaves document null, so broken has to be
// tested before document is used.
struct AssetFile {
    std::string name;  // the asset name: file name without ".json"
    std::string path;  // as the messages show it
    json document;
    bool broken = false;  // reported already; later checks skip it
};

// Finds the first key given twice in one object (the parser would silently keep the last). A
// pass of its own: the parser's filtering callback rescans the parent at every object's end,
// which makes a long list quadratic.
class DuplicateKeyFinder : public nlohmann::json_sax<json> {
public:
    std::string duplicate;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // Opens a fresh set of seen keys, innermost object last, so equal keys at different depths do
    // not clash: {"a":{"a":1}} puts "a" into two sets. Arrays need no set because keys occur only
    // in objects.
    bool start_object(std::size_t) override {
        keysPerObject_.emplace_back();
        return true;
    }
    // Returning false stops the parse at the first repeat: in {"a":1,"b":2,"a":3} the third insert
    // fails and duplicate becomes "a".
    bool key(string_t& key) override {
        if (!keysPerObject_.back().insert(key).second) duplicate = key;
        return duplicate.empty();
    }
    bool end_object() override {
        keysPerObject_.pop_back();
        return true;
    }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    // ParseFile runs this pass only over bytes that json::parse has already accepted, so syntax
    // errors have been reported before it starts.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    std::vector<std::set<std::string>> keysPerObject_;
};

// Stream formatting keeps six significant digits and drops trailing zeros, so a float such as
// 0.34f, widened to double, still reads "0.34" in a message, and 1 reads "1" rather than
// "1.000000".
std::string Number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// Inclusive bound: a value equal to min passes.
void AtLeast(AssetReader& r, std::string_view key, double value, double min) {
    if (value < min) r.Fail(key, "must be at least " + Number(min) + ", got " + Number(value));
}

// Exclusive bound, for fields where min itself must be refused: a BulletTravelSpeed of 0 fails
// with "must be above 0, got 0".
void Above(AssetReader& r, std::string_view key, double value, double min) {
    if (value <= min) r.Fail(key, "must be above " + Number(min) + ", got " + Number(value));
}

// The state of a single load. Run may be called once only, because it moves assets_ out.
class Loading {
public:
    explicit Loading(fs::path folder) : folder_(std::move(folder)), assets_(std::make_unique<GameAssets>()) {}

    std::unique_ptr<GameAssets> Run() {
        std::error_code ec;
        // Thrown at once instead of collected: without the folder, each later step would only add
        // a message with the same cause.
        if (!fs::is_directory(folder_, ec)) throw AssetError(folder_.generic_string() + ": no such asset folder");

        std::vector<AssetFile> cards = List("cards");
        std::vector<AssetFile> decks = List("decks");
        std::vector<AssetFile> timedDecks = List("timed_decks");
        AssetFile constants{"constants", (folder_ / "constants.json").generic_string(), {}, false};
        // constants.json is required, unlike earnings.json, campaign.json and upgrades.json. A
        // plainly absent file may set ec too, so that code is told apart from a real access error
        // such as a denied permission.
        if (!fs::is_regular_file(constants.path, ec)) {
            errors_.push_back(constants.path + (ec && ec != std::errc::no_such_file_or_directory ? ": cannot be read: " + ec.message()
                                                                                                 : ": file missing"));
            // Set by hand because Guard did not run here; it keeps Read and CheckVisuals away from
            // the null document.
            constants.broken = true;
        } else {
            Guard(constants, [&] { constants.document = AssetLoader::ParseFile(constants.path); });
        }

        // Optional: without it coins are earned by the first rules.
        AssetFile earnings{"earnings", (folder_ / "earnings.json").generic_string(), {}, false};
        // Remembered for the reading step at the end: an absent file leaves the document null and
        // not broken, so Read alone would not skip it.
        const bool hasEarnings = fs::exists(earnings.path, ec);
        if (hasEarnings) Guard(earnings, [&] { earnings.document = AssetLoader::ParseFile(earnings.path); });

        // Every name is known before any reference is resolved, so a broken file is reported
        // once rather than again by everything that names it.
        for (AssetFile& f : cards) assets_->cards.emplace(f.name, std::make_unique<Card>()).first->second->name = f.name;
        // The maps hold unique_ptrs, so a pointer taken by Resolve stays valid while the map grows
        // and after the assets are handed over.
        for (AssetFile& f : decks) assets_->decks.emplace(f.name, std::make_unique<Deck>()).first->second->name = f.name;
        for (AssetFile& f : timedDecks)
            assets_->timedDecks.emplace(f.name, std::make_unique<TimedDeck>()).first->second->name = f.name;

        // Cards must be read before timed decks: ReadTimedDeck adds up the spawnAmount of the
        // cards it names, and would otherwise count the defaults of cards not yet filled in.
        for (AssetFile& f : cards) Read(f, [&](AssetReader& r) { ReadCard(r, *assets_->cards.at(f.name)); });
        for (AssetFile& f : decks) Read(f, [&](AssetReader& r) { ReadDeck(r, *assets_->decks.at(f.name)); });
        for (AssetFile& f : timedDecks) Read(f, [&](AssetReader& r) { ReadTimedDeck(r, *assets_->timedDecks.at(f.name)); });
        Read(constants, [&](AssetReader& r) { ReadConstants(r, assets_->constants); });
        AssetFile campaign{"campaign", (folder_ / "campaign.json").generic_string(), {}, false};
        // Optional as well: without the file, constants.campaign stays as it was constructed. It
        // is read even if constants.json is broken, so that its own problems show in the same run.
        if (fs::exists(campaign.path, ec)) {
            Guard(campaign, [&] { campaign.document = AssetLoader::ParseFile(campaign.path); });
            Read(campaign, [&](AssetReader& r) { ReadCampaign(r, assets_->constants.campaign); });
        }
        ReadGrowth();
        // Needs the card types and the complete unitVisualData list. If reading the constants
        // stopped early, the list may be short and cards would be blamed for entries that were
        // never reached.
        if (!constants.broken) CheckVisuals(cards, constants.path);
        if (hasEarnings) Read(earnings, [&](AssetReader& r) { assets_->earnings = Earnings::Read(r); });

        // The single exit for collected problems. Init and the caller therefore never see
        // half-read assets or the null pointers Resolve can return.
        if (!errors_.empty()) throw AssetError(errors_);
        assets_->constants.Init();
        return std::move(assets_);
    }

private:
    // The folder's asset files, sorted by name. A folder that is missing or cannot be listed is
    // said once; the references into it are then not reported one by one.
    std::vector<AssetFile> List(const char* sub) {
        std::vector<AssetFile> files;
        fs::path dir = folder_ / sub;
        std::error_code ec;
        if (!fs::is_directory(dir, ec)) {
            errors_.push_back(dir.generic_string() + (ec && ec != std::errc::no_such_file_or_directory ? ": cannot be read: " + ec.message()
                                                                                                        : ": folder missing"));
            // Tells Resolve to stay quiet about names in this folder; the one line above already
            // explains why none of them can be found.
            unlisted_.insert(sub);
            return files;
        }
        // The error_code forms report trouble through ec instead of throwing. A failed increment
        // also turns the iterator into the end one, so ec has to be looked at again after the
        // loop.
        fs::directory_iterator it(dir, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            const fs::path& path = it->path();
            if (path.extension() != ".json") continue;
            // Has its own error code, so that one entry whose type cannot be read is reported
            // without ending the listing of the others.
            std::error_code fileError;
            bool regular = it->is_regular_file(fileError);
            if (fileError) errors_.push_back(path.generic_string() + ": cannot be read: " + fileError.message());
            else if (regular) files.push_back({path.stem().string(), path.generic_string(), {}, false});
        }
        if (ec) {
            errors_.push_back(dir.generic_string() + ": cannot be read: " + ec.message());
            unlisted_.insert(sub);
            // A partial list would be misleading: references to files the listing never reached
            // would be reported as missing. The folder counts as unlisted instead.
            files.clear();
            return files;
        }
        // Directory order is unspecified; sorting makes the order of the messages the same on each
        // run.
        std::sort(files.begin(), files.end(), [](const AssetFile& a, const AssetFile& b) { return a.name < b.name; });
        for (AssetFile& f : files) Guard(f, [&] { f.document = AssetLoader::ParseFile(f.path); });
        return files;
    }

    template <class Body>
    void Guard(AssetFile& file, Body body) {
        // Catches AssetError only; another kind of exception leaves Run and ends the load. What
        // the body wrote before it threw stays in place, which does no harm because errors_ is no
        // longer empty and Run will throw.
        try {
            body();
        } catch (const AssetError& e) {
            errors_.insert(errors_.end(), e.lines().begin(), e.lines().end());
            file.broken = true;
        }
    }

    template <class Body>
    void Read(AssetFile& file, Body body) {
        if (file.broken) return;
        // Finish runs under the same Guard, so a problem it throws is collected and marks the file
        // broken like one from the body. It is not reached when the body throws.
        Guard(file, [&] {
            AssetReader reader(file.path, file.document);
            body(reader);
            reader.Finish();
        });
    }

    template <class Map>
    const typename Map::mapped_type::element_type* Resolve(const Map& map, const AssetReader& r, const std::string& fieldPath,
                                                           const std::string& name, const char* kind, const char* sub) {
        // Looks up a registered name. For "heavy" with no such card, the message reads: no card
        // named "heavy" (no file, then the path where it was expected). Building the name through
        // json adds the quotes and escapes special characters.
        auto it = map.find(name);
        // Callers must be ready for null here. It can occur only after List has recorded an error,
        // so the load is bound to fail.
        if (it == map.end() && unlisted_.contains(sub)) return nullptr;  // the folder was said to be missing
        if (it == map.end())
            r.FailAt(fieldPath, std::string("no ") + kind + " named " + json(name).dump() + " (no file " +
                                    (folder_ / sub / (name + ".json")).generic_string() + ")");
        // FailAt has thrown if the name was missing; without that, this would dereference the end
        // iterator.
        return it->second.get();
    }

    // Keeps the order and the repeats of the list: a card named twice gives the same pointer
    // twice. Unresolved names stay in as null, so index i still matches the file, and the third
    // name is reported as the key followed by [2].
    std::vector<const Card*> ResolveCards(AssetReader& r, std::string_view key) {
        std::vector<const Card*> out;
        std::vector<std::string> names = r.Names(key);
        for (std::size_t i = 0; i < names.size(); ++i)
            out.push_back(Resolve(assets_->cards, r, r.FieldPath(key) + "[" + std::to_string(i) + "]", names[i], "card", "cards"));
        return out;
    }

    // A refused card keeps its defaults, so nothing that names it reports its values again.
    static void ReadCard(AssetReader& r, Card& target) {
        Card card;
        // Copied because the final assignment replaces the whole target, including the name that
        // was set when the card was registered.
        card.name = target.name;
        card.unitType = r.Unit("unitType");
        // Relies on the order of the enum: the soldier types start at SOLDIER_BASIC, and values
        // below it are refused. A new soldier type must be placed after it.
        if (card.unitType < UnitType::SOLDIER_BASIC)
            r.Fail("unitType", std::string(UnitTypeName(card.unitType)) +
                                   " is not a soldier type; a card places SOLDIER_BASIC, SOLDIER_HEAVY, SOLDIER_BAZOOKA, "
                                   "SOLDIER_SNIPER or SOLDIER_TANK");
        // A field left out keeps the value of a newly made card.
        card.level = r.Int("level", card.level);
        card.spawnAmount = r.Int("spawnAmount", card.spawnAmount);
        card.maxHealth = r.Int("maxHealth", card.maxHealth);
        card.damage = r.Int("damage", card.damage);
        card.fireRate = r.Float("fireRate", card.fireRate);
        card.accuracy = r.Float("accuracy", card.accuracy);
        card.range = r.Float("range", card.range);
        card.speed = r.Float("speed", card.speed);
        // The bounds a saved card is held to as well.
        if (std::optional<CardLimits::Problem> problem = CardLimits::Check(Card::Data(card))) r.Fail(problem->field, problem->text);
        // Reached only when no check has thrown, so the target changes completely or not at all.
        target = card;
    }

    // Shared by both kinds of deck. A missing field means 100, and that default goes through the
    // same check as a given value.
    static void ReadBuildingHealth(AssetReader& r, std::int32_t& health) {
        health = r.Int("maxBuildingHealh", 100);
        if (std::optional<std::string> problem = CardLimits::CheckBuildingHealth(health)) r.Fail("maxBuildingHealh", *problem);
    }

    // Fills the registered deck directly, unlike ReadCard. A deck refused halfway stays partly
    // filled, but the recorded error keeps it from being handed out.
    void ReadDeck(AssetReader& r, Deck& deck) {
        deck.cards = ResolveCards(r, "cards");
        // The starting deck becomes the saved one, held to the same bounds.
        if (std::optional<std::string> problem = SaveLimits::CheckDeckSize(deck.cards.size())) r.Fail("cards", *problem);
        ReadBuildingHealth(r, deck.maxBuildingHealh);
        // Player units are always placed as TEAM_BLUE; any other tag would leave them without a registry.
        deck.teamTag = r.TeamTag("teamTag");
        if (deck.teamTag != Team::TEAM_BLUE)
            r.Fail("teamTag", "a deck is the player's and must be TEAM_BLUE, got " + std::string(TeamName(deck.teamTag)));
    }

    void ReadTimedDeck(AssetReader& r, TimedDeck& deck) {
        ReadBuildingHealth(r, deck.maxBuildingHealh);
        // Enemy soldiers are always placed as TEAM_RED; the deck's tag files them in the registry.
        deck.teamTag = r.TeamTag("teamTag");
        if (deck.teamTag != Team::TEAM_RED)
            r.Fail("teamTag", "a timed deck is the enemy's and must be TEAM_RED, got " + std::string(TeamName(deck.teamTag)));
        for (AssetReader& entry : r.Objects("timedCards")) {
            TimedDeck::TimedCards timed;
            timed.cards = ResolveCards(entry, "cards");
            // Released in one frame: the crowd must hold them all.
            std::int64_t soldiers = 0;
            // Summed in 64 bits, since several 32-bit amounts could overflow an int. Cards with
            // amounts 3 and 5 make 8 soldiers, a card listed twice counts twice, and a null card
            // counts as none.
            for (const Card* card : timed.cards) soldiers += card ? card->spawnAmount : 0;
            if (soldiers > CardLimits::kMaxWaveSoldiers)
                entry.Fail("cards", "releases " + std::to_string(soldiers) + " soldiers at once; at most " +
                                        std::to_string(CardLimits::kMaxWaveSoldiers) + " fit the battle");
            timed.timeStamp = entry.Float("timeStamp");
            AtLeast(entry, "timeStamp", timed.timeStamp, 0);
            timed.raid = entry.Bool("raid", false);
            // Each entry has a reader of its own, so it must be finished here; the Finish in Read
            // covers only the top-level object.
            entry.Finish();
            // Entries keep the order of the file; they are not sorted by timeStamp.
            deck.timedCards.push_back(std::move(timed));
        }
        if (deck.timedCards.empty()) r.Fail("timedCards", "a timed deck needs at least one entry");
    }

    void ReadConstants(AssetReader& r, Constants& c) {
        c.name = "constants";
        c.playerDefaultDeck = Resolve(assets_->decks, r, r.FieldPath("playerDefaultDeck"), r.String("playerDefaultDeck"), "deck", "decks");
        c.playerRewards = ResolveCards(r, "playerRewards");
        std::vector<std::string> levels = r.Names("enemyDecksPerLevel");
        for (std::size_t i = 0; i < levels.size(); ++i)
            c.enemyDecksPerLevel.push_back(Resolve(assets_->timedDecks, r, r.FieldPath("enemyDecksPerLevel") + "[" + std::to_string(i) + "]",
                                                   levels[i], "timed deck", "timed_decks"));
        if (c.enemyDecksPerLevel.empty()) r.Fail("enemyDecksPerLevel", "must name at least one timed deck");
        // Spare rewards are allowed, missing ones are not: 5 cards for 4 decks pass, 3 cards for 4
        // decks fail.
        if (c.playerRewards.size() < c.enemyDecksPerLevel.size())
            r.Fail("playerRewards", std::to_string(c.playerRewards.size()) + " reward cards for " +
                                        std::to_string(c.enemyDecksPerLevel.size()) +
                                        " timed decks in enemyDecksPerLevel; each level needs one");

        c.spawnAtOnce = r.Bool("spawnAtOnce", false);
        c.deathDelay = r.Float("deathDelay", 2.0f);
        AtLeast(r, "deathDelay", c.deathDelay, 0);
        c.BulletTravelSpeed = r.Float("BulletTravelSpeed", 100.0f);
        Above(r, "BulletTravelSpeed", c.BulletTravelSpeed, 0);
        c.BulletTravelEase = r.Ease("BulletTravelEase", engine::Ease::Linear);
        c.BulletFurtherTravelDistance = r.Float("BulletFurtherTravelDistance", 10.0f);
        c.ValidHitDistance = r.Float("ValidHitDistance", 0.25f);
        AtLeast(r, "ValidHitDistance", c.ValidHitDistance, 0);
        c.normalColor = r.Color("normalColor");
        c.hitColor = r.Color("hitColor");
        c.hitHighlightDuration = r.Float("hitHighlightDuration", 0.25f);
        AtLeast(r, "hitHighlightDuration", c.hitHighlightDuration, 0);
        c.readableDamageSplit = r.Bool("readableDamageSplit", false);
        c.damageNumberCeiling = r.Float("damageNumberCeiling", 1);
        AtLeast(r, "damageNumberCeiling", c.damageNumberCeiling, 0);
        c.hitEase = r.Ease("hitEase", engine::Ease::Linear);
        c.maxRandomShootDelay = r.Float("maxRandomShootDelay", 0.2f);
        AtLeast(r, "maxRandomShootDelay", c.maxRandomShootDelay, 0);
        c.holdBaseTarget = r.Bool("holdBaseTarget", false);

        ReadTeams(r, c);
        ReadUnitVisuals(r, c);
        ReadSplash(r, c);
    }

    static void ReadSplash(AssetReader& r, Constants& c) {
        // The list is optional; left out, c.splash stays empty.
        if (!r.Has("splash")) return;
        std::vector<AssetReader> entries = r.Objects("splash");
        for (AssetReader& e : entries) {
            Constants::SplashData splash;
            splash.unitType = e.Unit("unitType");
            // Compares with the entries already accepted, so it has to run before the push_back
            // below; otherwise the entry would match itself.
            e.RefuseRepeatedKey("unitType", UnitTypeName(splash.unitType), "splash", c.splash,
                                [&](const auto& earlier) { return earlier.unitType == splash.unitType; });
            splash.radius = e.Float("radius");
            AtLeast(e, "radius", splash.radius, 0);
            splash.share = e.Float("share", 1.0f);
            AtLeast(e, "share", splash.share, 0);
            // Together with the check above, this holds share within 0 to 1, both ends included;
            // left out, it is 1, the whole hit.
            if (splash.share > 1) e.Fail("share", "must be at most 1 (the whole hit), got " + Number(splash.share));
            e.Finish();
            c.splash.push_back(splash);
        }
    }

    void ReadCampaign(AssetReader& r, Campaign& c) {
        c.showRealLevel = r.Bool("showRealLevel", false);
        if (r.Has("tierLadders")) {
            std::vector<AssetReader> ladders = r.Objects("tierLadders");
            for (AssetReader& ladder : ladders) {
                // Entries can be null when the cards folder could not be listed, hence the test on
                // cards[i] before it is compared and its name used.
                std::vector<const Card*> cards = ResolveCards(ladder, "cards");
                if (cards.empty()) ladder.Fail("cards", "a ladder needs at least one card");
                // A card on two ladders would have two cards above it.
                for (std::size_t i = 0; i < cards.size(); ++i)
                    for (const std::vector<const Card*>& earlier : c.tierLadders)
                        if (cards[i] && std::find(earlier.begin(), earlier.end(), cards[i]) != earlier.end())
                            ladder.FailAt(ladder.FieldPath("cards") + "[" + std::to_string(i) + "]",
                                          "card " + json(cards[i]->name).dump() + " is on an earlier ladder already");
                ladder.Finish();
                // Added only after the comparison, so the ladder is checked against earlier ones
                // and not itself. With ladders [A, B] and [C, B], the second fails at cards[1].
                c.tierLadders.push_back(std::move(cards));
            }
        }
        c.cycleFactor = r.Float("cycleFactor", 1.0f);
        Above(r, "cycleFactor", c.cycleFactor, 0);
        c.bossEvery = r.Int("bossEvery", 0);
        AtLeast(r, "bossEvery", c.bossEvery, 0);
        c.bossUnitFactor = r.Float("bossUnitFactor", 1.0f);
        Above(r, "bossUnitFactor", c.bossUnitFactor, 0);
        c.bossBaseFactor = r.Float("bossBaseFactor", 1.0f);
        Above(r, "bossBaseFactor", c.bossBaseFactor, 0);
        c.twoStars = r.Float("twoStars", 0.34f);
        AtLeast(r, "twoStars", c.twoStars, 0);
        c.threeStars = r.Float("threeStars", 0.67f);
        // The lower bound is twoStars, which keeps the two thresholds in order; equal values pass.
        // With twoStars at 0.8 and threeStars left out, the default 0.67 is refused with "must be
        // at least 0.8, got 0.67".
        AtLeast(r, "threeStars", c.threeStars, c.twoStars);
        // This caps twoStars too, as threeStars may not be below it: with twoStars at 1.2 no value
        // of threeStars passes both checks.
        if (c.threeStars > 1) r.Fail("threeStars", "must be at most 1 (the whole base), got " + Number(c.threeStars));
    }

    static void ReadTeams(AssetReader& r, Constants& c) {
        std::vector<AssetReader> entries = r.Objects("teams");
        for (AssetReader& e : entries) {
            Constants::TeamTagData team;
            team.teamTag = e.TeamTag("teamTag");
            // One entry per team, tested against those accepted so far. Teams beyond the two
            // required below are accepted.
            e.RefuseRepeatedKey("teamTag", TeamName(team.teamTag), "teams", c.teams,
                                [&](const auto& earlier) { return earlier.teamTag == team.teamTag; });
            team.teamColor = e.Color("teamColor");
            team.shadowColor = e.Color("shadowColor");
            team.skinTexture = e.String("skinTexture");
            if (team.skinTexture.empty()) e.Fail("skinTexture", "must name a texture");
            e.Finish();
            c.teams.push_back(std::move(team));
        }
        // The player's building and units are blue, the enemy's red: both are looked up in every battle.
        for (Team needed : {Team::TEAM_BLUE, Team::TEAM_RED})
            if (std::none_of(c.teams.begin(), c.teams.end(), [&](const auto& t) { return t.teamTag == needed; }))
                r.Fail("teams", "no entry for " + std::string(TeamName(needed)));
    }

    static void ReadUnitVisuals(AssetReader& r, Constants& c) {
        std::vector<AssetReader> entries = r.Objects("unitVisualData");
        for (AssetReader& e : entries) {
            Constants::UnitVisualData visual;
            visual.unitType = e.Unit("unitType");
            e.RefuseRepeatedKey("unitType", UnitTypeName(visual.unitType), "unitVisualData", c.unitVisualData,
                                [&](const auto& earlier) { return earlier.unitType == visual.unitType; });
            // May be empty, unlike unitIcon, which has to name a sprite.
            visual.unitInfo = e.String("unitInfo");
            visual.unitIcon = e.String("unitIcon");
            if (visual.unitIcon.empty()) e.Fail("unitIcon", "must name a sprite");
            e.Finish();
            c.unitVisualData.push_back(std::move(visual));
        }
    }

    // Optional: without it every card grows as it always has.
    void ReadGrowth() {
        AssetFile growth{"upgrades", (folder_ / "upgrades.json").generic_string(), {}, false};
        std::error_code ec;
        if (!fs::exists(growth.path, ec)) return;
        Guard(growth, [&] { growth.document = AssetLoader::ParseFile(growth.path); });
        // Skipped if parsing has just failed, because Guard then marked the file broken. Without
        // the file, growth stays as constructed.
        Read(growth, [&](AssetReader& r) { assets_->constants.growth = CardGrowth::Read(r); });
    }

    // A hand card shows its type's icon and info, so every card's type needs an entry.
    void CheckVisuals(const std::vector<AssetFile>& cards, const std::string& constantsPath) {
        const auto& visuals = assets_->constants.unitVisualData;
        for (const AssetFile& f : cards) {
            // A refused card still holds the default unitType, so checking it could complain about
            // a type its file never named.
            if (f.broken) continue;
            UnitType type = assets_->cards.at(f.name)->unitType;
            if (std::none_of(visuals.begin(), visuals.end(), [&](const auto& v) { return v.unitType == type; }))
                errors_.push_back(f.path + ": field \"unitType\": " + std::string(UnitTypeName(type)) +
                                  " has no unitVisualData entry in " + constantsPath);
        }
    }

    fs::path folder_;
    // Null once Run has returned the assets.
    std::unique_ptr<GameAssets> assets_;
    // In the order found; a single line here makes Run throw.
    std::vector<std::string> errors_;
    // Holds views, not copies, so List must be given strings that outlive the load, as the
    // literals in Run do.
    std::set<std::string_view> unlisted_;  // asset folders that could not be listed
};

}  // namespace

nlohmann::json AssetLoader::ParseFile(const std::string& path) {
    // Binary mode leaves line endings untranslated, so both parsing passes see the bytes as they
    // are on disk.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(path + ": cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) throw AssetError(path + ": cannot be read");
    const std::string bytes = text.str();

    json document;
    try {
        // An empty file gives an empty string, which is refused here as malformed JSON.
        document = json::parse(bytes);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        if (auto end = what.find("] "); what.starts_with("[json.exception") && end != std::string::npos) what.erase(0, end + 2);
        throw AssetError(path + ": malformed JSON: " + what);
    }
    DuplicateKeyFinder finder;
    // The result is ignored because stopping at a repeat also returns false; finder.duplicate
    // carries the answer.
    json::sax_parse(bytes, &finder);
    if (!finder.duplicate.empty()) throw AssetError(path + ": field \"" + finder.duplicate + "\": given twice in one object");
    // The readers look fields up by key, so a top-level array or plain value is refused here,
    // before a reader is made for it.
    if (!document.is_object()) throw AssetError(path + ": expected a JSON object at the top, got " + DescribeJson(document));
    return document;
}

// Each call uses a fresh Loading, so nothing carries over from one load to the next, and problems
// from a failed load do not show up in a later one.
std::unique_ptr<GameAssets> AssetLoader::Load(const fs::path& folder) { return Loading(folder).Run(); }
