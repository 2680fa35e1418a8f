#pragma once
// An on/off switch: a click while interactable flips isOn and raises onValueChanged; its
// graphic (the check mark) is enabled exactly while it is on.
#include "engine/Object.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Weak<Graphic> graphic;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void Start() override;

private:
    void ShowGraphic();
    bool isOn_ = true;
};

}  // namespace engine
