/*
 * Assembles the ad service's object tree in code: a root that holds the service, and under it one
 * canvas for the full-screen ad and one for the banner. Small helpers place a rectangle, stretch
 * one over its parent, and add a picture or a text to it; the two builders combine them and store
 * the parts that FullScreenAd and BannerStrip change later. Build joins it all under an inactive
 * root and activates it last, which is what lets the service find its panels when it wakes.
 */
#include "adservice/AdServiceTemplate.h"

#include <string>

#include "adservice/AdService.h"
#include "adservice/BannerStrip.h"
#include "adservice/FullScreenAd.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"

namespace adservice {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

const Color kBackdrop{0.03f, 0.04f, 0.09f, 0.94f};
const Color kCard{0.16f, 0.36f, 0.62f, 1};
const Color kCardEdge{1.0f, 0.80f, 0.22f, 1};
const Color kBadge{1.0f, 0.80f, 0.22f, 1};
const Color kDarkInk{0.10f, 0.12f, 0.18f, 1};
const Color kInk{0.97f, 0.97f, 1.0f, 1};
const Color kClose{0.90f, 0.30f, 0.26f, 1};
const Color kStar{1.0f, 0.86f, 0.35f, 1};

// Both anchors are the same point, so size is the rectangle's real size and position is its offset
// from that point of the parent: anchor {0.5, 0} with position {0, 170} lies 170 units above the
// middle of the bottom edge.
RectTransform& Place(engine::Scene& scene, const std::string& name, engine::Transform& parent, Vec2 anchor, Vec2 position,
                     Vec2 size) {
    auto& r = static_cast<RectTransform&>(scene.Create<RectTransform>(name, &parent)->transform());
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(position);
    return r;
}

// Anchors at opposite corners with a zero size delta make the rectangle exactly as large as its
// parent, and it follows when the parent changes size.
RectTransform& Stretch(engine::Scene& scene, const std::string& name, engine::Transform& parent) {
    auto& r = static_cast<RectTransform&>(scene.Create<RectTransform>(name, &parent)->transform());
    r.SetAnchors(Vec2(0), Vec2(1));
    r.SetSizeDelta(Vec2(0));
    return r;
}

// Adds a tinted picture, or a plain coloured rectangle when sprite is null. catchesPointer decides
// whether taps stop here or pass to what lies behind.
engine::Image& Fill(engine::GameObject& go, Color color, const char* sprite, bool catchesPointer) {
    auto* image = go.AddComponent<engine::Image>();
    image->SetSprite(sprite ? &engine::SpriteAtlas::Default().Get(sprite) : nullptr);
    // A sprite with a border is drawn sliced, so that its corners keep their shape at any size
    // instead of being stretched.
    if (image->sprite() && image->sprite()->border != engine::Vec4(0)) image->SetType(engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(catchesPointer);
    return *image;
}

engine::Text& Label(engine::GameObject& go, const std::string& text, float size, Color color) {
    auto* label = go.AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetBold(true);
    label->SetAlignment(engine::TextAlignment::Center);
    label->SetColor(color);
    // Texts let taps through, so a tap on a button's caption reaches the button's own image.
    label->SetRaycastTarget(false);
    return *label;
}

// A screen-space canvas of its own, scaled like the game's portrait layout.
engine::GameObject& ScreenCanvas(engine::Scene& scene, const std::string& name, engine::Transform& parent, int order) {
    engine::GameObject* go = scene.Create<RectTransform>(name, &parent);
    auto* canvas = go->AddComponent<engine::Canvas>();
    canvas->sortingOrder = order;
    auto* scaler = go->AddComponent<engine::CanvasScaler>();
    scaler->referenceResolution = Vec2(1080, 1920);
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
    return *go;
}

FullScreenAd& BuildFullScreenAd(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& root = ScreenCanvas(scene, "Full Screen Ad", parent, AdServiceTemplate::kFullScreenOrder);
    root.GetComponent<engine::Canvas>()->SetSortingLayerName("Overlay");
    auto* ad = root.AddComponent<FullScreenAd>();
    // The backdrop takes every tap that misses the close button.
    Fill(Stretch(scene, "Backdrop", root.transform()).gameObject(), kBackdrop, nullptr, true);

    RectTransform& edge = Place(scene, "Card Edge", root.transform(), {0.5f, 0.5f}, {0, 40}, {900, 1240});
    Fill(edge.gameObject(), kCardEdge, "rounded", false);
    // The card is 32 units smaller than the edge each way, which leaves a 16-unit frame of the
    // edge colour around it.
    RectTransform& card = Place(scene, "Card", edge, {0.5f, 0.5f}, Vec2(0), {868, 1208});
    Fill(card.gameObject(), kCard, "rounded", false);

    RectTransform& badge = Place(scene, "Badge", card, {0, 1}, {100, -60}, {128, 64});
    Fill(badge.gameObject(), kBadge, "rounded", false);
    Label(Stretch(scene, "Label", badge).gameObject(), "AD", 44, kDarkInk);

    RectTransform& star = Place(scene, "Star", card, {0.5f, 0.5f}, {0, 300}, {260, 260});
    Fill(star.gameObject(), kStar, "circle", false);
    Label(Stretch(scene, "Label", star).gameObject(), "TIP", 96, kDarkInk);

    RectTransform& message = Place(scene, "Message", card, {0.5f, 0.5f}, {0, -110}, {800, 420});
    ad->message = &Label(message.gameObject(), "", 64, kInk);

    // The countdown and the close button share one spot at the bottom; FullScreenAd::Refresh keeps
    // one of the two active at a time.
    RectTransform& countdown = Place(scene, "Countdown", root.transform(), {0.5f, 0}, {0, 170}, {600, 100});
    ad->countdown = &Label(countdown.gameObject(), "", 56, kInk);

    RectTransform& close = Place(scene, "Close Button", root.transform(), {0.5f, 0}, {0, 170}, {420, 140});
    Fill(close.gameObject(), kClose, "rounded", true);
    ad->closeButton = close.gameObject().AddComponent<engine::Button>();
    // Close checks for itself that the countdown has ended, so the listener needs no condition.
    ad->closeButton->onClick.AddListener([ad] { ad->Close(); });
    Label(Stretch(scene, "Label", close).gameObject(), "CLOSE", 64, kInk);

    root.SetActive(false);
    return *ad;
}

BannerStrip& BuildBanner(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& root = ScreenCanvas(scene, "Banner", parent, AdServiceTemplate::kBannerOrder);
    auto* banner = root.AddComponent<BannerStrip>();
    RectTransform& strip = static_cast<RectTransform&>(scene.Create<RectTransform>("Strip", &root.transform())->transform());
    // Anchored along the whole bottom edge with the pivot at the bottom: the zero width delta
    // gives the full canvas width, and the strip grows upwards by kBannerHeight.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, AdServiceTemplate::kBannerHeight});
    strip.SetAnchoredPosition(Vec2(0));
    // White and the empty line are placeholders until SetContent puts in the loaded banner's
    // colour and text.
    banner->strip = &Fill(strip.gameObject(), Color{1, 1, 1, 1}, nullptr, false);
    banner->line = &Label(Stretch(scene, "Line", strip).gameObject(), "", 40, kDarkInk);
    root.SetActive(false);
    return *banner;
}

}  // namespace

AdService& AdServiceTemplate::Build(engine::Scene& scene, const AdServiceSettings& settings) {
    engine::GameObject* root = scene.Create("Ad Service");
    root->dontDestroyOnLoad = true;
    // Off while wiring, so that the service's set-up sees its panels.
    root->SetActive(false);
    auto* service = root->AddComponent<AdService>();
    // The service takes its own copy, so later changes to the caller's settings do not reach it.
    service->settings = settings;
    service->fullScreenAd = &BuildFullScreenAd(scene, root->transform());
    service->banner = &BuildBanner(scene, root->transform());
    root->SetActive(true);
    return *service;
}

}  // namespace adservice
