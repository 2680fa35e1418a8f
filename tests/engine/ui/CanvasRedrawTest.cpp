// A canvas keeps its batch between frames and redraws only what a change reached: these tests
// count populations and read the batch after each kind of change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/MeshBuilder.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {
namespace {

// A plain quad over its rectangle that counts how often it was populated.
class CountingQuad : public Graphic {
public:
    // Adds one quad, which is six vertices in the batch. The rectangle is read here, so a new size
    // shows only after populating again, while a group's alpha is applied later and needs no new
    // call.
    void Populate(MeshBuilder& mesh) const override {
        ++populated;
        Rect r = rectTransform().rect();
        mesh.Quad(nullptr, r.min(), r.max(), Vec2(0), Vec2(1), color());
    }
    // Mutable because Populate is const and still has to count.
    mutable int populated = 0;
};

// Adds quad building and batch reading to the shared UI fixture. The tests change something, run a
// frame, then compare the batch with what should be left in it.
class CanvasRedrawTest : public UiTest {
protected:
    CountingQuad* MakeQuad(const std::string& name, Transform& parent, Vec2 pos, Vec2 size = {100, 100}) {
        // Creating the object with a RectTransform is what makes the static_cast below valid.
        GameObject* go = scene.Create<RectTransform>(name, &parent);
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return go->AddComponent<CountingQuad>();
    }
    // The lower-left corner of every quad in the batch, in drawing order.
    static std::vector<Vec2> Corners(const Canvas& c) {
        std::vector<Vec2> out;
        // Six vertices make one quad and its first is the lower-left corner, so stepping by six
        // visits each quad once. An empty batch gives an empty list.
        for (std::size_t i = 0; i < c.batch().vertices.size(); i += 6) out.emplace_back(c.batch().vertices[i].position);
        return out;
    }
};

TEST_F(CanvasRedrawTest, AnUnchangedCanvasPopulatesNothingAndAChangeRedrawsOnlyItsGraphic) {
    Canvas* canvas = MakeCanvas("ui");
    CountingQuad* a = MakeQuad("a", canvas->transform(), {-200, 0});
    CountingQuad* b = MakeQuad("b", canvas->transform(), {200, 0});
    Frame();
    ASSERT_EQ(a->populated, 1);
    ASSERT_EQ(b->populated, 1);
    // A copy, since the canvas rewrites its batch in later frames and the old positions are still
    // needed.
    const std::vector<QuadVertex> drawn = canvas->batch().vertices;
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(a->populated, 1) << "nothing changed";
    EXPECT_EQ(b->populated, 1);
    EXPECT_EQ(canvas->batch().vertices.size(), drawn.size()) << "the batch stays";
    EXPECT_EQ(QuadQueue::batches().size(), 1u) << "and is submitted";

    b->SetColor(Color(1, 0, 0, 1));
    Frame();
    EXPECT_EQ(a->populated, 1) << "its neighbour is kept";
    EXPECT_EQ(b->populated, 2);
    // Vertex 6 is the first of the second quad. The quads follow sibling order, so 0 to 5 belong
    // to a and 6 to 11 to b.
    EXPECT_EQ(canvas->batch().vertices[6].color, Color(1, 0, 0, 1));
    EXPECT_EQ(canvas->batch().vertices[0].color, Color::White());

    // Moving places the same triangles anew; resizing repopulates.
    a->transform().SetLocalPosition(a->transform().localPosition() + Vec3(20, 0, 0));
    Frame();
    EXPECT_EQ(a->populated, 1);
    EXPECT_NEAR(Corners(*canvas)[0].x, drawn[0].position.x + 10, 1e-3) << "20 canvas units are 10 pixels";
    a->rectTransform().SetSizeDelta({50, 50});
    Frame();
    EXPECT_EQ(a->populated, 2);
    // Vertices 0 and 2 lie on opposite sides of the quad. Its new width of 50 canvas units is 25
    // pixels at the same half scale.
    EXPECT_NEAR(canvas->batch().vertices[2].position.x - canvas->batch().vertices[0].position.x, 25, 1e-3);
}

// One way to take a quad off its canvas and the way to bring it back. undo must reverse change
// fully, as the test expects the first batch size again.
struct StructureCase {
    const char* name;
    std::function<void(CountingQuad& quad, Canvas& other, Transform& holder)> change, undo;
};

TEST_F(CanvasRedrawTest, StructuralChangesShowAtTheNextFrame) {
    const StructureCase cases[] = {
        {"deactivated", [](CountingQuad& q, Canvas&, Transform&) { q.gameObject().SetActive(false); },
         [](CountingQuad& q, Canvas&, Transform&) { q.gameObject().SetActive(true); }},
        {"parent deactivated", [](CountingQuad&, Canvas&, Transform& h) { h.gameObject().SetActive(false); },
         [](CountingQuad&, Canvas&, Transform& h) { h.gameObject().SetActive(true); }},
        {"disabled", [](CountingQuad& q, Canvas&, Transform&) { q.SetEnabled(false); },
         [](CountingQuad& q, Canvas&, Transform&) { q.SetEnabled(true); }},
        {"reparented", [](CountingQuad& q, Canvas& other, Transform&) { q.transform().SetParent(&other.transform(), false); },
         [](CountingQuad& q, Canvas&, Transform& h) { q.transform().SetParent(&h, false); }},
    };
    for (const StructureCase& c : cases) {
        // Each case gets canvases of its own, so nothing kept from an earlier case can hide a
        // missed update.
        Canvas* canvas = MakeCanvas(std::string("ui ") + c.name);
        Canvas* other = MakeCanvas(std::string("other ") + c.name, 1);
        // Only the moving quad sits below the holder, so switching the holder off leaves the left
        // quad drawn.
        GameObject* holder = scene.Create<RectTransform>("holder", &canvas->transform());
        MakeQuad("left", canvas->transform(), {-200, 0});
        CountingQuad* quad = MakeQuad("moving", holder->transform(), {200, 0});
        Frame();
        ASSERT_EQ(canvas->batch().vertices.size(), 12u) << c.name;
        c.change(*quad, *other, holder->transform());
        Frame();
        EXPECT_EQ(canvas->batch().vertices.size(), 6u) << c.name << ": gone from its canvas";
        c.undo(*quad, *other, holder->transform());
        Frame();
        EXPECT_EQ(canvas->batch().vertices.size(), 12u) << c.name << ": back";
        // In the reparenting case this canvas held the quad for a frame and has to let go of it
        // again. In the others it stays empty throughout.
        EXPECT_EQ(other->batch().vertices.size(), 0u) << c.name;
        scene.Destroy(&canvas->gameObject());
        scene.Destroy(&other->gameObject());
        // The destroyed canvases are gone before the next case builds its own.
        Frame();
    }
}

TEST_F(CanvasRedrawTest, ReparentingMovesAGraphicToTheOtherCanvasAndOrderAndDestructionShow) {
    Canvas* canvas = MakeCanvas("ui");
    Canvas* other = MakeCanvas("other", 1);
    CountingQuad* a = MakeQuad("a", canvas->transform(), {-200, 0});
    CountingQuad* b = MakeQuad("b", canvas->transform(), {200, 0});
    Frame();
    // Taken before the order changes, to tell the quads apart by their x afterwards.
    const float left = Corners(*canvas)[0].x, right = Corners(*canvas)[1].x;

    a->transform().SetAsLastSibling();
    Frame();
    // The y values come from the result itself, so this compares only the order of the x values:
    // b's quad first, then a's.
    EXPECT_EQ(Corners(*canvas), (std::vector<Vec2>{{right, Corners(*canvas)[0].y}, {left, Corners(*canvas)[1].y}}))
        << "later siblings draw on top";

    // The second argument keeps the quad at its place in the world under the new parent, which the
    // position check below relies on.
    b->transform().SetParent(&other->transform(), true);
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 6u);
    ASSERT_EQ(other->batch().vertices.size(), 6u) << "drawn by its new canvas";
    EXPECT_NEAR(Corners(*other)[0].x, right, 1e-3) << "where it stood";

