/*
 * Collects general helpers: random picks, ballistic and plane maths, copying of transforms and
 * cameras, colour tweens, material property writes, render texture capture, screen rectangles,
 * image fades and the clearing of child objects. The state kept here between calls is a static
 * pool of colour jobs. AnimateShaderColor goes through ColourTween, which takes a free job, fills
 * it and starts a tween on the renderer's scene; each step of that tween writes through SetColor.
 * PrepareColourTweens can fill the pool in advance.
 */
#include "core/Helper.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Png.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

using namespace engine;

namespace Internal::Core {

Vec3 Helper::GetForwardIgnoreY(Vec3 start, Vec3 end) {
    return NormalizedOrZero(Vec3(end.x - start.x, 0, end.z - start.z));
}

// Each axis is drawn on its own, so the points fill a square, not a disc: with radius 5, a corner
// near (5, 0, 5) is about 7.07 from the centre.
Vec3 Helper::RandomXZ(float radius) {
    float x = engine::Random::Range(-radius, radius);
    float z = engine::Random::Range(-radius, radius);
    return {x, 0, z};
}

Vec3 Helper::RandomVerticalRotation() { return {0, engine::Random::Range(0.0f, 360.0f), 0}; }

bool Helper::IsPossible(float chance) { return engine::Random::Range(0.0f, 1.0f) < chance; }
bool Helper::IsPossible(float chance, float max) { return engine::Random::Range(0.0f, max) < chance; }

// A point exactly at distance counts as in range; an empty list leaves every position free.
bool Helper::NotInRange(const std::vector<Vec3>& list, Vec3 position, float distance) {
    for (const Vec3& p : list)
        if (glm::distance(p, position) <= distance) return false;
    return true;
}

Color Helper::Random(const Gradient& gradient) { return gradient.Evaluate(engine::Random::Range(0.0f, 1.0f)); }

Color Helper::GetRandomColor() {
    float r = engine::Random::Range(0.0f, 1.0f);
    float g = engine::Random::Range(0.0f, 1.0f);
    float b = engine::Random::Range(0.0f, 1.0f);
    return {r, g, b, 1};
}

// Writes key as a two-digit number in base 255, red the low digit and green the high one: 300
// becomes r 45, g 1, and GetIndexFromSRGBColor gives 1 * 255 + 45 = 300 again. Keys 0 to 65279
// survive the round trip.
Color32 Helper::GetSRGBColor(int key) {
    Color32 c;
    c.r = static_cast<std::uint8_t>(key % 255);
    c.g = static_cast<std::uint8_t>((key / 255) & 0xFF);
    c.b = 0;
    c.a = 255;
    return c;
}

int Helper::GetIndexFromSRGBColor(Color32 color) { return color.g * 255 + color.r; }

// Launch velocity for a throw at angle degrees; gravity.y must be negative. On level ground h is 0
// and the speed is sqrt(g * range / sin(2a)): with gravity 10, range 10 and 45 degrees that is 10,
// or about 7.07 forward and 7.07 up, and the 1.41 seconds of flight cover the 10 units.
Vec3 Helper::BallisticVelocityVector(Vec3 initialPos, Vec3 finalPos, float angle, Vec3 gravity) {
    float a = angle * 0.0174533f;
    Vec3 d = initialPos - finalPos;
    float range = std::sqrt(d.x * d.x + d.z * d.z);
    float h = d.y;
    float cosA = std::cos(a);
    float v = std::sqrt(-gravity.y * range * range / (2 * h * cosA * cosA + range * std::sin(2 * a)));
    Vec3 u = NormalizedOrZero(finalPos - initialPos);
    return {v * cosA * u.x, v * std::sin(a), v * cosA * u.z};
}

std::optional<Vec3> Helper::RayPlanePoint(const Camera& cam, float height) {
    Vec3 origin = cam.transform().position();
    Vec3 dir = cam.transform().forward();
    // Plane y = height with its normal up.
    float denom = dir.y;
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::abs(denom) < 1e-6f) return std::nullopt;
    float t = (height - origin.y) / denom;
    // Here the crossing lies at the camera or behind it. From y = 10 with dir.y = -0.5, height 0
    // gives t = 20 and passes.
    if (t <= 0) return std::nullopt;
    return origin + dir * t;
}

void Helper::Mimic(Camera& target, const Camera& from) {
    target.orthographic = from.orthographic;
    target.fieldOfView = from.fieldOfView;
    target.orthographicSize = from.orthographicSize;
    target.nearClipPlane = from.nearClipPlane;
    target.farClipPlane = from.farClipPlane;
}

void Helper::MimicFov(Camera& target, const Camera& from) { target.fieldOfView = from.fieldOfView; }

