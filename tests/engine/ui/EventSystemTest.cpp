/*
 * Moves a simulated pointer or finger over a small UI and checks which objects are notified, and
 * in what order. Board nests a face in a card in a panel, with recorders on the card and the panel
 * that append to one shared log. TakeLog empties that log, so an expectation covers what happened
 * since the last call. Hover carries over from one tap to the next, which is why several tests
 * move outside and drop the log before they go on.
 */
#include "UiFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"

using namespace uitest;

namespace {

// A panel with a card on it; the card's face is a child graphic with no handler of its own, so
// its events bubble to the card.
struct Board : UiTest {
    // The base SetUp must run first: it fixes the screen at 540 x 960, and MakeCanvas lays the
    // canvas out from that size. The face gets no recorder, so its events can show up only under
    // an ancestor's name.
    void SetUp() override {
        UiTest::SetUp();
        MakeEventSystem();
        canvas = MakeCanvas("ui");
        panel = MakeImage("panel", canvas->transform(), {0, 0}, {800, 800});
        card = MakeImage("card", panel->transform(), {0, 0}, {200, 300});
        face = MakeImage("face", card->transform(), {0, 50}, {100, 100});
        Record(panel);
        Record(card);
    }
    Canvas* canvas = nullptr;
    Image *panel = nullptr, *card = nullptr, *face = nullptr;
};

// The panel reaches 400 units from the centre, so x = 500 misses it, while the pixel (520, 880) is
// still on the screen. kCard lies below the face, which covers y from 0 to 100 on the card.
const Vec2 kOutside = Px({500, 800});
const Vec2 kPanel = Px({300, 300});
const Vec2 kCard = Px({0, -100});
const Vec2 kFace = Px({0, 50});

}  // namespace

TEST_F(Board, EnterAndExitOncePerCrossing) {
    struct Step {
        Vec2 to;
        Events expected;
    };
    // The pointer stays put between steps, so a row depends on the rows before it. Entering the
    // card from the panel logs one enter, as the panel was not left; jumping in from outside logs
    // both.
    const Step steps[] = {
        {kOutside, {}},
        {kPanel, {"enter:panel"}},
        {kCard, {"enter:card"}},
        {kCard + Vec2(3, 0), {}},
        {kFace, {}},  // the face lies inside the card: nothing is left
        {kCard, {}},
        {kPanel, {"exit:card"}},
        {kOutside, {"exit:panel"}},
        {kCard, {"enter:card", "enter:panel"}},  // deepest first
        {kOutside, {"exit:card", "exit:panel"}},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        MoveTo(steps[i].to);
        EXPECT_EQ(TakeLog(), steps[i].expected) << "step " << i;
    }
}

