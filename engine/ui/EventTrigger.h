/*
 * Each override hands its event straight to the list of the same name, so code holding the
 * component adds callbacks there instead of deriving from the interfaces.
 */
#pragma once
// Pointer events of an object as callback lists, for wiring in code without a handler class.
#include "engine/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// Through its bases this counts as a handler of all eight events even while their lists are empty,
// so a trigger added only for clicks is a drag handler too.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // The argument is a reference, so callbacks work on the caller's event data, not on a copy.
    UIEvent<PointerEventData&> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onPointerClick, onBeginDrag,
        onDrag, onEndDrag;

    void OnPointerEnter(PointerEventData& e) override { onPointerEnter.Invoke(e); }
    void OnPointerExit(PointerEventData& e) override { onPointerExit.Invoke(e); }
    void OnPointerDown(PointerEventData& e) override { onPointerDown.Invoke(e); }
    void OnPointerUp(PointerEventData& e) override { onPointerUp.Invoke(e); }
    void OnPointerClick(PointerEventData& e) override { onPointerClick.Invoke(e); }
    void OnBeginDrag(PointerEventData& e) override { onBeginDrag.Invoke(e); }
    void OnDrag(PointerEventData& e) override { onDrag.Invoke(e); }
    void OnEndDrag(PointerEventData& e) override { onEndDrag.Invoke(e); }
};

}  // namespace engine
