#pragma once
// A scene with a 540 x 960 screen, canvases scaled from the 1080 x 1920 reference (so one
// canvas unit is half a pixel), images placed by centre, and a pointer driven through the
// scene's Input as the backend does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/Support.h"

namespace uitest {

using namespace engine;

// Writes every event it receives into a shared log as "event:object".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    explicit Recorder(std::vector<std::string>& log) : log_(log) {}
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begindrag"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("enddrag"); }

private:
    void Note(const char* what) { log_.push_back(std::string(what) + ":" + gameObject().name); }
    std::vector<std::string>& log_;
};

// Screen pixels of a canvas point (canvas units from the screen centre, scale 0.5).
inline Vec2 Px(Vec2 canvasPoint) { return Vec2(270, 480) + canvasPoint * 0.5f; }

class UiTest : public ::testing::Test, public testsupport::PointerDriver {
protected:
    void SetUp() override {
        savedW_ = Screen::width;
        savedH_ = Screen::height;
        savedDpi_ = Screen::dpi;
        Screen::width = 540;
        Screen::height = 960;
        Screen::dpi = 96;
    }
    void TearDown() override {
        Screen::width = savedW_;
        Screen::height = savedH_;
        Screen::dpi = savedDpi_;
    }

    Canvas* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = scene.Create<RectTransform>(name);
        auto* canvas = go->AddComponent<Canvas>();
        canvas->sortingOrder = order;
        go->AddComponent<CanvasScaler>();
        canvas->UpdateRootLayout();
        return canvas;
    }
    // An image of the given size centred at pos (canvas units from the parent's centre).
    Image* MakeImage(const std::string& name, Transform& parent, Vec2 pos, Vec2 size) {
        GameObject* go = scene.Create<RectTransform>(name, &parent);
        auto& rt = static_cast<RectTransform&>(go->transform());
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(pos);
        return go->AddComponent<Image>();
    }
    Recorder* Record(Component* c) { return c->gameObject().AddComponent<Recorder>(log); }
    EventSystem* MakeEventSystem() { return scene.Create("EventSystem")->AddComponent<EventSystem>(); }

    void Frame() { scene.Step(testsupport::kDisplayFrame); }
    Scene& PointerScene() override { return scene; }
    void PointerFrame() override { Frame(); }
    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;  // outlives the scene, whose teardown still sends exits
    Scene scene;

private:
    int savedW_ = 0, savedH_ = 0;
    float savedDpi_ = 96;
};

using Events = std::vector<std::string>;

}  // namespace uitest