// Position and rotation are copied in world space but the scale is local, so the sizes match only
// when the parents' scales do.
void Helper::Mimic(const Transform& source, Transform& target) {
    target.SetPosition(source.position());
    target.SetRotation(source.rotation());
    target.SetLocalScale(source.localScale());
}

void Helper::FitInsideParent(Transform& transform, Transform& parent) {
    transform.SetParent(&parent, true);
    Fit(transform);
}

void Helper::Fit(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalRotation(Quat(1, 0, 0, 0));
    transform.SetLocalScale(Vec3(1));
}

void Helper::DecreaseClamped(int& value) {
    value -= 1;
    if (value < 0) value = 0;
}

namespace {

// What one colour tween writes. Hit flashes start all through a battle, so the jobs are pooled
// and a tween's setter holds only a job's address and the run it belongs to: starting one
// allocates nothing after warm-up. A job is free once its tween has ended or been killed, or
// its renderer is gone (and with it, perhaps, the scene whose tweens the handle names).
struct ColourJob {
    Tween tween;
    Weak<Renderer> target;
    // Held by address and not owned: the caller's block has to live as long as the tween writes.
    MaterialPropertyBlock* block = nullptr;
    std::string key;
    Color from, to;
    std::vector<int> slots;
    std::uint32_t run = 0;  // bumped at every reuse; a setter of an earlier run writes nothing
};

// Slots one job colours without growing its list: a skin's highlight indexes.
constexpr std::size_t kJobSlots = 8;

// The jobs are held by pointer so that their addresses survive growth of the vector; running
// setters keep such an address.
std::vector<std::unique_ptr<ColourJob>>& Jobs() {
    static std::vector<std::unique_ptr<ColourJob>> jobs;
    return jobs;
}

std::unique_ptr<ColourJob> NewJob() {
    auto job = std::make_unique<ColourJob>();
    job->slots.reserve(kJobSlots);
    return job;
}

// Searches round the ring once: with three jobs and next at 2 it tries 2, 0, 1. A job is skipped
// only while its renderer lives and its tween is active. If all are busy the pool grows by one,
// and an empty pool skips the loop, so the modulo never meets zero.
ColourJob& FreeJob() {
    std::vector<std::unique_ptr<ColourJob>>& jobs = Jobs();
    static std::size_t next = 0;  // where the search starts: just after the last job handed out
    for (std::size_t n = 0; n < jobs.size(); ++n) {
        const std::size_t i = (next + n) % jobs.size();
        ColourJob& job = *jobs[i];
        if (job.target && job.tween.IsActive()) continue;
        next = i + 1;
        return job;
    }
    jobs.push_back(NewJob());
    next = 0;
    return *jobs.back();
}

// A colour tween from 0 to 1 that writes through SetColor into the given slots.
template <class Slots>
Tween ColourTween(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, Color from, Color to, float duration,
                  Ease ease, const Slots& slots) {
    ColourJob& job = FreeJob();
    const std::uint32_t run = ++job.run;
    job.target = &renderer;
    job.block = &mpb;
    job.key = key;
    job.from = from;
    job.to = to;
    job.slots.assign(std::begin(slots), std::end(slots));
    ColourJob* self = &job;
    job.tween = renderer.scene().tweens.Float(0, 1, duration, [self, run](float p) {
        Renderer* r = self->run == run ? self->target.get() : nullptr;
        if (!r) return;
        // An ease may overshoot the range 0 to 1; the clamp keeps the colour between from and to.
        Color c = self->from + (self->to - self->from) * std::clamp(p, 0.0f, 1.0f);
        for (int slot : self->slots) Helper::SetColor(*r, *self->block, self->key, c, slot);
    });
    job.tween.SetEase(ease).SetTarget(&renderer);
    return job.tween;
}

}  // namespace

// Tops the pool up to running jobs. It only ever grows the pool: a negative number, or one below
// the present size, adds nothing.
void Helper::PrepareColourTweens(int running) {
    std::vector<std::unique_ptr<ColourJob>>& jobs = Jobs();
    const auto wanted = static_cast<std::size_t>(std::max(0, running));
    jobs.reserve(wanted);
    while (jobs.size() < wanted) jobs.push_back(NewJob());
}

Tween Helper::AnimateShaderColor(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, Color fromColor,
                                 Color toColor, float duration, Ease ease) {
    static constexpr int kFirstSlot[] = {0};
    return ColourTween(renderer, mpb, key, fromColor, toColor, duration, ease, kFirstSlot);
}

Tween Helper::AnimateShaderColor(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, Color fromColor,
                                 Color toColor, float duration, Ease ease, const std::vector<int>& indexes) {
    return ColourTween(renderer, mpb, key, fromColor, toColor, duration, ease, indexes);
}