TEST_F(Board, ClickDragAndRelease) {
    struct Case {
        const char* name;
        Vec2 press, move, release;
        Events expected;
    };
    // These are screen pixels, added after Px. 30 pixels are 60 canvas units, so the drag still
    // ends on the card, whose half width is 100: the click is missing because of the drag, not
    // because the pointer left the card.
    const Vec2 far(30, 0), near(6, 0);
    const Case cases[] = {
        {"tap", kCard, kCard, kCard, {"down:card", "up:card", "click:card"}},
        {"tap on the face bubbles to the card", kFace, kFace, kFace, {"down:card", "up:card", "click:card"}},
        {"small slip is still a click", kCard, kCard + near, kCard + near, {"down:card", "up:card", "click:card"}},
        {"drag", kCard, kCard + far, kCard + far, {"down:card", "begindrag:card", "drag:card", "up:card", "enddrag:card"}},
        {"released elsewhere", kCard, kCard, kPanel, {"down:card", "up:card"}},
    };
    for (const Case& c : cases) {
        MoveTo(kOutside);
        TakeLog();
        scene.input.BeginFrame();
        scene.input.PointerDown(c.press);
        Frame();
        MoveTo(c.move);
        Release(c.release);
        // The press arrives from outside, so enters mix with the events under test and are
        // filtered out.
        Events got;
        for (const std::string& e : TakeLog())
            if (e.rfind("enter", 0) != 0 && e.rfind("exit", 0) != 0) got.push_back(e);
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

TEST_F(Board, GraphicsThatTakeNoRaysAreSkipped) {
    card->SetRaycastTarget(false);
    face->SetRaycastTarget(false);
    Tap(kCard);
    EXPECT_EQ(TakeLog(), (Events{"enter:panel", "down:panel", "up:panel", "click:panel"}));

    card->SetRaycastTarget(true);
    // The pointer still rests on the panel after the first tap; without leaving it, the second tap
    // would log no enter:panel.
    MoveTo(kOutside);
    TakeLog();
    auto* group = card->gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Tap(kCard);
    EXPECT_EQ(TakeLog(), (Events{"enter:panel", "down:panel", "up:panel", "click:panel"})) << "group lets rays through";
}

TEST_F(Board, NonInteractableGroupSuppressesClicks) {
    auto* button = card->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    Tap(kCard);
    EXPECT_EQ(clicks, 1);

    auto* group = panel->gameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    // The pointer is still over the card, so the next tap logs no enters. The group sits on the
    // panel, an ancestor, and holds the click back from the button and the recorder alike, while
    // down and up still arrive.
    TakeLog();
    Tap(kCard);
    EXPECT_EQ(TakeLog(), (Events{"down:card", "up:card"}));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->IsInteractable());

    group->SetInteractable(true);
    button->interactable = false;
    Tap(kCard);
    EXPECT_EQ(clicks, 1) << "the button's own flag";
}

TEST_F(UiTest, CanvasSortingDecidesWhoGetsThePress) {
    MakeEventSystem();
    Canvas* a = MakeCanvas("a");
    Canvas* b = MakeCanvas("b");
    // imgA and imgB cover x from -50 to 50, and laterA covers 10 to 110. So x = 0 and x = -20 hit
    // one image per canvas, while x = 45 lies on all three.
    Record(MakeImage("imgA", a->transform(), {0, 0}, {100, 100}));
    Record(MakeImage("imgB", b->transform(), {0, 0}, {100, 100}));
    Image* laterSibling = MakeImage("laterA", a->transform(), {60, 0}, {100, 100});
    Record(laterSibling);

    struct Case {
        int orderA, orderB;
        const char* layerA;
        Vec2 at;
        std::string expected;
    };
    const Case cases[] = {
        {0, 1, "Default", Px({0, 0}), "down:imgB"},
        {2, 1, "Default", Px({0, 0}), "down:imgA"},
        {2, 1, "Default", Px({45, 0}), "down:laterA"},  // later sibling on top
        {-5, 1, "Overlay", Px({-20, 0}), "down:imgA"},  // the layer outranks the order
    };
    for (const Case& c : cases) {
        a->sortingOrder = c.orderA;
        b->sortingOrder = c.orderB;
        a->SetSortingLayerName(c.layerA);
        MoveTo(kOutside);
        TakeLog();
        Press(c.at);
        Events got;
        for (const std::string& e : TakeLog())
            if (e.rfind("down", 0) == 0) got.push_back(e);
        EXPECT_EQ(got, Events{c.expected}) << c.orderA << " " << c.orderB << " " << c.layerA;
        Release(c.at);
    }
}

TEST_F(Board, TouchesEnterOnPressAndExitOnRelease) {
    auto touch = [&](Touch::Phase phase, Vec2 at) {
        scene.input.BeginFrame();
        scene.input.touches = {Touch{3, at, phase}};
        Frame();
    };
    touch(Touch::Phase::Began, kCard);
    EXPECT_EQ(TakeLog(), (Events{"enter:card", "enter:panel", "down:card"}));
    EventSystem* es = EventSystem::Current(scene);
    EXPECT_TRUE(es->IsPointerOverGameObject(3));
    touch(Touch::Phase::Stationary, kCard);
    touch(Touch::Phase::Ended, kCard);
    EXPECT_EQ(TakeLog(), (Events{"up:card", "click:card", "exit:card", "exit:panel"}));
    scene.input.BeginFrame();
    scene.input.touches.clear();
    Frame();
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(Board, RaycastAllAndPointerOverUi) {
    EventSystem* es = EventSystem::Current(scene);
    std::vector<RaycastResult> hits;
    es->RaycastAll(kFace, hits);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject->name, "face");
    EXPECT_EQ(hits[1].gameObject->name, "card");
    EXPECT_EQ(hits[2].gameObject->name, "panel");
    EXPECT_FALSE(es->IsPointerOverUI(kOutside));
    MoveTo(kPanel);
    EXPECT_TRUE(es->IsPointerOverGameObject());
    MoveTo(kOutside);
    EXPECT_FALSE(es->IsPointerOverGameObject());

    // A handler may destroy what it was told about.
    face->gameObject().AddComponent<Button>()->onClick.AddListener([&] { scene.Destroy(&face->gameObject()); });
    TakeLog();
    Tap(kFace);
    EXPECT_EQ(TakeLog(), (Events{"enter:card", "enter:panel", "down:card", "up:card"})) << "the face's button took the click";
    // The face is gone, so the same point now hits the card itself. The pointer has not left the
    // card or the panel, hence no new enters.
    Tap(kFace);
    EXPECT_EQ(TakeLog(), (Events{"down:card", "up:card", "click:card"}));
}

TEST_F(Board, ToggleFlipsOnClick) {
    auto* toggle = card->gameObject().AddComponent<Toggle>();
    toggle->graphic = face;
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The listener is already attached, so a notification here would show up as an extra false at
    // the front of changes.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(face->enabled());
    Tap(kCard);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(face->enabled());
    // The toggle is already on, so this adds no entry; the tap after it gives the false.
    toggle->SetIsOn(true);
    Tap(kCard);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}
