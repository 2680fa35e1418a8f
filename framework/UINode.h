#pragma once
// A piece of the UI that the game reaches by its id through the UI root (a layer, a window, a
// touch area). Toggle shows or hides it by switching its object on or off.
#include <string>

#include "engine/Component.h"

namespace framework {

class UINode : public engine::Component {
public:
    std::string id;

    virtual void Toggle(bool visible);
    bool IsVisible() const;
};

}  // namespace framework
