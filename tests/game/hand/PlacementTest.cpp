/*
 * Drives card drops and ground taps through the hand and checks the soldiers that come out on the
 * field. A test builds a battle, turns ground points into screen points, sends pointer input
 * through the fixture, and then compares the blue team, the recorded poses in placed, and the
 * flag, halo and ray held by actions(). The Placement tests run once with the mouse and once with
 * touch. The PlacementRules tests run once and also call the placement directly, without a card.
 * Tests that change assets.constants do so before BuildBattle.
 */
#include <cmath>
#include <string>

#include "PlacementFixture.h"
#include "core/Helper.h"
#include "hand/EnvironmentRaycast.h"
#include "units/Coin.h"
#include "units/PoolManager.h"
#include "units/Soldier.h"

namespace placement_test {
namespace {

// On the player's half, where z is negative; the enemy half used further down has z 5.
const engine::Vec3 kFieldPoint{1.5f, 0, -4};

class Placement : public PlacementFixture, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter is true for touch. Setting it in the constructor makes it hold before a test
    // body sends input.
    Placement() { touch = GetParam(); }
};

TEST_P(Placement, ThreeDropsOfACardOfThreePlaceOneSoldierEachUntilTheCardLeaves) {
    BuildBattle(3);
    OptionCard* card = Card(0);
    const engine::Vec2 field = ScreenOfGround(kFieldPoint);
    // The expected ground point is read back from the screen point, so expectation and drop go
    // through the same pixel instead of relying on an exact round trip from kFieldPoint.
    const engine::Vec3 ground = GroundUnder(field);
    for (int drop = 1; drop <= 3; ++drop) {
        DragCardTo(*card, field);
        Release(field);
        // Both counts are asserted, not just expected, because the back() calls below need a
        // non-empty list.
        ASSERT_EQ(Blue().size(), static_cast<std::size_t>(drop));
        ASSERT_EQ(placed.size(), static_cast<std::size_t>(drop));
        Unit* soldier = Blue().back();
        EXPECT_EQ(soldier->unitType, UnitType::SOLDIER_BASIC);
        // A single soldier stands exactly on the flag, a little above the ground, facing the middle.
        const Pose& pose = placed.back();
        EXPECT_NEAR(pose.position.x, ground.x, 1e-4f);
        EXPECT_NEAR(pose.position.y, ground.y + ActionManager::kSoldierHeight, 1e-4f);
        EXPECT_NEAR(pose.position.z, ground.z, 1e-4f);
        EXPECT_NEAR(glm::distance(pose.forward, Internal::Core::Helper::GetForwardIgnoreY(ground, engine::Vec3(0))), 0, 1e-3f);
        EXPECT_TRUE(soldier->Enabled());
        // Each drop spends one use: the text reads x2 after the first drop, x1 after the second
        // and x0 after the third.
        EXPECT_EQ(card->amountText->text(), "x" + std::to_string(3 - drop));
        EXPECT_FALSE(actions().flag);
        Wait(0.3f);
    }
    // The spent card is no longer in the hand's list, and of the two cards dealt only the other
    // one is left.
    EXPECT_TRUE(std::find(hand().Cards().begin(), hand().Cards().end(), card) == hand().Cards().end());
    EXPECT_EQ(hand().Cards().size(), 1u);
    EXPECT_EQ((*save()._PlayerDeck->_Cards)[0]->spawnAmount, 3);  // the hand spent its clone
    Wait(0.3f);
    // The card is still read after it left the list, so this test relies on a spent card being
    // deactivated rather than destroyed.
    EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_P(Placement, ClosingTheBattleWithACardHeldOverTheFieldIsSafe) {
    // The scene's teardown disables the event system, which sends the held card its pointer-up;
    // the drop then reaches the placement, the ground ray and the halo's pool, all torn down in
    // the same pass. The sanitizer build shows any of them reached after it was freed.
    BuildBattle(3);
    DragCardTo(*Card(0), ScreenOfGround(kFieldPoint));
    ASSERT_TRUE(actions().flag);
    ASSERT_TRUE(actions().haloUnit);
    Step(3);
    // Weak handles turn empty when their object is destroyed, so they can still be asked after the
    // scene is gone; raw pointers could not.
    engine::Weak<Unit> halo = actions().haloUnit;
    engine::Weak<engine::GameObject> flag = actions().flag;
    engine::Log::SetSink(nullptr);  // the fixture's sink reads the scene
    scene.reset();
    EXPECT_FALSE(halo);
    EXPECT_FALSE(flag);
}

TEST_P(Placement, WithSpawnAtOnceOneDropPlacesEverySoldierScatteredAroundThePoint) {
    assets.constants.spawnAtOnce = true;
    BuildBattle(3);
    OptionCard* card = Card(0);
    const engine::Vec2 field = ScreenOfGround(kFieldPoint);
    const engine::Vec3 ground = GroundUnder(field);
    DragCardTo(*card, field);
    Release(field);
    ASSERT_EQ(Blue().size(), 3u);
    ASSERT_EQ(placed.size(), 3u);
    for (const Pose& pose : placed) {
        const engine::Vec3 p = pose.position;
        // The limit holds for x and z separately, so the soldiers fall in a square around the
        // point. A corner of it is about 1.41 times kScatter away, which a check on the plain
        // distance would reject.
        EXPECT_LE(std::abs(p.x - ground.x), ActionManager::kScatter);
        EXPECT_LE(std::abs(p.z - ground.z), ActionManager::kScatter);
        EXPECT_NEAR(p.y, ground.y + ActionManager::kSoldierHeight, 1e-4f);
    }
    // A differing x shows that the soldiers do not share one offset, which would stack them on a
    // single spot.
    EXPECT_NE(placed[0].position.x, placed[1].position.x);
    // One drop used up all three uses, so the card has left the hand and the other one remains.
    EXPECT_EQ(hand().Cards().size(), 1u);
    EXPECT_TRUE(!hand().CardSelected() && !hand().DraggingCard);
}

TEST_P(Placement, DroppingOverTheCardAreaPlacesNothingAndTheCardComesBack) {
    BuildBattle(3);
    OptionCard* card = Card(0);
    engine::Vec2 from = ScreenOfCard(*card);
    // The offset is large enough to be a real drag, while the release point still lies within the
    // card area.
    engine::Vec2 stillInside = from + engine::Vec2(120, 60);
    DragCardTo(*card, stillInside);
    Release(stillInside);
    EXPECT_TRUE(Blue().empty());
    // A cancelled drop costs nothing, so all three uses are still there.
    EXPECT_EQ(card->amountText->text(), "x3");
    Wait(0.3f);
    EXPECT_FALSE(hand().CardSelected());
    EXPECT_FALSE(hand().DraggingCard);
}

TEST_P(Placement, DraggingOverTheFieldShowsAHaloThatNothingTargets) {
    BuildBattle(3);
    OptionCard* card = Card(1);  // heavy
    const engine::Vec2 field = ScreenOfGround(kFieldPoint);
    DragCardTo(*card, field);
    ASSERT_TRUE(actions().flag);
    // The raw pointer is kept on purpose. Once the halo returns to its pool the weak handle is
    // empty, but the pooled object still exists and can be asked whether it is active.
    Unit* halo = actions().haloUnit.get();
    ASSERT_NE(halo, nullptr);
    EXPECT_EQ(halo->unitType, UnitType::SOLDIER_HEAVY);
    // The halo is a real Unit of the card's type. Being disabled and missing from the team list is
    // what sets it apart from a placed soldier.
    EXPECT_FALSE(halo->Enabled());
    EXPECT_TRUE(Blue().empty());
    EXPECT_FLOAT_EQ(actions().flag->transform().localScale().x, ActionManager::kFlagScale);
    EXPECT_TRUE(actions().flag->hideInHierarchy);

    // Halo and flag follow the pointer, the halo where the soldier will stand.
    const engine::Vec2 further = ScreenOfGround(kFieldPoint + engine::Vec3(-3, 0, 2));
    MoveHeld(field, further, 4);
    engine::Vec3 flagAt = actions().flag->transform().position();
    EXPECT_NEAR(glm::distance(flagAt, GroundUnder(further)), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(halo->transform().position(), actions().StandingPoint(flagAt)), 0, 1e-4f);

    // Back over the cards: no flag, the halo back in its pool, nothing placed on release.
    engine::Vec2 home = ScreenOfCard(*Card(0));
    MoveHeld(further, home, 6);
    EXPECT_FALSE(actions().flag);
    EXPECT_FALSE(actions().haloUnit);
    EXPECT_FALSE(halo->gameObject().activeSelf());
    Release(home);
    EXPECT_TRUE(Blue().empty());
}

TEST_P(Placement, ThePreviewStandsWhereTheDroppedSoldierStands) {
    BuildBattle(3);
    const engine::Vec2 field = ScreenOfGround(kFieldPoint);
    DragCardTo(*Card(0), field);
    ASSERT_TRUE(actions().haloUnit);
    // Position and facing are copied while the card is held, because the halo only stands there
    // until the release.
    const engine::Vec3 preview = actions().haloUnit->transform().position();
    const engine::Vec3 facing = actions().haloUnit->transform().forward();
    Release(field);
    ASSERT_EQ(Blue().size(), 1u);
    // One frame on: its agent has put it on the walkable mesh, and it has barely begun to walk.
    const engine::Transform& soldier = Blue().back()->transform();
    EXPECT_NEAR(soldier.position().y, preview.y, 1e-3f);
    // Height is checked tightly above, but the ground distance gets a tolerance of 0.1 for the
    // first bit of walking.
    EXPECT_LT(glm::distance(engine::Vec2(soldier.position().x, soldier.position().z), engine::Vec2(preview.x, preview.z)), 0.1f);
    // The facing is taken from the pose recorded at placement, since the soldier's own transform
    // may already have turned as it starts to walk.
    EXPECT_NEAR(glm::distance(placed.back().forward, facing), 0, 1e-3f);
}

// The card comes home whenever the release is not over the player's half of the field.
TEST_P(Placement, ADropOverTheHudOutsideTheWindowOrOnTheEnemyHalfPlacesNothing) {
    BuildBattle(3);
    OptionCard* card = Card(0);
    const engine::Vec2 coinCounter = engine::Vec2(960, 1775);
    const engine::Vec2 upgradeToggle = engine::Vec2(145, 1775);
    // Only x leaves the window. The height is that of a valid field point, so the window's edge
    // alone has to refuse this drop.
    const engine::Vec2 outside = engine::Vec2(-40, ScreenOfGround(kFieldPoint).y);
    const engine::Vec2 enemyHalf = ScreenOfGround(engine::Vec3(1, 0, 5));
    // All four releases use the same card, so a use lost in one round would also show up in the
    // rounds after it.
    for (engine::Vec2 release : {coinCounter, upgradeToggle, outside, enemyHalf}) {
        DragCardTo(*card, ScreenOfGround(kFieldPoint));
        ASSERT_TRUE(actions().flag);
        // The card is first held over valid ground with the flag up and only then moved away, so
        // the test covers a placement that was possible and has to be withdrawn.
        MoveHeld(ScreenOfGround(kFieldPoint), release, 4);
        Release(release);
        EXPECT_TRUE(Blue().empty()) << release.x << ", " << release.y;
        EXPECT_EQ(card->amountText->text(), "x3");
        Wait(0.3f);
        EXPECT_FALSE(hand().CardSelected());
    }
    // A tap on the HUD with a card selected places nothing either.
    Tap(ScreenOfCard(*card));
    // The mouse hovers over the field before it clicks the HUD; a finger has no position between
    // taps, so touch skips this.
    if (!touch) MoveTo(ScreenOfGround(kFieldPoint));
    Tap(upgradeToggle);
    EXPECT_TRUE(Blue().empty());
}

TEST_P(Placement, ThePlaceableHalfIsTintedWhileACardIsHeld) {
    BuildBattle(3);
    engine::GameObject* tint = actions().placeableTint.get();
    ASSERT_NE(tint, nullptr);
    EXPECT_FALSE(tint->activeSelf());
    DragCardTo(*Card(0), ScreenOfGround(kFieldPoint));
    EXPECT_TRUE(tint->activeSelf());
    Release(ScreenOfGround(kFieldPoint));
    EXPECT_FALSE(tint->activeSelf());
    Wait(0.3f);
    // The drop spent one of three uses, so Card(0) is still in the hand and a plain tap can select
    // it.
    Tap(ScreenOfCard(*Card(0)));
    EXPECT_TRUE(tint->activeSelf());
    Tap(ScreenOfCard(*Card(0)));  // deselected
    EXPECT_FALSE(tint->activeSelf());
}

// The stroke is 2.5 long and begins with a soldier at x -1.25. With a spacing of 1 the next ones
// come near -0.25 and 0.75; a fourth would need x 1.75, past the end at 1.25, so three are placed.
TEST_P(Placement, ASelectedCardPaintsOneSoldierPerUnitOfGroundTravel) {
    BuildBattle(5);
    OptionCard* card = Card(0);
    Tap(ScreenOfCard(*card));
    ASSERT_TRUE(hand().CardSelected());
    const engine::Vec3 start{-1.25f, 0, -4}, end{1.25f, 0, -4};
    if (!touch) MoveTo(ScreenOfGround(start));  // the mouse hovers out of the card area first
    Press(ScreenOfGround(start));
    // The press itself places the first soldier, before any travel.
    ASSERT_EQ(Blue().size(), 1u);
    // Fifty moves over 2.5 units make steps of 0.05, fine enough that the spacing decides where
    // soldiers appear and not the size of a step.
    for (int i = 1; i <= 50; ++i) MoveTo(ScreenOfGround(start + (end - start) * (static_cast<float>(i) / 50)));
    Release(ScreenOfGround(end));

    ASSERT_EQ(Blue().size(), 3u);
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NEAR(placed[0].position.x, start.x, 0.02f);
    for (std::size_t i = 1; i < placed.size(); ++i) {
        float gap = placed[i].position.x - placed[i - 1].position.x;
        EXPECT_GE(gap, actions().minimumDistanceToPlace - 1e-4f);
        // A soldier appears on the first move that reaches the spacing, so a gap may overshoot by
        // about a step of 0.05; 0.1 leaves room for that.
        EXPECT_LT(gap, actions().minimumDistanceToPlace + 0.1f);
    }
    EXPECT_EQ(card->amountText->text(), "x2");
    EXPECT_TRUE(hand().CardSelected());  // still selected for the next tap

    // The last painted soldier stands near x 0.75, only about 0.75 from this tap at x 1.5. It is
    // placed all the same, so a new press is not held to the spacing of the previous stroke.
    Tap(ScreenOfGround(kFieldPoint));
    EXPECT_EQ(Blue().size(), 4u);
    EXPECT_NEAR(placed.back().position.z, GroundUnder(ScreenOfGround(kFieldPoint)).z, 1e-3f);
}

TEST_P(Placement, TappingTheGroundWithTheLastUseEndsFlagging) {
    BuildBattle(1);
    OptionCard* card = Card(0);
    Tap(ScreenOfCard(*card));
    if (!touch) MoveTo(ScreenOfGround(kFieldPoint));
    Tap(ScreenOfGround(kFieldPoint));
    EXPECT_EQ(Blue().size(), 1u);
    EXPECT_FALSE(hand().CardSelected());
    EXPECT_FALSE(actions().flag);
    EXPECT_FALSE(actions().environmentRaycast->IsChecking());
    // A second tap on valid ground finds no selected card and must leave the count at one.
    Tap(ScreenOfGround(kFieldPoint + engine::Vec3(1, 0, 0)));
    EXPECT_EQ(Blue().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, Placement, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Touch" : "Mouse"; });

using PlacementRules = PlacementFixture;

TEST_F(PlacementRules, AKilledEnemyHeavyThrowsOneCoinOfSpeedTwoAndAPlayerSoldierNone) {
    BuildBattle(3);
    engine::ObjectPool& coins = *PoolManager::THIS()->Cluster("coin").pool;
    actions().PlaceSoldier(Team::TEAM_RED, *assets.cards.at("heavy"), engine::Vec3(2, 0, 4), engine::Vec3(0, 0, 1));
    std::vector<Unit*>& red = units().TeamUnits(Team::TEAM_RED);
    ASSERT_EQ(red.size(), 1u);
    Unit* enemy = red[0];
    ASSERT_EQ(placed.size(), 1u);
    // The placement was handed (0, 0, 1), yet the pose faces (0, 0, -1), towards the player's side
    // of the field.
    EXPECT_NEAR(glm::distance(placed[0].forward, engine::Vec3(0, 0, -1)), 0, 1e-4f);
    EXPECT_NEAR(placed[0].position.y, ActionManager::kSoldierHeight, 1e-4f);
    // Copied before the hit, because the coin is measured from where the enemy stood when it was
    // struck.
    const engine::Vec3 at = enemy->transform().position();

    // Coins are counted relative to this value, so coins that are already active do not disturb
    // the check.
    const int before = coins.countActive();
    enemy->GetHit(engine::Vec3(0, 0, 1), 1000000);
    ASSERT_EQ(coins.countActive(), before + 1);
    Coin* coin = nullptr;
    for (Coin* c : scene->FindObjectsOfType<Coin>()) coin = c;
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(glm::distance(coin->transform().position(), at + engine::Vec3(0, 1, 0)), 0, 1e-4f);
    EXPECT_NEAR(coin->rb->velocity().y, Coin::kThrowUp * 2, 1e-3f);
    // The coin flies to the counter and lands its value there.
    const int coinsBefore = SaveManager::THIS()->saveData.coinCount;
    Wait(Coin::kFlightDelay + Coin::kFlightDuration + 0.1f);
    EXPECT_EQ(SaveManager::THIS()->saveData.coinCount, coinsBefore + 1);

    OptionCard* card = Card(0);
    const engine::Vec2 field = ScreenOfGround(kFieldPoint);
    DragCardTo(*card, field);
    Release(field);
    ASSERT_EQ(Blue().size(), 1u);
    const int coinsNow = coins.countActive();
    Blue()[0]->GetHit(engine::Vec3(0, 0, 1), 1000000);
    EXPECT_EQ(coins.countActive(), coinsNow);
}

TEST_F(PlacementRules, AnEmptyDeckLeavesTheHandEmptyWithoutALayout) {
    BuildBattle(3);
    // The hand built by BuildBattle is cleared first, so that the empty deck starts from nothing.
    actions().Deconstruct();
    Deck::Data empty;
    // This creates the list and leaves it empty: the deck has a card list with no cards in it,
    // which differs from having no list at all.
    empty._Cards.emplace();
    actions().GenerateDeck(empty);
    EXPECT_TRUE(hand().Cards().empty());
    EXPECT_NE(actions().handDeck(), nullptr);
    // A few frames run so that updates also meet a hand without cards.
    Step(5);
}

TEST_F(PlacementRules, DeconstructWhileFlaggingClearsFlagHaloRayAndHand) {
    BuildBattle(3);
    OptionCard* card = Card(0);
    DragCardTo(*card, ScreenOfGround(kFieldPoint));
    ASSERT_TRUE(actions().flag);
    Unit* halo = actions().haloUnit.get();
    ASSERT_NE(halo, nullptr);
    actions().Deconstruct();
    EXPECT_FALSE(actions().flag);
    EXPECT_FALSE(actions().haloUnit);
    EXPECT_FALSE(halo->gameObject().activeSelf());
    EXPECT_FALSE(actions().environmentRaycast->IsChecking());
    EXPECT_TRUE(hand().Cards().empty());
    EXPECT_FALSE(hand().DraggingCard);
    // The pointer-up arrives after everything was cleared and must not place the soldier that was
    // being dragged.
    Release(ScreenOfGround(kFieldPoint));
    EXPECT_TRUE(Blue().empty());
}

// A placement takes the splash of its type from the tuning and the raid of its wave; a raider goes
// for the base at once.
TEST_F(PlacementRules, APlacedSoldierCarriesItsTypesSplashAndItsWavesRaid) {
    // Only the heavy type has an entry, with radius 1.5 and share 0.5, so the basic soldier below
    // must end up with radius 0.
    assets.constants.splash = {{UnitType::SOLDIER_HEAVY, 1.5f, 0.5f}};
    BuildBattle(3);
    // The last argument marks a raider; the call below omits it and gets a plain soldier.
    actions().PlaceSoldier(Team::TEAM_RED, *assets.cards.at("heavy"), engine::Vec3(2, 0, 4), engine::Vec3(0, 0, 1), true);
    actions().PlaceSoldier(Team::TEAM_RED, *assets.cards.at("basic"), engine::Vec3(-2, 0, 4), engine::Vec3(0, 0, 1));
    std::vector<Unit*>& red = units().TeamUnits(Team::TEAM_RED);
    ASSERT_EQ(red.size(), 2u);
    // A cast to a reference throws std::bad_cast if the unit is not a Soldier, so a wrong type
    // fails the test here.
    auto& raider = dynamic_cast<Soldier&>(*red[0]);
    auto& plain = dynamic_cast<Soldier&>(*red[1]);
    EXPECT_TRUE(raider.raider);
    // No frame has run since the placement, so the target must be set by the placement itself.
    EXPECT_EQ(raider.currentEnemyUnit.get(), units().playerBuilding);
    EXPECT_EQ(raider.splashRadius, 1.5f);
    EXPECT_EQ(raider.splashShare, 0.5f);
    EXPECT_FALSE(plain.raider);
    EXPECT_EQ(plain.splashRadius, 0);
}

}  // namespace
}  // namespace placement_test