// Reads slot 0's block, changes one key and writes it back, so other values already set on the
// slot are carried over. The caller's mpb is working space for this. SetVector, SetColor and
// SetTexture follow the same three steps.
void Helper::SetFloat(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, float value) {
    renderer.GetPropertyBlock(mpb, 0);
    mpb.SetFloat(key, value);
    renderer.SetPropertyBlock(mpb, 0);
}

void Helper::SetVector(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, Vec2 value) {
    renderer.GetPropertyBlock(mpb, 0);
    mpb.SetVector(key, Vec4(value, 0, 0));
    renderer.SetPropertyBlock(mpb, 0);
}

void Helper::SetColor(SpriteRenderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, Color value) {
    renderer.GetPropertyBlock(mpb);
    mpb.SetColor(key, value);
    renderer.SetPropertyBlock(mpb);
}

void Helper::SetColor(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, Color value, int matIndex) {
    renderer.GetPropertyBlock(mpb, matIndex);
    mpb.SetColor(key, value);
    renderer.SetPropertyBlock(mpb, matIndex);
}

void Helper::SetTexture(Renderer& renderer, MaterialPropertyBlock& mpb, const std::string& key, const Texture* value) {
    renderer.GetPropertyBlock(mpb, 0);
    mpb.SetTexture(key, value);
    renderer.SetPropertyBlock(mpb, 0);
}

// The unique_ptr passed in owns the texture; the camera and the caller get plain pointers. A
// texture it held before is destroyed by the assignment, so other pointers to that one must not be
// used afterwards.
RenderTexture* Helper::CreateRenderTexture(Camera& cam, std::unique_ptr<RenderTexture>& renderTexture, std::pair<int, int> screenSize,
                                           RenderTextureFormat textureFormat, FilterMode filterMode) {
    renderTexture = std::make_unique<RenderTexture>(screenSize.first, screenSize.second, 0, textureFormat);
    renderTexture->filterMode = filterMode;
    cam.targetTexture = renderTexture.get();
    return renderTexture.get();
}

std::unique_ptr<Texture2D> Helper::ToTexture2D(RenderTexture& renderTexture) { return renderTexture.ToTexture2D(); }

bool Helper::WriteToFile(RenderTexture& renderTexture, const std::string& path) { return WriteToFile(*ToTexture2D(renderTexture), path); }

bool Helper::WriteToFile(const Texture2D& texture2D, const std::string& path) { return engine::Png::Write(texture2D, path); }

// Corner 0 is the bottom-left one and supplies the origin; the size is the local size times the
// world scale, which suits a rectangle that is not rotated.
Rect Helper::GetWorldRect(const RectTransform& rt) {
    auto corners = rt.GetWorldCorners();
    Vec3 scale = rt.lossyScale();
    Rect r = rt.rect();
    return {corners[0].x, corners[0].y, r.width * scale.x, r.height * scale.y};
}

