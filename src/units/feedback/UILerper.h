#pragma once
// Flies an icon across the UI from one world point to another on game time and reports its
// landing (the coin that flies to the coin counter). The flight rectangle is the UI plane that
// callers convert screen points onto.
#include <functional>
#include <memory>
#include <string_view>

#include "core/Singleton.h"
#include "engine/Math.h"
#include "engine/ObjectPool.h"
#include "engine/ui/RectTransform.h"

class UILerper : public Internal::Core::Singleton<UILerper> {
public:
    engine::RectTransform* flightRectangle = nullptr;
    std::unique_ptr<engine::ObjectPool> pool;  // copies carry a FlyingIcon
    engine::Transform* parent = nullptr;       // the UI parent of icons in flight

    // The end action runs once, when the icon lands; the icon returns to the pool after it.
    void Move(std::string_view text, engine::Vec3 start, engine::Vec3 end, float duration, std::function<void()> endAction);
    // Room for this many icons in flight at once: copies in the pool, their quads in the canvas.
    void Reserve(int icons);
};
