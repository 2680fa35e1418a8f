/*
 * Assembles the ad service's object tree in code: a root that outlives scene loads, with one
 * canvas for the full-screen ad and one for the banner as its children. Build keeps the root
 * inactive while it copies the settings and links both panels, then activates it. That order
 * matters because the service's Awake attaches its callbacks to fullScreenAd and skips this when
 * the pointer is null. The two builder functions fill the pointers that FullScreenAd and
 * BannerStrip work through, and leave their own canvases hidden.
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
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"

namespace adservice {

namespace {

using engine::Color;
using engine::RectTransform;
using engine::UiBuild;
using engine::Vec2;

const Color kBackdrop{0.03f, 0.04f, 0.09f, 0.94f};
const Color kCard{0.16f, 0.36f, 0.62f, 1};
const Color kCardEdge{1.0f, 0.80f, 0.22f, 1};
const Color kBadge{1.0f, 0.80f, 0.22f, 1};
const Color kDarkInk{0.10f, 0.12f, 0.18f, 1};
const Color kInk{0.97f, 0.97f, 1.0f, 1};
const Color kClose{0.90f, 0.30f, 0.26f, 1};
const Color kStar{1.0f, 0.86f, 0.35f, 1};

// A screen-space canvas of its own, scaled like the game's portrait layout.
engine::GameObject& ScreenCanvas(engine::Scene& scene, const std::string& name, engine::Transform& parent, int order) {
    // Created under the service's root, so the canvas is kept across scene loads along with it.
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
    // The sorting layer is set in addition to the order that ScreenCanvas gave the canvas; the
    // banner's canvas gets the order alone.
    root.GetComponent<engine::Canvas>()->SetSortingLayerName("Overlay");
    auto* ad = root.AddComponent<FullScreenAd>();
    // The backdrop takes every tap that misses the close button.
    UiBuild::Panel(UiBuild::Stretch(scene, "Backdrop", root.transform()).gameObject(), kBackdrop, true, nullptr);

    RectTransform& edge = UiBuild::Place(scene, "Card Edge", root.transform(), {0.5f, 0.5f}, {0, 40}, {900, 1240});
    UiBuild::Panel(edge.gameObject(), kCardEdge, false, "rounded");
    // The card is 32 units smaller than the edge behind it in both directions (900 - 868 and 1240
    // - 1208), so a 16-unit border shows on each side.
    RectTransform& card = UiBuild::Place(scene, "Card", edge, {0.5f, 0.5f}, Vec2(0), {868, 1208});
    UiBuild::Panel(card.gameObject(), kCard, false, "rounded");

    RectTransform& badge = UiBuild::Place(scene, "Badge", card, {0, 1}, {100, -60}, {128, 64});
    UiBuild::Panel(badge.gameObject(), kBadge, false, "rounded");
    UiBuild::Label(UiBuild::Stretch(scene, "Label", badge).gameObject(), "AD", 44, true, kDarkInk);

    RectTransform& star = UiBuild::Place(scene, "Star", card, {0.5f, 0.5f}, {0, 300}, {260, 260});
    UiBuild::Panel(star.gameObject(), kStar, false, "circle");
    UiBuild::Label(UiBuild::Stretch(scene, "Label", star).gameObject(), "TIP", 96, true, kDarkInk);

    RectTransform& message = UiBuild::Place(scene, "Message", card, {0.5f, 0.5f}, {0, -110}, {800, 420});
    // Left blank here; FullScreenAd::Open writes the message for each showing.
    ad->message = &UiBuild::Label(message.gameObject(), "", 64, true, kInk);

    RectTransform& countdown = UiBuild::Place(scene, "Countdown", root.transform(), {0.5f, 0}, {0, 170}, {600, 100});
    ad->countdown = &UiBuild::Label(countdown.gameObject(), "", 56, true, kInk);

    // The button has the same anchor and position as the countdown. They don't overlap on screen
    // because FullScreenAd::Refresh activates exactly one of the two.
    RectTransform& close = UiBuild::Place(scene, "Close Button", root.transform(), {0.5f, 0}, {0, 170}, {420, 140});
    UiBuild::Panel(close.gameObject(), kClose, true, "rounded");
    ad->closeButton = close.gameObject().AddComponent<engine::Button>();
    // The raw pointer is enough because the button is a descendant of the object that carries the
    // ad. Close checks the countdown itself, so the listener needs no test.
    ad->closeButton->onClick.AddListener([ad] { ad->Close(); });
    UiBuild::Label(UiBuild::Stretch(scene, "Label", close).gameObject(), "CLOSE", 64, true, kInk);

    // Hidden from the start; Open activates this object, and IsOpen reads its active flag as the
    // open state.
    root.SetActive(false);
    return *ad;
}

BannerStrip& BuildBanner(engine::Scene& scene, engine::Transform& parent) {
    engine::GameObject& root = ScreenCanvas(scene, "Banner", parent, AdServiceTemplate::kBannerOrder);
    auto* banner = root.AddComponent<BannerStrip>();
    RectTransform& strip = static_cast<RectTransform&>(scene.Create<RectTransform>("Strip", &root.transform())->transform());
    // Anchored to both bottom corners, the strip follows the canvas width. The zero in the size
    // delta adds nothing to that width, and the bottom pivot makes the 96 units of height grow
    // upward from the screen edge.
    strip.SetAnchors({0, 0}, {1, 0});
    strip.SetPivot({0.5f, 0});
    strip.SetSizeDelta({0, AdServiceTemplate::kBannerHeight});
    strip.SetAnchoredPosition(Vec2(0));
    // The white fill and blank line are only starting values: the service passes the real colour
    // and text to SetContent when a banner load ends.
    banner->strip = &UiBuild::Panel(strip.gameObject(), Color{1, 1, 1, 1}, false, nullptr);
    banner->line = &UiBuild::Label(UiBuild::Stretch(scene, "Line", strip).gameObject(), "", 40, true, kDarkInk);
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
    // This is a copy, so later changes to the caller's settings don't reach the service.
    service->settings = settings;
    service->fullScreenAd = &BuildFullScreenAd(scene, root->transform());
    service->banner = &BuildBanner(scene, root->transform());
    root->SetActive(true);
    return *service;
}

}  // namespace adservice