    // a is the last graphic left on this canvas, so the batch must become empty and not keep its
    // old contents.
    scene.Destroy(&a->gameObject());
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 0u) << "a destroyed graphic leaves the batch";
}

TEST_F(CanvasRedrawTest, CanvasGroupChangesReachTheGraphicsBelowAndNestedCanvases) {
    Canvas* canvas = MakeCanvas("ui");
    GameObject* panel = scene.Create<RectTransform>("panel", &canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    CountingQuad* quad = MakeQuad("quad", panel->transform(), {0, 0});
    GameObject* nestedObject = scene.Create<RectTransform>("nested", &panel->transform());
    auto* nested = nestedObject->AddComponent<Canvas>();
    // With its own sorting the nested canvas fills a batch of its own, so each canvas has 6
    // vertices here, not one of them 12.
    nested->SetOverrideSorting(true);
    MakeQuad("inner", nestedObject->transform(), {0, 0});
    Frame();
    ASSERT_EQ(canvas->batch().vertices.size(), 6u);
    ASSERT_EQ(nested->batch().vertices.size(), 6u);

    // The quads are opaque, so the alpha in the batch is the group's own 0.5.
    group->SetAlpha(0.5f);
    Frame();
    EXPECT_FLOAT_EQ(canvas->batch().vertices[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(nested->batch().vertices[0].color.a, 0.5f) << "the group lies above the nested canvas";
    EXPECT_EQ(quad->populated, 1) << "alpha is applied when placing, not populating";

    group->SetAlpha(0);
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 0u) << "invisible graphics are left out";
    // The group's alpha is still 0 here. Full opacity can come back only if the disabled group is
    // ignored.
    group->SetEnabled(false);
    Frame();
    // Using at makes an empty batch throw here, where a plain index would read past the end.
    EXPECT_FLOAT_EQ(canvas->batch().vertices.at(0).color.a, 1) << "a disabled group has no effect";

    nested->SetOverrideSorting(false);
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 12u) << "a nested canvas that stops sorting draws with its parent";
}

// The pointer's raycast reads the canvas's list before the canvas redraws, which takes the
// group's change in without a walk at the redraw: a graphic faded out must still leave the batch.
TEST_F(CanvasRedrawTest, AGroupFadedOutAfterTheListWasReadLeavesTheBatch) {
    Canvas* canvas = MakeCanvas("ui");
    MakeEventSystem();
    GameObject* panel = scene.Create<RectTransform>("panel", &canvas->transform());
    auto* group = panel->AddComponent<CanvasGroup>();
    MakeQuad("faded", panel->transform(), {-200, 0});
    MakeQuad("kept", canvas->transform(), {200, 0});
    MoveTo(Px({0, 0}));
    Frame();
    ASSERT_EQ(canvas->batch().vertices.size(), 12u);

    group->SetAlpha(0);
    // Called for its effect alone: reading the list takes in the new alpha before the frame does.
    // The redraw then finds the list up to date and still has to drop the quad.
    canvas->graphics();
    Frame();
    ASSERT_EQ(canvas->batch().vertices.size(), 6u) << "only the kept quad is drawn";
    EXPECT_GT(Corners(*canvas)[0].x, 0) << "and it is the one on the right";
    // The same early read on the way back, where the quad has to return to the batch.
    group->SetAlpha(1);
    canvas->graphics();
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 12u);
}

