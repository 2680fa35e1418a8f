#pragma once
// A shared reference to a scene object's transform; it reads as none once the object is gone.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/Event.h"

namespace framework {

class TransformValue {
public:
    engine::Transform* Value() const {
        engine::GameObject* go = owner_.get();
        return go ? &go->transform() : nullptr;
    }
    void SetValue(engine::Transform* value) {
        if (Value() == value) return;
        owner_.Reset(value ? &value->gameObject() : nullptr);
        Changed.Invoke(value);
    }

    Event<engine::Transform*> Changed;

private:
    engine::Weak<engine::GameObject> owner_;
};

}  // namespace framework
