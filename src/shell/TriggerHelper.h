#pragma once
// Relays a trigger volume's entries by colliders of one tag to a scene event.
#include <string>

#include "engine/Component.h"
#include "framework/Event.h"

class TriggerHelper : public engine::Component {
public:
    std::string tagFilter;
    framework::Event<> onTrigger;

    void OnTriggerEnter(engine::Collider& other) override;
};
