#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/GameUI.h"
#include "framework/WindowDirectory.h"
#include "framework/WindowManager.h"
#include "tests/engine/Support.h"

namespace {

using framework::CloseMode;
using framework::OpenMode;
using framework::Window;

class RefusingWindow : public Window {
public:
    bool Initialize(OpenMode, const framework::Parameters&, std::function<void()>) override { return false; }
};

// Windows "A", "B" and "C" and a plain node "Layer" below a bare UI root, with the window
// manager beside it; every close is noted as "id:mode".
class WindowStackTest : public ::testing::Test {
protected:
    static constexpr int kAnimationFrames = static_cast<int>(Window::kAnimationSeconds / testsupport::kExactFrame) + 2;

    WindowStackTest() {
        root = scene.Create("UI");
        root->AddComponent<framework::GameUI>();
        manager = scene.Create("Windows")->AddComponent<framework::WindowManager>();
        for (const char* id : {"A", "B", "C"}) Add<Window>(id);
        Add<RefusingWindow>("Refusing");
        auto* layer = scene.Create("Layer", &root->transform())->AddComponent<framework::UINode>();
        layer->id = "Layer";
    }

    template <class W>
    W* Add(const std::string& id) {
        auto* w = scene.Create(id, &root->transform())->AddComponent<W>();
        w->id = id;
        w->Closed.AddListener([this](Window& closed, CloseMode mode) { closes.push_back(closed.id + ":" + Name(mode)); });
        w->Toggle(false);
        return w;
    }
    static std::string Name(CloseMode mode) { return mode == CloseMode::RegularClose ? "regular" : mode == CloseMode::NonUserControlled ? "other" : "?"; }

    Window* Open(const std::string& id, OpenMode mode = OpenMode::Overlay, bool animate = false) {
        Window* w = nullptr;
        framework::WindowDirectory::OpenWindowById(id, w, "test", mode, framework::Parameters{}, true, false, animate);
        return w;
    }
    Window& Get(const std::string& id) {
        framework::UINode* node = nullptr;
        root->GetComponent<framework::GameUI>()->GetNode(id, node);
        return *dynamic_cast<Window*>(node);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Step(testsupport::kExactFrame);
    }

    testsupport::LogCapture log;
    engine::Scene scene;
    engine::GameObject* root = nullptr;
    framework::WindowManager* manager = nullptr;
    std::vector<std::string> closes;
};

// The back button closes the window opened last; a window closed another way, or opened again,
// is not met twice on the way down.
TEST_F(WindowStackTest, TheBackClosesTheLastOpenedFirstAndSkipsWindowsClosedOtherwise) {
    Open("A");
    Open("B");
    Open("C");
    Open("A");  // to the top, once
    Get("C").Close(CloseMode::RegularClose, false);
    closes.clear();
    while (manager->CloseTopWindow()) {
    }
    EXPECT_EQ(closes, (std::vector<std::string>{"A:regular", "B:regular"}));
    EXPECT_EQ(manager->Top(), nullptr);
    Frames(kAnimationFrames);  // the back closes as the player would, animated
    for (const char* id : {"A", "B", "C"}) EXPECT_FALSE(Get(id).IsVisible()) << id;
}

// A window opened as the only one closes every other open window, as not the player's doing;
// an overlay leaves them open. A change of level closes them all the same way.
TEST_F(WindowStackTest, ASingleWindowClosesTheOthersAnOverlayKeepsThem) {
    Open("A");
    Open("B");
    EXPECT_TRUE(Get("A").IsOpen());
    Open("C", OpenMode::Single);
    EXPECT_EQ(closes, (std::vector<std::string>{"A:other", "B:other"}));
    EXPECT_TRUE(Get("C").IsOpen());
    EXPECT_EQ(Get("C").openMode(), OpenMode::Single);
    closes.clear();
    Open("A");
    manager->CloseAllWindows(false);
    EXPECT_EQ(closes, (std::vector<std::string>{"A:other", "C:other"}));
}

// Nothing opens where the id names no window or the window refuses its parameters; only the
// first two are mistakes worth an error line.
TEST_F(WindowStackTest, AnUnknownIdANodeThatIsNoWindowOrARefusalOpensNothing) {
    const struct {
        const char* id;
        const char* error;  // "" for none
    } cases[] = {{"Missing", "no window \"Missing\""}, {"Layer", "\"Layer\" is not a window"}, {"Refusing", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        log.Clear();
        EXPECT_EQ(Open(c.id), nullptr);
        EXPECT_EQ(manager->Top(), nullptr);
        if (*c.error) {
            ASSERT_EQ(log.errors.size(), 1u);
            EXPECT_NE(log.errors[0].find(c.error), std::string::npos) << log.errors[0];
        } else {
            EXPECT_TRUE(log.errors.empty());
            EXPECT_FALSE(Get(c.id).IsVisible());
        }
    }
}

// Open and close animate on real time, so a paused game still sees them through. A window
// counts as closed (and says so) at once but stays shown until its animation ends; opened
// again meanwhile, it stays shown.
TEST_F(WindowStackTest, AClosingWindowStaysShownUntilItsAnimationEndsUnlessReopened) {
    scene.time.timeScale = 0;
    Window& a = *Open("A", OpenMode::Overlay, true);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, Window::kClosedScale);
    Frames(kAnimationFrames);
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(a.gameObject().GetComponent<engine::CanvasGroup>()->alpha(), 1);

    a.Close(CloseMode::RegularClose, true);
    EXPECT_EQ(closes, (std::vector<std::string>{"A:regular"}));
    EXPECT_FALSE(a.IsOpen());
    Frames(2);
    EXPECT_TRUE(a.IsVisible());
    Frames(kAnimationFrames);
    EXPECT_FALSE(a.IsVisible());

    Open("A", OpenMode::Overlay, true);
    a.Close(CloseMode::RegularClose, true);
    Frames(2);
    Open("A", OpenMode::Overlay, true);
    Frames(2 * kAnimationFrames);
    EXPECT_TRUE(a.IsVisible());
    EXPECT_TRUE(a.IsOpen());
    EXPECT_FLOAT_EQ(a.transform().localScale().x, 1);
}

}  // namespace
