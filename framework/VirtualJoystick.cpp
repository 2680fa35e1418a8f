/*
 * Turns a thumb press or held keys into one deflection, published on every update. Update turns on
 * held_: an accepted press fixes centre_, and until release the pointer's offset from it drives
 * both knob and value; otherwise the discs are hidden and the keys are read. Sizes are worked out
 * from the current screen at each use, so they follow a change of resolution even during a press.
 */
#include "framework/VirtualJoystick.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyCode.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiBuild.h"

namespace framework {

namespace {

using engine::Vec2;

constexpr int kSortingOrder = 50;         // above the game's canvases, below full-screen overlays
constexpr float kKnobShare = 0.45f;       // knob diameter over the ring's
const engine::Color kRingColor{1, 1, 1, 0.22f};
const engine::Color kKnobColor{1, 1, 1, 0.6f};

// Sized and placed when it shows.
engine::RectTransform& Disc(engine::Scene& scene, const char* name, engine::Transform& parent, engine::Color color) {
    engine::RectTransform& rect = engine::UiBuild::Place(scene, name, parent, Vec2(0.5f), Vec2(0), Vec2(0));
    engine::UiBuild::Panel(rect.gameObject(), color, false, "circle");
    rect.gameObject().SetActive(false);
    return rect;
}

struct KeyAxis {
    int key;
    Vec2 push;
};
constexpr KeyAxis kKeys[] = {
    {engine::KeyCode::Right, {1, 0}}, {'d', {1, 0}}, {engine::KeyCode::Left, {-1, 0}}, {'a', {-1, 0}},
    {engine::KeyCode::Up, {0, 1}},    {'w', {0, 1}}, {engine::KeyCode::Down, {0, -1}}, {'s', {0, -1}},
};

}  // namespace

VirtualJoystick* VirtualJoystick::Create(engine::Scene& scene, std::shared_ptr<JoystickData> data) {
    engine::GameObject* go = scene.Create<engine::RectTransform>("Virtual Joystick");
    go->AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto* stick = go->AddComponent<VirtualJoystick>();
    stick->joystickData = std::move(data);
    stick->ring = &Disc(scene, "Ring", go->transform(), kRingColor);
    stick->knob = &Disc(scene, "Knob", go->transform(), kKnobColor);
    return stick;
}

Vec2 VirtualJoystick::Deflection(Vec2 centre, Vec2 pointer, float radiusPixels) {
    // A zero radius, as on a screen of no size, would divide by zero below.
    if (radiusPixels <= 0) return Vec2(0);
    Vec2 d = (pointer - centre) / radiusPixels;
    float length = glm::length(d);
    // With a radius of 100, an offset of (30, 40) gives (0.3, 0.4); (300, 400) gives (3, 4), of
    // length 5, which is cut to (0.6, 0.8).
    return length > 1 ? d / length : d;
}

Vec2 VirtualJoystick::KeyDeflection(const engine::Input& input) {
    Vec2 push(0);
    for (const KeyAxis& k : kKeys)
        if (input.GetKey(k.key)) push += k.push;
    push = glm::clamp(push, Vec2(-1), Vec2(1));  // an arrow and its letter count once
    float length = glm::length(push);
    // Right and Up give (1, 1), scaled to about (0.71, 0.71); opposite keys cancel to zero, which
    // must not be divided by its length.
    return length > 0 ? push / length : push;
}

float VirtualJoystick::radiusPixels() const {
    return radius * static_cast<float>(std::min(engine::Screen::width, engine::Screen::height));
}

bool VirtualJoystick::StartsPress(Vec2 position) const {
    if (position.y >= activeHeight * static_cast<float>(engine::Screen::height)) return false;
    const engine::EventSystem* events = engine::EventSystem::Current(scene());
    return !events || !events->IsPointerOverUI(position);
}

void VirtualJoystick::Update() {
    const engine::Input& input = scene().input;
    // Tested only when the pointer goes down, so a press begun elsewhere cannot slide into the
    // area and take the stick.
    if (!held_ && input.pointerWentDown && StartsPress(input.pointerPosition)) {
        held_ = true;
        centre_ = input.pointerPosition;
    }
    // Comes after the press test, so a press that starts and ends within one frame is dropped
    // before anything shows.
    if (held_ && (!input.pointerHeld || input.pointerWentUp)) held_ = false;

    if (held_) {
        Vec2 deflection = Deflection(centre_, input.pointerPosition, radiusPixels());
        // Placed from the clamped deflection, not the pointer, so the knob's centre stops at the
        // rim.
        Show(centre_ + deflection * radiusPixels());
        Publish(deflection);
        return;
    }
    if (ring) ring->gameObject().SetActive(false);
    if (knob) knob->gameObject().SetActive(false);
    Publish(KeyDeflection(input));
}

void VirtualJoystick::OnDisable() {
    // Forgetting the press means that a finger still down on re-enabling must press again;
    // publishing zero keeps the last deflection from lingering in the shared data.
    held_ = false;
    Publish(Vec2(0));
}

void VirtualJoystick::Show(Vec2 knobPosition) {
    float diameter = 2 * radiusPixels();
    if (ring) {
        ring->SetSizeDelta(Vec2(diameter));
        Place(*ring, centre_);
    }
    if (knob) {
        knob->SetSizeDelta(Vec2(diameter * kKnobShare));
        Place(*knob, knobPosition);
    }
}

void VirtualJoystick::Place(engine::RectTransform& element, Vec2 screenPoint) const {
    element.gameObject().SetActive(true);
    auto* parent = dynamic_cast<engine::RectTransform*>(element.parent());
    Vec2 local = screenPoint;
    if (parent) engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screenPoint, nullptr, local);
    element.SetAnchoredPosition(local);
}

void VirtualJoystick::Publish(Vec2 deflection) {
    // SetValue ignores an equal value, so publishing every frame raises Changed only when the
    // deflection differs.
    if (joystickData) joystickData->SetValue(JoystickInput{deflection});
}

}  // namespace framework