TEST_F(CanvasRedrawTest, AWorldCanvasCarriedByAMovingObjectFollowsItWithoutRepopulating) {
    GameObject* camObject = scene.Create("camera");
    auto* cam = camObject->AddComponent<Camera>();
    camObject->transform().SetPosition({0, 0, -10});
    // The canvas is on a child of the object that moves, so the change has to reach it from a
    // parent that has no canvas.
    GameObject* carrier = scene.Create("carrier");
    GameObject* bar = scene.Create<RectTransform>("bar", &carrier->transform());
    auto* canvas = bar->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = cam;
    CountingQuad* quad = MakeQuad("fill", bar->transform(), {0, 0}, {2, 1});
    Frame();
    // Copied as a number, because the batch is rewritten by the next frame.
    const float x = canvas->batch().vertices.at(0).position.x;
    carrier->transform().SetPosition({3, 0, 0});
    Frame();
    // Vertices of this canvas are in world units, so moving the carrier by 3 moves them by 3 with
    // no pixel scale.
    EXPECT_NEAR(canvas->batch().vertices[0].position.x, x + 3, 1e-4);
    // The rectangle did not change, so the mesh is only placed again.
    EXPECT_EQ(quad->populated, 1);
}

TEST_F(CanvasRedrawTest, RestingPointerSeesChangesUnderIt) {
    Canvas* canvas = MakeCanvas("ui");
    MakeEventSystem();
    CountingQuad* quad = MakeQuad("target", canvas->transform(), {0, 0});
    // Only the recorded quad writes to the log, and TakeLog empties it, so each check sees just
    // the events since the last one.
    Record(quad);
    MoveTo(Px({0, 0}));
    EXPECT_EQ(TakeLog(), Events{"enter:target"});
    Frame();
    EXPECT_EQ(TakeLog(), Events{});

    // The quad is 100 wide, so a shift of 400 takes it clear of the pointer. No pointer move
    // follows: the event has to come from the frame itself.
    quad->transform().SetLocalPosition(quad->transform().localPosition() + Vec3(400, 0, 0));
    Frame();
    EXPECT_EQ(TakeLog(), Events{"exit:target"}) << "the graphic moved away from the resting pointer";
    quad->transform().SetLocalPosition(quad->transform().localPosition() - Vec3(400, 0, 0));
    Frame();
    EXPECT_EQ(TakeLog(), Events{"enter:target"});
    quad->SetRaycastTarget(false);
    Frame();
    EXPECT_EQ(TakeLog(), Events{"exit:target"});
    quad->SetRaycastTarget(true);
    Frame();
    EXPECT_EQ(TakeLog(), Events{"enter:target"});
    // Same place and size but a later sibling, so it lies in front. It is not recorded, which is
    // why the log shows the exit and no enter for it.
    MakeQuad("cover", canvas->transform(), {0, 0});
    Frame();
    EXPECT_EQ(TakeLog(), Events{"exit:target"}) << "a graphic added on top takes the pointer";
}


