#pragma once
// Watches whether the pointer lies inside one UI rectangle (the action area) and raises an
// event on each crossing: enter when it comes in, exit when it leaves, never two of a kind in a
// row. The lower and left edges belong to the area, the upper and right ones do not. Nothing
// happens when it is enabled: a pointer already inside is reported on the first frame.
#include "engine/Component.h"
#include "engine/ui/UIEvent.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Internal::Raycast {

class ScreenRaycast : public engine::Component {
public:
    engine::Canvas* canvas = nullptr;             // holds the area; its camera maps the pointer
    engine::RectTransform* actionArea = nullptr;  // the watched rectangle
    engine::UIEvent<> OnPointerEnter;
    engine::UIEvent<> OnPointerExit;
    bool Inside = false;

protected:
    void Update() override;
};

}  // namespace Internal::Raycast
