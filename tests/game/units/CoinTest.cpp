#include "UnitsFixture.h"

#include "engine/physics/Rigidbody.h"
#include "units/Coin.h"

namespace unitstest {

using CoinThrow = UnitsFixture;

// A coin is thrown up by physics, leaves the field 0.8 s of real time later and adds its value
// when its icon lands on the counter, 0.25 s of game time after that: never earlier.
TEST_F(CoinThrow, ACoinsValueLandsAfterItsPauseAndItsFlight) {
    Build();
    int start = coins().Amount();
    Coin* coin = pools().Spawn<Coin>("coin");
    coin->Ignite({0, 1, 0}, 1, 1);
    EXPECT_EQ(coin->transform().localScale(), Vec3(0.34593f, 0.034593f, 0.34593f));
    Step(4);
    EXPECT_GT(coin->transform().position().y, 1.1f);  // thrown upwards
    EXPECT_GT(glm::length(coin->rb->angularVelocity()), 0);

    float landing = Coin::kFlightDelay + Coin::kFlightDuration;
    StepSeconds(Coin::kFlightDelay - 4 * kFrame + kFrame);
    EXPECT_FALSE(coin->gameObject().activeSelf());  // back in its pool; the icon flies now
    EXPECT_EQ(coins().Amount(), start);
    while (scene->time.unscaledTime < landing - 2 * kFrame) Step();
    EXPECT_EQ(coins().Amount(), start);
    StepSeconds(3 * kFrame);
    EXPECT_EQ(coins().Amount(), start + 1);
    StepSeconds(1);
    EXPECT_EQ(coins().Amount(), start + 1);
}

// The ground stops what falls on it: a coin dropped without a throw (it still spins) never
// sinks below the surface and does not leave it far.
TEST_F(CoinThrow, TheGroundStopsAFallingCoin) {
    Build();
    Coin* coin = pools().Spawn<Coin>("coin");
    coin->Ignite({0, 0.3f, 0}, 0, 1);
    float lowest = 1, highest = 0;
    for (float t = 0; t < 0.75f; t += kFrame) {
        Step();
        lowest = std::min(lowest, coin->transform().position().y);
        highest = std::max(highest, coin->transform().position().y);
    }
    EXPECT_GE(lowest, 0);
    EXPECT_LT(highest, 0.6f);
    EXPECT_LT(lowest, 0.2f);  // it did reach the ground
}

}  // namespace unitstest
