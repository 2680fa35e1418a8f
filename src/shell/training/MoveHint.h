#pragma once
// The yard's line that tells a newcomer how to move. It stands until the stick first leaves
// its rest, then hides for the rest of the scene: one move shows that it was understood.
#include <memory>

#include "engine/Component.h"
#include "framework/JoystickData.h"

class MoveHint : public engine::Component {
public:
    static constexpr const char* kName = "Move Hint";

    std::shared_ptr<framework::JoystickData> joystick;

protected:
    void Update() override;
};
