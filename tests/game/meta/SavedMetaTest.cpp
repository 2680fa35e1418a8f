/*
 * Tests the saved counters from the registry down to the save record. A change goes through
 * SavedMeta to the display for its key, which reads and writes the amount through bound accessors,
 * updates its text and starts a tween. SaveManager binds the coin counter during Build, so most
 * tests set saveData.coinCount directly and watch which calls bring the text up to date. Reading
 * the value, refreshing the text and animating are separate effects, and the tests check them
 * separately.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "MetaFixture.h"

using namespace metatest;

namespace {

using SavedMetaTest = MetaFixture;

// Must match the display's format exactly: the amount, a space, then the icon tag.
std::string Shown(int amount) { return std::to_string(amount) + " " + kCoinTag; }

enum class Motion { Grows, Shrinks, Shakes };

// What the display does in the first moments after a change.
Motion Observe(engine::Scene& scene, engine::Transform& display) {
    scene.Step(0.05f);
    const engine::Vec3 scale = display.localScale();
    // Position is tested first, because a shake leaves the scale at 1 and would otherwise be
    // reported as no movement. This works only for a display that rests at x 0.
    if (display.localPosition().x != 0) return Motion::Shakes;
    EXPECT_NE(scale.x, 1.0f) << "the display did not move at all";
    return scale.x > 1 ? Motion::Grows : Motion::Shrinks;
}

struct TransactionCase {
    const char* name;
    int coins;
    int amount;
    bool accepted;
    int coinsAfter;
    Motion motion;
};

void PrintTo(const TransactionCase& c, std::ostream* os) { *os << c.name; }

class Transaction : public MetaFixture, public ::testing::WithParamInterface<TransactionCase> {};

}  // namespace

TEST_P(Transaction, PaysWhenAffordableElseShakes) {
    const TransactionCase& c = GetParam();
    Build();
    save->saveData.coinCount = c.coins;
    // Writing the record does not touch the text, so a refresh is needed before the transaction.
    meta->Refresh();
    EXPECT_EQ(meta->Transaction("coin", c.amount), c.accepted);
    EXPECT_EQ(save->saveData.coinCount, c.coinsAfter) << "the counter writes the save record's coins";
    EXPECT_EQ(Coin().text->text(), Shown(c.coinsAfter));
    EXPECT_EQ(Observe(*scene, CoinTransform()), c.motion);
    // Together with the 0.05 seconds in Observe this is 0.35 seconds, by which time the animation
    // has to be over.
    scene->Step(0.3f);
    EXPECT_EQ(CoinTransform().localScale(), engine::Vec3(1)) << "the animation ends at rest";
    EXPECT_EQ(CoinTransform().localPosition(), engine::Vec3(0));
}

// A payment is refused when the total would drop below zero: 10 - 11 is refused, while 10 - 10
// leaves 0 and is accepted. An amount of zero is accepted even with nothing saved, and animates
// like income.
INSTANTIATE_TEST_SUITE_P(Coins, Transaction,
                         ::testing::Values(TransactionCase{"PayTheWholeBalance", 10, -10, true, 0, Motion::Shrinks},
                                           TransactionCase{"RefuseOneMore", 10, -11, false, 10, Motion::Shakes},
                                           TransactionCase{"ZeroWithNothing", 0, 0, true, 0, Motion::Grows},
                                           TransactionCase{"RefuseFromNothing", 0, -1, false, 0, Motion::Shakes},
                                           TransactionCase{"RefuseFromDebt", -2, -1, false, -2, Motion::Shakes},
                                           TransactionCase{"Income", 5, 3, true, 8, Motion::Grows}),
                         [](const ::testing::TestParamInfo<TransactionCase>& info) { return std::string(info.param.name); });

TEST_F(SavedMetaTest, SaveManagerBindsTheCoinsWhenItStarts) {
    SaveData record;
    record.saveGenerated = true;
    record.coinCount = 12;
    // The record has to be stored before Build, because SaveManager loads it as it starts.
    engine::Prefs::SetString("SaveData", record.ToJson());
    Build();
    EXPECT_EQ(Coin().amount, 12);
    EXPECT_EQ(Coin().text->text(), Shown(12)) << "set up shows the amount";
    EXPECT_EQ(scene->tweens.activeCount(), 0) << "without animation";
    EXPECT_TRUE(meta->Has("coin"));
    EXPECT_TRUE(meta->Transaction("coin", 5));
    // Pausing writes the record out, now holding 12 + 5 = 17 coins.
    scene->ApplicationPause(true);
    EXPECT_NE(engine::Prefs::GetString("SaveData").find("\"coinCount\":17"), std::string::npos);
}

TEST_F(SavedMetaTest, AddGoesBelowZeroAndHasWantsMoreThanZero) {
    Build();
    EXPECT_FALSE(meta->Has("coin"));
    save->saveData.coinCount = 1;
    EXPECT_TRUE(meta->Has("coin"));
    save->saveData.coinCount = 3;
    // Unlike Transaction, Add does not ask whether the amount is affordable: 3 - 5 is stored as
    // -2.
    EXPECT_EQ(meta->Add("coin", -5), -2);
    EXPECT_EQ(save->saveData.coinCount, -2);
    EXPECT_EQ(Coin().text->text(), Shown(-2));
    EXPECT_FALSE(meta->Has("coin"));
    EXPECT_EQ(meta->Add("coin", 2147483647), 2147483645);
    // The total is 2147483645 at this point, so adding 10 would pass the largest int by 8; it is
    // held at the limit instead of overflowing.
    EXPECT_EQ(meta->Add("coin", 10), 2147483647) << "the total stops at the end of the range";
}

TEST_F(SavedMetaTest, ReadsAskTheRecordWhileTheTextWaitsForARefresh) {
    Build();
    save->saveData.coinCount = 40;
    EXPECT_EQ(Coin().Amount(), 40);
    EXPECT_EQ(Coin().text->text(), Shown(0));
    meta->SetEnabled(false);
    EXPECT_FALSE(meta->Enabled());
    EXPECT_FALSE(canvas->enabled());
    EXPECT_EQ(Coin().text->text(), Shown(0)) << "hiding does not refresh";
    // Display turns the canvas back on and refreshes the texts; the key passed here matches no
    // counter and has no effect on that.
    meta->Display({"ignored"});
    EXPECT_TRUE(canvas->enabled());
    EXPECT_EQ(Coin().text->text(), Shown(40));
    save->saveData.coinCount = 41;
    meta->Refresh();
    EXPECT_EQ(Coin().text->text(), Shown(41));
    EXPECT_EQ(scene->tweens.activeCount(), 0) << "refreshing never animates";
}

TEST_F(SavedMetaTest, AHiddenDisplaySavesAndShowsButDoesNotAnimate) {
    Build();
    save->saveData.coinCount = 4;
    Coin().gameObject().SetActive(false);
    EXPECT_TRUE(meta->Transaction("coin", -3));
    // One coin is left after 4 - 3, so this payment is refused. Neither the accepted payment's
    // punch nor the refusal's shake may start a tween while the display is inactive.
    EXPECT_FALSE(meta->Transaction("coin", -3));
    EXPECT_EQ(save->saveData.coinCount, 1);
    EXPECT_EQ(Coin().text->text(), Shown(1));
    EXPECT_EQ(scene->tweens.activeCount(), 0);
}

TEST_F(SavedMetaTest, EachAnimationKillsTheRunningOneAndStartsFromRest) {
    Build();
    // A rest position away from the origin shows that the reset returns to this field's value and
    // not simply to zero.
    Coin().defaultLocalPosition = engine::Vec3(4, 2, 0);
    meta->Transaction("coin", 1);
    scene->Step(0.1f);
    EXPECT_NE(CoinTransform().localScale(), engine::Vec3(1));
    // With a balance of 1 this is refused and starts a shake. Scale and position are checked
    // before the next step, so the reset must happen within the call itself.
    meta->Transaction("coin", -5);
    EXPECT_EQ(CoinTransform().localScale(), engine::Vec3(1));
    EXPECT_EQ(CoinTransform().localPosition(), engine::Vec3(4, 2, 0));
    EXPECT_EQ(scene->tweens.activeCount(), 1);
    scene->Step(0.1f);
    EXPECT_NE(CoinTransform().localPosition().x, 4.0f) << "the shake runs";
    EXPECT_EQ(CoinTransform().localScale(), engine::Vec3(1)) << "the punch was killed";
}

TEST_F(SavedMetaTest, TheGamePausedDoesNotStopTheCounterAnimating) {
    Build();
    // The tween has to run on unscaled time, as a time scale of 0 would otherwise hold it at its
    // start.
    scene->time.timeScale = 0;
    meta->Transaction("coin", 3);
    scene->Step(0.05f);
    EXPECT_GT(CoinTransform().localScale().x, 1.0f);
}

TEST_F(SavedMetaTest, RegistryBuildsLiveCopiesUnderChildsInTemplateOrder) {
    Build({DisplayTemplate("coin"), DisplayTemplate("gem")});
    ASSERT_EQ(meta->datum.size(), 2u);
    EXPECT_EQ(meta->datum[0], &meta->GetMeta("coin"));
    EXPECT_EQ(meta->datum[1], &meta->GetMeta("gem"));
    for (SavedMetaDisplay* display : meta->datum) {
        EXPECT_EQ(display->transform().parent(), meta->childs);
        // The template places itself at (35, -20), so a zero position shows that the registry has
        // reset it.
        EXPECT_EQ(display->transform().localPosition(), engine::Vec3(0));
    }
    EXPECT_EQ(meta->GetRectTransform("gem"), meta->datum[1]->rectTransform);

    // Refresh covers every registered counter, so a single unbound one makes the whole call throw.
    EXPECT_THROW(meta->Refresh(), std::logic_error) << "\"gem\" is registered but not bound";
    EXPECT_THROW(meta->Transaction("gem", 1), std::logic_error);
    int gems = 2;
    // The accessors hold a reference to the local gems, so they may only be called while this test
    // body runs.
    meta->SetUp("gem", [&](const std::string&) { return gems; }, [&](const std::string&, int amount) { gems = amount; });
    EXPECT_EQ(meta->GetMeta("gem").text->text(), Shown(2));
    EXPECT_TRUE(meta->Transaction("gem", -2));
    EXPECT_EQ(gems, 0);
    EXPECT_EQ(save->saveData.coinCount, 0) << "each counter has its own value";
    EXPECT_NO_THROW(meta->Refresh());
}

TEST_F(SavedMetaTest, UnknownKeysAndDuplicateTemplatesAreErrors) {
    Build();
    EXPECT_THROW(meta->GetMeta("gem"), std::out_of_range);
    EXPECT_THROW(meta->Transaction("gem", 1), std::out_of_range);
    EXPECT_THROW(meta->Has("gem"), std::out_of_range);
    // The key is looked up before the accessors matter, so even null ones lead to out_of_range.
    EXPECT_THROW(meta->SetUp("gem", nullptr, nullptr), std::out_of_range);

    engine::GameObject* other = scene->Create<engine::RectTransform>("Other Wallet");
    // The object stays inactive while its fields are filled in, because the displays are built on
    // activation; that is also why the duplicate key is reported by SetActive below.
    other->SetActive(false);
    auto* second = other->AddComponent<SavedMeta>();
    second->childs = &other->transform();
    second->templates = {DisplayTemplate("coin"), DisplayTemplate("coin")};
    EXPECT_THROW(other->SetActive(true), std::invalid_argument);
}