// A canvas of pooled-looking children: after any mix of structural changes in a frame, the list
// it keeps (walking only the children that changed) is the one a whole walk gives, and the batch
// draws it in that order.
TEST_F(CanvasRedrawTest, ChangedChildrenAreWalkedAgainAndTheRestKeepTheirPlace) {
    Canvas* canvas = MakeCanvas("ui");
    Canvas* other = MakeCanvas("other", 1);
    std::vector<CountingQuad*> quads;
    for (int i = 0; i < 6; ++i) quads.push_back(MakeQuad("q" + std::to_string(i), canvas->transform(), {-250.0f + 100 * i, 0}));
    GameObject* faded = scene.Create<RectTransform>("faded", &canvas->transform());
    auto* group = faded->AddComponent<CanvasGroup>();
    // Half alpha gives this entry a value of its own, so the alpha comparison below has more than
    // ones to check.
    group->SetAlpha(0.5f);
    CountingQuad* inFaded = MakeQuad("in faded", faded->transform(), {0, 200});
    GameObject* nestedObject = scene.Create<RectTransform>("nested", &canvas->transform());
    auto* nested = nestedObject->AddComponent<Canvas>();
    // While the nested canvas sorts by itself its quad is not in this canvas's list. A later step
    // turns that off and the quad joins.
    nested->SetOverrideSorting(true);
    MakeQuad("in nested", nestedObject->transform(), {0, -200});
    GameObject* holder = scene.Create<RectTransform>("holder", &canvas->transform());
    holder->SetActive(false);  // as a pool keeps its idle copies
    Frame();

    // The steps build on each other and must run in this order: each starts from the state the
    // last one left. They capture by reference, so quads[6] exists once the new child has been
    // made.
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"one switched off", [&] { quads[2]->gameObject().SetActive(false); }},
        {"switched on again", [&] { quads[2]->gameObject().SetActive(true); }},
        {"one off and one away to the idle holder",
         [&] {
             // Two children leave in the same frame by different routes, one switched off and one
             // moved below an inactive parent.
             quads[0]->gameObject().SetActive(false);
             quads[4]->transform().SetParent(&holder->transform(), false);
         }},
        {"back from the holder, drawn last", [&] { quads[4]->transform().SetParent(&canvas->transform(), false); }},
        {"moved to the front", [&] { quads[5]->transform().SetAsFirstSibling(); }},
        {"a graphic disabled under a group", [&] { inFaded->SetEnabled(false); }},
        {"enabled again", [&] { inFaded->SetEnabled(true); }},
        {"nested canvas stops sorting", [&] { nested->SetOverrideSorting(false); }},
        {"to the other canvas and one destroyed",
         [&] {
             quads[1]->transform().SetParent(&other->transform(), false);
             // The pointer in quads[3] is not to be used after this step, and the later steps
             // leave it out.
             scene.Destroy(&quads[3]->gameObject());
         }},
        {"a new child", [&] { quads.push_back(MakeQuad("new", canvas->transform(), {0, 300})); }},
        {"the group fades out", [&] { group->SetAlpha(0); }},
        {"many at once",
         [&] {
             // Each active flag is flipped. quads[0] was switched off earlier and comes back,
             // while the other four go, so the frame has an arrival and departures together.
             for (CountingQuad* q : {quads[0], quads[2], quads[4], quads[5], quads[6]}) q->gameObject().SetActive(!q->gameObject().activeSelf());
         }},
    };
    for (const auto& [name, step] : steps) {
        step();
        Frame();
        std::vector<CanvasGraphic> walked;
        // The full walk is the reference; it fills a list of its own, apart from the one the
        // canvas keeps.
        canvas->CollectGraphics(walked);
        const std::vector<CanvasGraphic>& kept = canvas->graphics();
        // Stops here if the sizes differ, since the loop uses one index for both lists.
        ASSERT_EQ(kept.size(), walked.size()) << name;
        std::vector<Vec2> expected;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            EXPECT_EQ(kept[i].graphic, walked[i].graphic) << name << " at " << i;
            EXPECT_EQ(kept[i].alpha, walked[i].alpha) << name << " at " << i;
            // The depth is the place in the list, so entries behind a changed child must be
            // renumbered when they shift.
            EXPECT_EQ(kept[i].depth, static_cast<int>(i)) << name;
            // An entry with alpha 0 may be in the list but has no quad in the batch, so it adds no
            // corner.
            if (walked[i].alpha > 0) expected.emplace_back(walked[i].graphic->placedVertices().at(0).position);
        }
        EXPECT_EQ(Corners(*canvas), expected) << name << ": the batch draws the list in order";
    }
}

