/*
 * Drives the upgrade screen by taps in the running battle scene and checks what reaches the saved
 * deck, the coins, the clock and the screen's texts; one test calls Upgrader directly for the
 * bounds of a card's stats. Tests start a battle, change the saved cards or coins, then open the
 * screen and tap its controls by name. Coins written straight into the save need coins().Refresh()
 * before the coin display can be relied on. Opening through the toggle sets the time scale to 0,
 * so the screen has to animate and answer taps while game time stands still. The hand in play is
 * separate from the saved deck and takes over purchases when a level starts.
 */
#include <limits>
#include <ostream>

#include "../save/SaveFixture.h"
#include "ScreensFixture.h"
#include "data/CardLimits.h"
#include "data/Upgrader.h"

using UpgradeScreens = ScreensFixture;

namespace {

// One row of the purchase test: the card's level and the coins held before the tap, and whether
// the sale should go through.
struct Purchase {
    const char* name;
    int level;
    int coins;
    bool bought;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name in
// place of the struct's bytes.
void PrintTo(const Purchase& c, std::ostream* os) { *os << c.name; }

class Upgrades : public ScreensFixture, public testing::WithParamInterface<Purchase> {};

}  // namespace

TEST_P(Upgrades, BuyOnlyWhatTheCoinsPayFor) {
    const Purchase& c = GetParam();
    Start();
    Card::Data& card = *SavedCards()[0];
    card.level = c.level;
    // `card` refers to the saved card and so follows the purchase; this copy keeps the old values
    // to compare with.
    const Card::Data before = card;
    save().coinCount = c.coins;
    coins().Refresh();
    OpenUpgrades();
    // A level costs 5 coins times the current level: at level 3 the price is 15, so 15 coins buy
    // it and 14 don't.
    const int price = c.level * 5;
    ASSERT_EQ(upgrade().upgradeText->text(), Price(price));

    engine::Transform& counter = coins().GetMeta("coin").transform();
    Tap(Control(upgrade(), "Upgrade Button"));
    bool shook = false;
    // The shake is a passing movement, so the position is sampled on every frame, starting before
    // the first one; a single look at the end could miss it.
    for (int i = 0; i < kAnimationFrames; ++i, Frame()) shook |= counter.localPosition().x != 0;

    if (c.bought) {
        EXPECT_EQ(save().coinCount, c.coins - price);
        EXPECT_EQ(card.level, c.level + 1);
        EXPECT_EQ(card.spawnAmount, before.spawnAmount + 1);
        EXPECT_EQ(card.maxHealth, before.maxHealth + 5);
        EXPECT_EQ(card.damage, before.damage + 1);
        // The fractional stats are compared with a small tolerance for rounding, the whole-number
        // ones exactly. Accuracy and unit type must stay as they were.
        EXPECT_FLOAT_EQ(card.fireRate, before.fireRate + 0.025f);
        EXPECT_FLOAT_EQ(card.range, before.range + 0.25f);
        EXPECT_FLOAT_EQ(card.speed, before.speed + 0.25f);
        EXPECT_EQ(card.accuracy, before.accuracy);
        EXPECT_EQ(card.unitType, before.unitType);
        EXPECT_EQ(upgrade().browser->cardLevelText->text(), "LEVEL " + std::to_string(c.level + 1));
        EXPECT_EQ(upgrade().browser->optionCard->amountText->text(), "x" + std::to_string(before.spawnAmount + 1));
        EXPECT_EQ(upgrade().upgradeText->text(), Price((c.level + 1) * 5));
        EXPECT_FALSE(shook);
        EXPECT_EQ(engine::Prefs::GetString("SaveData"), save().ToJson()) << "a purchase is stored at once";
    } else {
        EXPECT_EQ(save().coinCount, c.coins);
        EXPECT_EQ(card, before);
        EXPECT_EQ(upgrade().browser->cardLevelText->text(), "LEVEL " + std::to_string(c.level));
        EXPECT_EQ(upgrade().upgradeText->text(), Price(price));
        EXPECT_TRUE(shook) << "a refused payment shakes the coin display, even while the game is paused";
        // A refusal writes nothing at all, not even an unchanged save.
        EXPECT_FALSE(engine::Prefs::HasKey("SaveData"));
    }
    EXPECT_EQ(coins().GetMeta("coin").text->text(), std::to_string(save().coinCount) + " <sprite name=\"coin\">");
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. WithChange pays 5 of its 12 coins and keeps 7.
INSTANTIATE_TEST_SUITE_P(Coins, Upgrades,
                         testing::Values(Purchase{"ExactlyEnough", 3, 15, true}, Purchase{"OneShort", 3, 14, false},
                                         Purchase{"WithChange", 1, 12, true}, Purchase{"NoCoins", 1, 0, false}),
                         [](const testing::TestParamInfo<Purchase>& info) { return info.param.name; });

TEST_F(UpgradeScreens, ArrowsWrapAroundTheDeck) {
    Start();
    // With two cards, Next and Previous would both lead to the other card; a third tells the
    // directions apart. The levels 1, 2 and 4 identify the cards.
    SavedCards().push_back(std::make_unique<Card::Data>(assets.GetCard("sniper")));
    SavedCards()[1]->level = 2;
    SavedCards()[2]->level = 4;
    OpenUpgrades();

    const struct {
        const char* arrow;
        const char* index;
        const char* info;
        const char* level;
    } steps[] = {
        {"Previous", "3/3", "SNIPER", "LEVEL 4"},   // from the first to the last
        {"Next", "1/3", "RIFLEMAN", "LEVEL 1"},     // from the last to the first
        {"Next", "2/3", "HEAVY", "LEVEL 2"},
        {"Previous", "1/3", "RIFLEMAN", "LEVEL 1"},  // from the second to the first
    };
    ASSERT_EQ(upgrade().browser->cardIndexText->text(), "1/3");
    for (const auto& s : steps) {
        Tap(Control(upgrade(), s.arrow));
        EXPECT_EQ(upgrade().browser->cardIndexText->text(), s.index) << s.arrow;
        EXPECT_EQ(upgrade().browser->optionCard->infoText->text(), s.info) << s.index;
        EXPECT_EQ(upgrade().browser->cardLevelText->text(), s.level) << s.index;
    }
    // The shown card is the one bought.
    save().coinCount = 100;
    Tap(Control(upgrade(), "Next"));
    Tap(Control(upgrade(), "Upgrade Button"));
    // The second card at level 2 costs 2 * 5 = 10 coins, which takes 100 to 90. The first card
    // staying at level 1 shows that the sale followed the browser's index.
    EXPECT_EQ(SavedCards()[1]->level, 3);
    EXPECT_EQ(SavedCards()[0]->level, 1);
    EXPECT_EQ(save().coinCount, 90);
}

TEST_F(UpgradeScreens, TheToggleOpensOnTheFirstCardPausedAndClosesResumed) {
    Start();
    OpenUpgrades();
    EXPECT_TRUE(upgrade().Opened());
    EXPECT_EQ(scene->time.timeScale, 0.0f);
    EXPECT_EQ(upgrade().browser->cardIndexText->text(), "1/2");
    // The browser points at the saved deck itself and not at a copy.
    EXPECT_EQ(upgrade().browser->deckData, save()._PlayerDeck.get());
    // Scaled game time must not move during the frames of the next tap, although the screen reacts
    // to it.
    const float pausedAt = scene->time.time;
    Tap(Control(upgrade(), "Next"));
    EXPECT_EQ(upgrade().browser->cardIndexText->text(), "2/2");
    EXPECT_EQ(scene->time.time, pausedAt);

    Tap(Toggle());
    EXPECT_EQ(scene->time.timeScale, 1.0f);
    EXPECT_TRUE(upgrade().Opened()) << "open until the backdrop has faded out";
    Frame(kAnimationFrames);
    EXPECT_FALSE(upgrade().Opened());
    EXPECT_GT(scene->time.time, pausedAt);

    // Opening again starts over at the first card; the close button closes and resumes too.
    OpenUpgrades();
    EXPECT_EQ(upgrade().browser->cardIndexText->text(), "1/2");
    EXPECT_EQ(scene->time.timeScale, 0.0f);
    Tap(Control(upgrade(), "Close Button"));
    EXPECT_EQ(scene->time.timeScale, 1.0f);
    Frame(kAnimationFrames);
    EXPECT_FALSE(upgrade().Opened());
}

TEST_F(UpgradeScreens, ClosingByTheScreenItselfLeavesTheClockAlone) {
    Start();
    OpenUpgrades();
    int closed = 0;
    // Assigning OnClose replaces whatever handler was there, so the close runs the screen's own
    // code and this count. The scale staying at 0 shows that Input_OnClose doesn't resume the
    // clock by itself.
    upgrade().OnClose = [&] { ++closed; };
    upgrade().Input_OnClose();
    Frame(kAnimationFrames);
    EXPECT_FALSE(upgrade().Opened());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(scene->time.timeScale, 0.0f);
    // The hidden close button takes no taps.
    Tap(Control(upgrade(), "Close Button"));
    EXPECT_EQ(scene->time.timeScale, 0.0f);
}

TEST_F(UpgradeScreens, AnUpgradeDuringALevelReachesOnlyTheNextHand) {
    Start();
    const int amount = SavedCards()[0]->spawnAmount;
    // Five coins are exactly the price at level 1, so one upgrade goes through.
    save().coinCount = 5;
    OpenUpgrades();
    Tap(Control(upgrade(), "Upgrade Button"));
    Tap(Toggle());
    ASSERT_EQ(SavedCards()[0]->spawnAmount, amount + 1);
    // The hand was dealt when the level started, so its card keeps the old amount while the saved
    // one has already grown.
    EXPECT_EQ((*actions().handDeck()->_Cards)[0]->spawnAmount, amount);

    units().OnPlayerBuildingKilled();  // the same level again, from the saved deck
    EXPECT_EQ((*actions().handDeck()->_Cards)[0]->spawnAmount, amount + 1);
    EXPECT_EQ((*actions().handDeck()->_Cards)[0]->level, 2);
}

TEST_F(UpgradeScreens, AnEmptyDeckShowsNoCardAndSellsNothing) {
    Start();
    // The deck is emptied after the level has started, so the battle has its hand and the screen
    // alone meets an empty deck.
    SavedCards().clear();
    save().coinCount = 50;
    OpenUpgrades();
    EXPECT_EQ(upgrade().browser->cardIndexText->text(), "0/0");
    EXPECT_FALSE(upgrade().browser->optionCard->gameObject().activeSelf());
    Tap(Control(upgrade(), "Next"));
    Tap(Control(upgrade(), "Upgrade Button"));
    EXPECT_EQ(upgrade().browser->cardIndexText->text(), "0/0");
    // Fifty coins would pay for a level 1 card many times over, so it is the missing card that
    // stops the sale.
    EXPECT_EQ(save().coinCount, 50);
}

TEST_F(UpgradeScreens, ACardAtItsCapShowsMaxAndSellsNothing) {
    Start();
    Card::Data& card = *SavedCards()[0];
    card.level = CardLimits::kMaxLevel;
    const Card::Data before = card;
    // The largest count the type can hold rules out a lack of coins as the reason for the refusal.
    save().coinCount = std::numeric_limits<std::int32_t>::max();
    coins().Refresh();
    OpenUpgrades();
    EXPECT_EQ(upgrade().upgradeText->text(), "MAX");
    Tap(Control(upgrade(), "Upgrade Button"));
    Frame(kAnimationFrames);
    EXPECT_EQ(save().coinCount, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(card, before);
}

// Raises cards that stand one level below the cap. In the first case the growth steps past the
// bounds by a little: health at kMaxHealth - 2 plus 5 would be 3 too high. In the second a plain
// addition would overflow the integers, and stats already above their bounds must come down to
// them.
TEST(Upgrader, StatsStopAtTheirBoundsAndNeverWrap) {
    const struct {
        const char* name;
        Card::Data card;
    } cases[] = {
        {"one below the cap", MakeCard(UnitType::SOLDIER_BASIC, CardLimits::kMaxLevel - 1, CardLimits::kMaxSpawnAmount,
                                       CardLimits::kMaxHealth - 2, CardLimits::kMaxDamage, CardLimits::kMaxFireRate - 0.01f, 1,
                                       CardLimits::kMaxRange, CardLimits::kMaxSpeed - 0.1f)},
        {"every stat at the integer limit",
         MakeCard(UnitType::SOLDIER_BASIC, CardLimits::kMaxLevel - 1, std::numeric_limits<std::int32_t>::max(),
                  std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(), 1e30f, 1, 1e30f, 1e30f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card::Data card = c.card;
        // The price follows the level before the raise, and a default CardGrowth charges 5 coins
        // per level.
        EXPECT_EQ(Upgrader::Price(card, CardGrowth{}), (CardLimits::kMaxLevel - 1) * 5);
        Upgrader::Raise(card, CardGrowth{});
        EXPECT_EQ(card.level, CardLimits::kMaxLevel);
        EXPECT_TRUE(Upgrader::AtCap(card));
        EXPECT_EQ(card.spawnAmount, CardLimits::kMaxSpawnAmount);
        EXPECT_EQ(card.maxHealth, CardLimits::kMaxHealth);
        EXPECT_EQ(card.damage, CardLimits::kMaxDamage);
        // The float stats are compared exactly too, because a clamped value is the bound itself
        // and not merely close to it.
        EXPECT_EQ(card.fireRate, CardLimits::kMaxFireRate);
        EXPECT_EQ(card.range, CardLimits::kMaxRange);
        EXPECT_EQ(card.speed, CardLimits::kMaxSpeed);
        const Card::Data capped = card;
        Upgrader::Raise(card, CardGrowth{});
        EXPECT_EQ(card, capped) << "a card at its cap takes no further upgrade";
    }
    // A level beyond the cap is priced as the cap: the integer maximum times 5 wouldn't fit the
    // type, so the result is kMaxLevel * 5.
    Card::Data hostile = MakeCard(UnitType::SOLDIER_BASIC, std::numeric_limits<std::int32_t>::max(), 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(Upgrader::Price(hostile, CardGrowth{}), CardLimits::kMaxLevel * 5) << "a price never overflows";
}

TEST_F(UpgradeScreens, StatsShowWhatTheNextLevelAdds) {
    Start();
    Card::Data& card = *SavedCards()[0];
    card.spawnAmount = 3;
    card.maxHealth = 100;
    card.damage = 10;
    card.fireRate = 1;
    card.accuracy = 0.8f;
    card.range = 4;
    card.speed = 2;
    save().coinCount = 5;
    coins().Refresh();
    OpenUpgrades();
    EXPECT_EQ(upgrade().browser->statNamesText->text(), "SOLDIERS\nHEALTH\nDAMAGE\nFIRE RATE\nRANGE\nSPEED\nACCURACY");
    EXPECT_EQ(upgrade().browser->statValuesText->text(), "3\n100\n10\n1/s\n4\n2\n80%");
    // The rows line up with the names above. Accuracy doesn't grow, so its row is empty and the
    // text ends in a line break.
    EXPECT_EQ(upgrade().browser->statChangesText->text(), "+1\n+5\n+1\n+0.025\n+0.25\n+0.25\n");
    Tap(Control(upgrade(), "Upgrade Button"));
    // The values refresh without reopening the screen, and match the old ones plus the changes
    // shown: 100 + 5 = 105 health, 4 + 0.25 = 4.25 range.
    EXPECT_EQ(upgrade().browser->statValuesText->text(), "4\n105\n11\n1.025/s\n4.25\n2.25\n80%");
}

// The button says whether the coins cover the shown card's price, before any tap.
TEST_F(UpgradeScreens, TheButtonLooksUnavailableWhileTheCoinsFallShort) {
    Start();
    SavedCards()[1]->level = 2;  // 10 coins
    // Five coins cover the first card at level 1 but not the second at level 2, so browsing alone
    // has to change the button's look.
    save().coinCount = 5;
    coins().Refresh();
    OpenUpgrades();
    const engine::Image& button = *upgrade().upgradeButtonImage;
    EXPECT_TRUE(button.color() == UpgradeScreen::kAffordable);
    Tap(Control(upgrade(), "Next"));
    EXPECT_TRUE(button.color() == UpgradeScreen::kUnaffordable);
    EXPECT_LT(upgrade().upgradeText->color().a, 1);
    Tap(Control(upgrade(), "Previous"));
    Tap(Control(upgrade(), "Upgrade Button"));  // the last 5 coins
    // The card now costs 10 and no coins are left, so a purchase must also update the colour.
    EXPECT_TRUE(button.color() == UpgradeScreen::kUnaffordable);
}

TEST_F(UpgradeScreens, DuringALevelTheScreenSaysUpgradesWaitForTheNextBattle) {
    Start();
    OpenUpgrades();
    EXPECT_EQ(upgrade().nextBattleText->text(), UpgradeScreen::kNextBattleNote);
    Tap(Toggle());
    // The flag is cleared while the screen closes; the frames that follow let the fade finish, so
    // the next tap opens the screen afresh and the note is chosen again.
    level().PLAYING_LEVEL = false;
    Frame(kAnimationFrames);
    OpenUpgrades();
    EXPECT_EQ(upgrade().nextBattleText->text(), "");
}
