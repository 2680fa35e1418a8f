#include "UnitsFixture.h"

#include "units/feedback/BrokenText.h"
#include "units/feedback/Rotator.h"
#include "units/feedback/UILerper.h"

namespace unitstest {

// The two halves spell the number; an odd length gives the extra digit to the right half.
TEST(BrokenTextSplit, HalvesSpellTheNumber) {
    struct Case {
        int number;
        const char* left;
        const char* right;
    };
    const Case cases[] = {{7, "", "7"}, {25, "2", "5"}, {120, "1", "20"}, {1234, "12", "34"}, {0, "", "0"}, {99999, "99", "999"}};
    for (const Case& c : cases) {
        auto [left, right] = BrokenText::Split(c.number);
        EXPECT_EQ(left, c.left) << c.number;
        EXPECT_EQ(right, c.right) << c.number;
    }
}

// Read as they fly apart, neither half may pass for a number of its own that was never dealt:
// no half begins with 0, and numbers under three digits fly whole.
TEST(BrokenTextSplit, AReadableSplitLeavesNoHalfBeginningWithZero) {
    struct Case {
        int number;
        const char* left;
        const char* right;
    };
    const Case cases[] = {{7, "", "7"},         {10, "", "10"},      {25, "", "25"},        {120, "1", "20"},
                          {100, "", "100"},     {105, "10", "5"},    {1234, "12", "34"},    {1004, "100", "4"},
                          {10000, "", "10000"}, {20505, "20", "505"}, {99999, "99", "999"}, {0, "", "0"}};
    for (const Case& c : cases) {
        auto [left, right] = BrokenText::Split(c.number, true);
        EXPECT_EQ(left, c.left) << c.number;
        EXPECT_EQ(right, c.right) << c.number;
    }
}

using Feedback = UnitsFixture;

// A hit high on the screen starts its number lower, so that the hop stays under the ceiling;
// one low on the screen, and any without a ceiling, starts where it was dealt.
TEST_F(Feedback, ANumberNeverRisesPastTheCeiling) {
    Build();
    const engine::Camera& camera = *SceneManager::THIS()->gameCamera;
    const Vec3 near = units().playerBuilding->transform().position() + Vec3(0, 2, 0);
    const Vec3 far = units().enemyBuilding->transform().position() + Vec3(0, 2, 0);
    const float ceiling = camera.WorldToViewportPoint(far).y;  // the far hit's hop would cross it
    for (const Vec3& at : {near, far}) {
        BrokenText* free = BrokenText::Break(25, at, {0, 0, 1}, Vec3(1));
        EXPECT_EQ(free->transform().position(), at);
        BrokenText* held = BrokenText::Break(25, at, {0, 0, 1}, Vec3(1), false, ceiling);
        const engine::Transform& t = held->transform();
        const float top = camera.WorldToViewportPoint(t.position() + t.up() * BrokenText::kReach).y;
        EXPECT_LE(top, ceiling + 1e-3f);
        if (at == near) EXPECT_EQ(t.position(), at) << "well under the ceiling";
        else EXPECT_LT(t.position().y, at.y);
    }
}

// Each hit throws its own number, which returns to the pool when its left half lands 0.75 s
// later. With all 250 copies out, the oldest number makes way for the newest.
TEST_F(Feedback, DamageNumbersArePooledAndTheOldestMakesWayAtTheCap) {
    Build();
    BrokenText* a = BrokenText::Break(25, {0, 2, 0}, {0, 0, 1}, Vec3(1));
    BrokenText* b = BrokenText::Break(7, {1, 2, 0}, {0, 0, 1}, Vec3(1));
    ASSERT_NE(a, b);
    EXPECT_EQ(a->leftPivotedText->text(), "2");
    EXPECT_EQ(a->rightPivotedText->text(), "5");
    EXPECT_EQ(b->leftPivotedText->text(), "");
    EXPECT_EQ(b->rightPivotedText->text(), "7");
    engine::ObjectPool& pool = *BrokenText::Pool();
    EXPECT_EQ(pool.countActive(), 2);
    StepSeconds(BrokenText::kThrowDuration / 2);
    EXPECT_LT(a->leftPivotedText->transform().localPosition().x, 0);  // left half flies left
    EXPECT_GT(a->rightPivotedText->transform().localPosition().x, 0);
    StepSeconds(BrokenText::kThrowDuration / 2 + kFrame);
    EXPECT_EQ(pool.countActive(), 0);

    std::vector<BrokenText*> out;
    for (int i = 0; i < BrokenText::kCapacity; ++i) out.push_back(BrokenText::Break(i, {0, 2, 0}, {0, 0, 1}, Vec3(1)));
    EXPECT_EQ(pool.countAll(), BrokenText::kCapacity);
    BrokenText* newest = BrokenText::Break(4321, {0, 2, 0}, {0, 0, 1}, Vec3(1));
    EXPECT_EQ(newest, out.front());
    EXPECT_EQ(pool.countAll(), BrokenText::kCapacity);
    EXPECT_EQ(pool.countActive(), BrokenText::kCapacity);
    EXPECT_EQ(newest->rightPivotedText->text(), "21");
    EXPECT_EQ(newest->leftPivotedText->transform().localPosition(), Vec3(0));  // thrown afresh
    StepSeconds(BrokenText::kThrowDuration + kFrame);
    EXPECT_EQ(pool.countActive(), 0);
}

// A hidden bar shows itself at its first value; the bar stays parallel to the game camera. A
// soldier's bar carries no number, a base's shows its value.
TEST_F(Feedback, HealthBarsShowTheirValueAndFaceTheGameCamera) {
    Build();
    Soldier& s = Spawn(Team::TEAM_BLUE, *basic, {0, 0, -4});
    ProgressBar& bar = *s.healthBar;
    EXPECT_EQ(bar.text, nullptr);
    bar.SetEnabled(false);
    bar.SetPercent(0, 100);
    EXPECT_TRUE(bar.Enabled());
    EXPECT_EQ(Fill(bar), 0);
    EXPECT_EQ(bar.rend->slotBlock(0)->GetColor("_FillColor"), kBlue);
    engine::Camera& camera = *SceneManager::THIS()->gameCamera;
    // Whatever turns, the soldier or the camera, the bar turns back to the camera by the next frame.
    const std::pair<engine::Transform*, Vec3> turns[] = {{&s.transform(), {1, 0, 0}},
                                                         {&s.transform(), {1, 0, 0}},
                                                         {&camera.transform(), {0.2f, -0.6f, 1}},
                                                         {&s.transform(), {-1, 0, 0.5f}}};
    ProgressBar& base = *units().enemyBuilding->healthBar;
    base.SetPercent(37, 100);
    EXPECT_EQ(base.text->text(), "37");
    EXPECT_EQ(base.text->canvas()->worldCamera.get(), &camera);
    for (const auto& [turned, forward] : turns) {
        const engine::Quat before = bar.transform().rotation();
        turned->SetForward(forward);
        Step();
        EXPECT_NEAR(glm::dot(bar.transform().forward(), camera.transform().forward()), 1, 1e-4f) << turned->gameObject().name;
        if (turned == &s.transform()) {
            EXPECT_EQ(bar.transform().rotation(), before) << "a soldier's turn leaves its bar as it was";
        }
        EXPECT_NEAR(std::abs(glm::dot(base.text->transform().rotation(), base.transform().rotation())), 1, 1e-5f)
            << "the number turns with its bar";
    }
}

// The spin is absolute and on real time: 60 degrees a second, also while the game is paused.
TEST_F(Feedback, ARotatorSpinsOnRealTime) {
    Build();
    auto* rotator = scene->Create("Spinner")->AddComponent<Rotator>();
    scene->time.timeScale = 0;
    Step();
    engine::Quat before = rotator->transform().rotation();
    StepSeconds(1);
    engine::Quat turn = glm::inverse(before) * rotator->transform().rotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 60, 1e-2f);
    EXPECT_NEAR(glm::degrees(glm::angle(rotator->transform().rotation())),
                std::fmod(scene->time.unscaledTime * rotator->speed, 360.0f), 1e-2f);
}

// A flight calls its end action once, when it lands, and only then gives its icon back.
TEST_F(Feedback, AnIconFlightEndsOnceWhenItLands) {
    Build();
    UILerper& lerper = *UILerper::THIS();
    int landed = 0;
    int iconsOut = -1;
    lerper.Move("<sprite name=\"coin\">", {0, 0, 10}, {2, 3, 10}, 0.25f, [&] {
        ++landed;
        iconsOut = lerper.pool->countActive();
    });
    EXPECT_EQ(lerper.pool->countActive(), 1);
    Step(15);  // 0.234 s
    EXPECT_EQ(landed, 0);
    Step();  // 0.25 s
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(iconsOut, 1);
    EXPECT_EQ(lerper.pool->countActive(), 0);
    Step(30);
    EXPECT_EQ(landed, 1);
}

}  // namespace unitstest
