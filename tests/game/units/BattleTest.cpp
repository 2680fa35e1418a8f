#include "UnitsFixture.h"

#include "units/Coin.h"
#include "units/feedback/BrokenText.h"
#include "units/feedback/UILerper.h"

namespace unitstest {

using Battle = UnitsFixture;

// Ten against ten on the game's own battlefield, run headless to the end: the soldiers find
// each other, fight, and one side's base falls. The level's end leaves no unit registered, and
// once the dead, the coins and the numbers have finished their way every pool holds all its
// copies again.
TEST_F(Battle, TenAgainstTenFightUntilABaseFalls) {
    basic->speed = 2;
    Build();
    for (int i = 0; i < 10; ++i) {
        float x = -4.5f + static_cast<float>(i);
        Place(Team::TEAM_BLUE, *basic, {x, 0, -6});
        Soldier& red = Place(Team::TEAM_RED, *basic, {x, 0, 6});
        red.OnKilledCallback.Add(nullptr, [this](Unit& dead) {
            pools().Spawn<Coin>("coin")->Ignite(dead.transform().position() + Vec3(0, 1, 0), 1, 1);
        });
    }
    ASSERT_EQ(units().RegisteredCount(), 20);
    int startCoins = coins().Amount();

    std::string ending;
    onLog = [&](engine::Log::Level, std::string_view line) {
        if (line == "Level Win" || line == "Level Lost") ending = line;
    };
    ASSERT_TRUE(StepUntil([&] { return !ending.empty(); }, 180)) << units().RegisteredCount() << " still fighting";
    EXPECT_EQ(units().RegisteredCount(), 0);

    StepSeconds(tuning().deathDelay + Coin::kFlightDelay + Coin::kFlightDuration + BrokenText::kThrowDuration);
    for (const auto& cluster : units().unitClusters) EXPECT_EQ(cluster.pool->countActive(), 0) << cluster.displayName;
    for (const auto& cluster : pools().poolClusters) EXPECT_EQ(cluster.pool->countActive(), 0) << cluster.key;
    EXPECT_EQ(BrokenText::Pool()->countActive(), 0);
    EXPECT_EQ(UILerper::THIS()->pool->countActive(), 0);
    EXPECT_GT(coins().Amount(), startCoins);  // every fallen red paid its coin
    EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace unitstest