// A pool's copies, two graphics each, spawned and despawned by the dozen every frame: the kept
// list and the batch stay those of a fresh walk.
TEST_F(CanvasRedrawTest, ManyCopiesOfTwoGraphicsComingAndGoingKeepTheWalkedOrder) {
    Canvas* canvas = MakeCanvas("numbers");
    // The idle holder is made first and stays child 0 of the canvas. The copies in use come after
    // it, from index 1.
    GameObject* idle = scene.Create<RectTransform>("idle", &canvas->transform());
    idle->SetActive(false);
    std::vector<GameObject*> copies;
    for (int i = 0; i < 40; ++i) {
        GameObject* copy = scene.Create<RectTransform>("copy " + std::to_string(i), &idle->transform());
        // The offset grows with i and the right quad is raised by 5, so a wrong order shows in the
        // corners and not only in the pointers.
        MakeQuad("left", copy->transform(), {-10.0f * i, 0});
        MakeQuad("right", copy->transform(), {10.0f * i, 5});
        copies.push_back(copy);
    }
    Frame();
    // 13 and 40 share no factor, so the seven picks in a frame are seven different copies: frame 0
    // takes 0, 13, 26, 39, 12, 25 and 38. Frame 2 picks 0 again while it is still out, so setting
    // the parent a copy already has is covered too.
    for (int frame = 0; frame < 12; ++frame) {
        // Out in an order of their own, back to the idle holder from the front.
        for (int k = 0; k < 7; ++k) copies[static_cast<std::size_t>((frame * 7 + k * 13) % 40)]->transform().SetParent(&canvas->transform(), false);
        // Every third frame, starting with frame 2, up to five copies go back. Each removal moves
        // the next one to index 1, so the index stays fixed, and the count check stops when only
        // the idle holder is left.
        if (frame % 3 == 2)
            for (int k = 0; k < 5 && canvas->transform().childCount() > 1; ++k) canvas->transform().GetChild(1)->SetParent(&idle->transform(), false);
        Frame();
        std::vector<CanvasGraphic> walked;
        canvas->CollectGraphics(walked);
        const std::vector<CanvasGraphic>& kept = canvas->graphics();
        ASSERT_EQ(kept.size(), walked.size()) << "frame " << frame;
        std::vector<Vec2> expected;
        for (std::size_t i = 0; i < walked.size(); ++i) {
            EXPECT_EQ(kept[i].graphic, walked[i].graphic) << "frame " << frame << " at " << i;
            // No group fades anything here, so each listed graphic has a corner in the batch and
            // no alpha check is needed.
            expected.emplace_back(walked[i].graphic->placedVertices().at(0).position);
        }
        EXPECT_EQ(Corners(*canvas), expected) << "frame " << frame;
    }
}

// A canvas replaced by another on the same object in one frame: the new one hears of changes.
TEST_F(CanvasRedrawTest, ACanvasAddedWhereOneWasRemovedRedrawsOnChange) {
    Canvas* old = MakeCanvas("ui");
    // Only the canvas component is destroyed below. The object lives on, so this reference stays
    // usable.
    GameObject& object = old->gameObject();
    scene.Destroy(old);
    // Added before any frame has run since the removal, so the old canvas's departure must not
    // undo what the new one has set up on the object.
    auto* canvas = object.AddComponent<Canvas>();
    Frame();
    // Made after the new canvas has had a frame, so it is drawn only if the canvas learns of the
    // added child.
    CountingQuad* quad = MakeQuad("late", object.transform(), {0, 0});
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 6u);
    // A second change, in the other direction, shows that the canvas goes on hearing of them after
    // its first redraw.
    quad->gameObject().SetActive(false);
    Frame();
    EXPECT_EQ(canvas->batch().vertices.size(), 0u);
}

}  // namespace
}  // namespace uitest