// Flips y to count from the top: on a screen 1920 pixels high, a top edge at 1800 becomes 120.
// Width and height are differences and need no flip.
Rect Helper::GetScreenPositionFromRect(const RectTransform& rt, const Camera* camera) {
    auto corners = rt.GetWorldCorners();
    Vec2 bottomLeft = RectTransformUtility::WorldToScreenPoint(camera, corners[0]);
    Vec2 topLeft = RectTransformUtility::WorldToScreenPoint(camera, corners[1]);
    Vec2 topRight = RectTransformUtility::WorldToScreenPoint(camera, corners[2]);
    float screenHeight = camera ? static_cast<float>(camera->pixelHeight()) : static_cast<float>(engine::Screen::height);
    return {topLeft.x, screenHeight - topLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

// Takes the transform's position as the centre, so the pivot has to be in the middle. A width of
// 100 at scale 2, centred on x = 500, gives left 400 and width 200.
Rect Helper::ScreenPosition(const RectTransform& transform) {
    Vec3 scale = transform.lossyScale();
    Rect r = transform.rect();
    float w = r.width * scale.x, h = r.height * scale.y;
    Vec3 centre = transform.position();
    return {centre.x - w / 2, centre.y - h / 2, w, h};
}

Tween Helper::GoFade(Graphic& image, float targetAlpha, float duration, Ease ease, bool isIndependentUpdate, float delay,
                     std::optional<float> startAlpha, std::function<void()> onEndCallback) {
    Color color = image.color();
    // Applied at once, so the start value shows during the delay too; without it the fade begins
    // from the current alpha.
    if (startAlpha) {
        color.a = *startAlpha;
        image.SetColor(color);
    }
    // The graphic may be destroyed while the fade runs: write only while it lives.
    Weak<Graphic> target(&image);
    // The setter writes its own copy of the colour, so a change of red, green or blue made during
    // the fade is overwritten at the next step.
    Tween t = image.scene().tweens.Float(color.a, targetAlpha, duration, [target, color](float x) mutable {
        color.a = x;
        if (Graphic* g = target.get()) g->SetColor(color);
    });
    t.SetEase(ease).SetDelay(delay).SetUpdate(isIndependentUpdate ? TweenClock::Realtime : TweenClock::Scaled).SetTarget(&image);
    if (onEndCallback) t.OnComplete(std::move(onEndCallback));
    return t;
}

namespace {
// Keeps the width and derives the height: a 200 x 100 picture in a rectangle 300 wide gets the
// height 150. The width is written as a size delta, so the horizontal anchors have to coincide.
void SetHeightByAspect(RectTransform& rt, float pictureWidth, float pictureHeight) {
    float w = rt.rect().width;
    rt.SetSizeDelta({w, w / (pictureWidth / pictureHeight)});
}
}  // namespace

void Helper::SetImageSize(Image& image) {
    if (!image.sprite()) throw std::invalid_argument("SetImageSize: image '" + image.gameObject().name + "' has no sprite");
    SetHeightByAspect(image.rectTransform(), image.sprite()->rect.width, image.sprite()->rect.height);
}

void Helper::SetImageSize(RawImage& rawImage) {
    if (!rawImage.texture())
        throw std::invalid_argument("SetImageSize: raw image '" + rawImage.gameObject().name + "' has no texture");
    SetHeightByAspect(rawImage.rectTransform(), static_cast<float>(rawImage.texture()->width()),
                      static_cast<float>(rawImage.texture()->height()));
}

void Helper::SetAllActive(const std::vector<Weak<GameObject>>& list, bool state) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        GameObject* go = list[i].get();
        // Elements before the missing one have already been switched by now.
        if (!go) throw std::invalid_argument("SetAllActive: element " + std::to_string(i) + " of the list is missing");
        go->SetActive(state);
    }
}

void Helper::SetAllActive(const std::vector<std::vector<Weak<GameObject>>>& list, bool state) {
    SetAllActive(list, {}, state);
}

// Unlike the flat list, missing objects are skipped here. An object in alwaysFalseList is switched
// off whatever state says.
void Helper::SetAllActive(const std::vector<std::vector<Weak<GameObject>>>& list,
                          const std::unordered_set<const GameObject*>& alwaysFalseList, bool state) {
    for (const auto& inner : list)
        for (const Weak<GameObject>& w : inner)
            if (GameObject* go = w.get()) go->SetActive(alwaysFalseList.count(go) ? false : state);
}

namespace {
Tweens& TweensOf(const Transform& t) { return t.gameObject().scene().tweens; }
}  // namespace

// Kills the tweens whose target is a direct child's Transform; deeper levels are not visited.
void Helper::KillChildTweens(Transform& transform) {
    for (int i = 0; i < transform.childCount(); ++i) TweensOf(transform).Kill(transform.GetChild(i));
}

// Takes the first child until none is left, so the action has to move each child out from under
// transform. If it leaves one in place, the error and the return stop a loop that would never end.
void Helper::KillChildTweensAndDespawn(Transform& transform, const DespawnAction& OnDespawnAction) {
    while (transform.childCount() > 0) {
        Transform* child = transform.GetChild(0);
        TweensOf(transform).Kill(child);
        OnDespawnAction(&child->gameObject(), 0);
        if (transform.childCount() > 0 && transform.GetChild(0) == child) {
            engine::Log::Error("KillChildTweensAndDespawn: the despawn action left '" + child->gameObject().name + "' under '" +
                               transform.gameObject().name + "'");
            return;
        }
    }
}

void Helper::KillChildTweensAndDestroy(Transform& transform) {
    // A copy, since destroying a child can change the list being walked.
    std::vector<Transform*> children = transform.children();
    for (Transform* child : children) {
        TweensOf(transform).Kill(child);
        transform.gameObject().scene().Destroy(&child->gameObject());
    }
}

void Helper::DestroyAllChildren(Transform& transform) {
    std::vector<Transform*> children = transform.children();
    for (Transform* child : children) transform.gameObject().scene().Destroy(&child->gameObject());
}

// Destroys at most one child, the first that OnCanDestroy accepts, after telling OnChildDestroy if
// that is set.
void Helper::DestoryChildsBreak(Transform& transform, const CanDestroy& OnCanDestroy, const OnChildDestroy& OnChildDestroy) {
    std::vector<Transform*> children = transform.children();
    for (Transform* child : children) {
        if (!OnCanDestroy(child)) continue;
        if (OnChildDestroy) OnChildDestroy(child);
        transform.gameObject().scene().Destroy(&child->gameObject());
        return;
    }
}

}  // namespace Internal::Core
