#pragma once
// One copy of the icon that UILerper flies across the UI: the text that shows it (an inline
// sprite tag) and what to do when it lands. Keeping the landing action on the copy keeps the
// flight's closure to two pointers, so a flight allocates nothing.
#include <functional>

#include "engine/Component.h"
#include "engine/ui/Text.h"

class FlyingIcon : public engine::Component {
public:
    engine::Text* text = nullptr;
    std::function<void()> endAction;
};
