#pragma once
// Class-wide utilities without state, used by every subsystem. Random draws go through the
// engine's one shared generator.
#include <functional>
#include <optional>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/Camera.h"
#include "engine/Ease.h"
#include "engine/Gradient.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/render/RenderTexture.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class MaterialPropertyBlock;
class RawImage;
class RectTransform;
class Renderer;
class SpriteRenderer;
class Texture;
class Texture2D;
}  // namespace engine

namespace Internal::Core {

class Helper {
public:
    Helper() = delete;

    // Returns one child to its pool (t: delay in seconds); it must take the child off its parent.
    using DespawnAction = std::function<void(engine::GameObject* child, float t)>;
    // Chooses the child to destroy.
    using CanDestroy = std::function<bool(engine::Transform* t)>;
    // Told just before that child is destroyed.
    using OnChildDestroy = std::function<void(engine::Transform* t)>;

    // The horizontal unit direction from start to end; zero when they coincide in x and z.
    static engine::Vec3 GetForwardIgnoreY(engine::Vec3 start, engine::Vec3 end);
    // A random offset in the horizontal square of half-size radius (x drawn first).
    static engine::Vec3 RandomXZ(float radius);
    // Euler angles (degrees) of a random turn about the vertical axis.
    static engine::Vec3 RandomVerticalRotation();

    // True when a draw in [0, 1] (or [0, max]) is strictly below chance.
    static bool IsPossible(float chance);
    static bool Possible(float chance) { return IsPossible(chance); }
    static bool IsPossible(float chance, float max);
    static bool Possible(float chance, float max) { return IsPossible(chance, max); }

