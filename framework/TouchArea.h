#pragma once
// An invisible area of the UI that reports the pointer's presses on it to whoever listens to
// the class-wide AreaTouched event, with its node id and the kind of event.
#include <string>

#include "engine/ui/PointerHandlers.h"
#include "framework/Event.h"
#include "framework/UINode.h"

namespace framework {

enum class TouchEventType { PointerDown, PointerUp, Click };

struct TouchEvent {
    std::string nodeId;
    TouchEventType type = TouchEventType::PointerDown;
};

class TouchArea : public UINode,
                  public engine::IPointerDownHandler,
                  public engine::IPointerUpHandler,
                  public engine::IPointerClickHandler {
public:
    static Event<const TouchEvent&>& AreaTouched();

    // What the pointer does on the area; tests and the pointer handlers raise it alike.
    void Touch(TouchEventType type) const;

    void OnPointerDown(engine::PointerEventData&) override { Touch(TouchEventType::PointerDown); }
    void OnPointerUp(engine::PointerEventData&) override { Touch(TouchEventType::PointerUp); }
    void OnPointerClick(engine::PointerEventData&) override { Touch(TouchEventType::Click); }
};

}  // namespace framework
