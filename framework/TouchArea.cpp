/*
 * All touch areas raise one shared event; listeners tell them apart by the id it carries.
 */
#include "framework/TouchArea.h"

namespace framework {

Event<const TouchEvent&>& TouchArea::AreaTouched() {
    static Event<const TouchEvent&> event;
    return event;
}

void TouchArea::Touch(TouchEventType type) const { AreaTouched().Invoke(TouchEvent{id, type}); }

}  // namespace framework