    template <class T>
    static T Random(const std::vector<T>& list) {
        return list.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size()))));
    }
    template <class T>
    static T RandomRemove(std::vector<T>& list) {
        std::size_t i = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        T value = list.at(i);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return value;
    }
    // True when no point of the list lies within distance (inclusive) of position.
    static bool NotInRange(const std::vector<engine::Vec3>& list, engine::Vec3 position, float distance);

    static engine::Color Random(const engine::Gradient& gradient);
    static engine::Color GetRandomColor();
    // Integer key <-> colour, base 255: keys 0..65,279 round-trip.
    static engine::Color32 GetSRGBColor(int key);
    static int GetIndexFromSRGBColor(engine::Color32 color);

    // Launch velocity from initialPos to finalPos at elevation angle (degrees); reads gravity.y.
    static engine::Vec3 BallisticVelocityVector(engine::Vec3 initialPos, engine::Vec3 finalPos, float angle, engine::Vec3 gravity);
    // Where the camera's line of sight meets the horizontal plane at height; none when it never does.
    static std::optional<engine::Vec3> RayPlanePoint(const engine::Camera& cam, float height);

    // Projection settings (destination first); the transform form copies source onto destination.
    static void Mimic(engine::Camera& targetCamera, const engine::Camera& copyFrom);
    static void MimicFov(engine::Camera& targetCamera, const engine::Camera& copyFrom);
    static void Mimic(const engine::Transform& thisTransform, engine::Transform& targetTransform);
    static void FitInsideParent(engine::Transform& transform, engine::Transform& parent);
    static void Fit(engine::Transform& transform);

    static void DecreaseClamped(int& value);

    // Colour tweens through the renderer's property blocks, on scaled game time: the colour
    // follows the eased progress clamped to 0..1, so overshooting curves stay between the two
    // colours. The first form colours slot 0; the second every slot of indexes, in order.
    static engine::Tween AnimateShaderColor(engine::Renderer& renderer, engine::MaterialPropertyBlock& mpb,
                                            const std::string& key, engine::Color fromColor, engine::Color toColor,
                                            float duration, engine::Ease ease);
    // Room for this many colour tweens running at once (hit flashes in a battle of a given size),
    // so starting them allocates nothing.
    static void PrepareColourTweens(int running);
    static engine::Tween AnimateShaderColor(engine::Renderer& renderer, engine::MaterialPropertyBlock& mpb,
                                            const std::string& key, engine::Color fromColor, engine::Color toColor,
                                            float duration, engine::Ease ease, const std::vector<int>& indexes);

    // One property write: read the block into mpb, set key, write it back, so the other
    // overrides in the block survive. Slot 0 unless stated; the sprite form writes the
    // renderer-wide block.
    static void SetFloat(engine::Renderer& renderer, engine::MaterialPropertyBlock& mpb, const std::string& key, float value);
    // Written as (x, y, 0, 0).
    static void SetVector(engine::Renderer& renderer, engine::MaterialPropertyBlock& mpb, const std::string& key,
                          engine::Vec2 value);
    static void SetColor(engine::SpriteRenderer& renderer, engine::MaterialPropertyBlock& mpb, const std::string& key,
                         engine::Color value);
    static void SetColor(engine::Renderer& renderer, engine::MaterialPropertyBlock& mpb, const std::string& key,
                         engine::Color value, int matIndex = 0);
    static void SetTexture(engine::Renderer& renderer, engine::MaterialPropertyBlock& mpb, const std::string& key,
                           const engine::Texture* value);

    // A screenSize render texture without depth, made the camera's target; the caller owns it
    // (through renderTexture) and releases it.
    static engine::RenderTexture* CreateRenderTexture(engine::Camera& cam, std::unique_ptr<engine::RenderTexture>& renderTexture,
                                                      std::pair<int, int> screenSize, engine::RenderTextureFormat textureFormat,
                                                      engine::FilterMode filterMode);
    // A readable RGBA8 copy; leaves the render texture the active render target.
    static std::unique_ptr<engine::Texture2D> ToTexture2D(engine::RenderTexture& renderTexture);
    // PNG files, replacing what is there. False (with the path in the log) when the file
    // cannot be written.
    static bool WriteToFile(engine::RenderTexture& renderTexture, const std::string& path);
    static bool WriteToFile(const engine::Texture2D& texture2D, const std::string& path);

    // UI rectangles. World: x, y of the bottom-left corner, size scaled by the world scale.
    static engine::Rect GetWorldRect(const engine::RectTransform& rt);
    // Screen pixels through the camera (null: an overlay canvas), y measured down from the top.
    static engine::Rect GetScreenPositionFromRect(const engine::RectTransform& rt, const engine::Camera* camera);
    // The scaled rectangle centred on the element's world position.
    static engine::Rect ScreenPosition(const engine::RectTransform& transform);

    // Fades a UI graphic's alpha (its r, g, b stay as they were when the fade began). A start
    // alpha applies at once, before the delay; the end callback runs only if the fade completes.
    static engine::Tween GoFade(engine::Graphic& image, float targetAlpha, float duration, engine::Ease ease,
                                bool isIndependentUpdate, float delay, std::optional<float> startAlpha = std::nullopt,
                                std::function<void()> onEndCallback = nullptr);

    // Keeps the element's width and sets its height (through the size delta) to the picture's
    // aspect ratio. Throws std::invalid_argument when there is no picture.
    static void SetImageSize(engine::Image& image);
    static void SetImageSize(engine::RawImage& rawImage);

    // Every element must be present (throws std::invalid_argument at the first missing one).
    static void SetAllActive(const std::vector<engine::Weak<engine::GameObject>>& list, bool state);
    // Missing (destroyed or empty) entries are skipped.
    static void SetAllActive(const std::vector<std::vector<engine::Weak<engine::GameObject>>>& list, bool state);
    // As above; members of alwaysFalseList are always switched off.
    static void SetAllActive(const std::vector<std::vector<engine::Weak<engine::GameObject>>>& list,
                             const std::unordered_set<const engine::GameObject*>& alwaysFalseList, bool state);

    // Direct children only. "Kill": stop the tweens of the child transform without completing them.
    static void KillChildTweens(engine::Transform& transform);
    // Until no child is left: kill the first child's tweens and despawn it with the action. An
    // action that leaves the child in place ends the loop with an error in the log.
    static void KillChildTweensAndDespawn(engine::Transform& transform, const DespawnAction& OnDespawnAction);
    static void KillChildTweensAndDestroy(engine::Transform& transform);
    static void DestroyAllChildren(engine::Transform& transform);
    // Destroys the first child that OnCanDestroy accepts, telling OnChildDestroy first; at most one.
    static void DestoryChildsBreak(engine::Transform& transform, const CanDestroy& OnCanDestroy,
                                   const OnChildDestroy& OnChildDestroy);
};

}  // namespace Internal::Core
