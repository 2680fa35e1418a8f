#pragma once
// The coin counter in the top-right corner: the registry of saved counters with one display,
// "coin", whose amount and coin icon sit on a dark panel that widens to the left as the number
// grows. It draws on its own canvas, above the upgrade screen, so a refused payment is seen to
// shake. The save manager binds the display to the saved coins when it starts.
namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace Internal::SavedMeta {
class SavedMeta;
}

struct CoinCounterTemplate {
    static constexpr const char* kKey = "coin";

    static Internal::SavedMeta::SavedMeta& Build(engine::Scene& scene, engine::Transform& canvas, int sortingOrder);
    // One coin display, as the registry builds it under its holder.
    static engine::GameObject* BuildDisplay(engine::Scene& scene, engine::Transform* parent);
};
