#include "battle/templates/CoinCounterTemplate.h"

#include <string>
#include <string_view>

#include "battle/templates/HudLayout.h"
#include "battle/templates/UiColors.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBuild.h"
#include "meta/MetaWrapper.h"
#include "meta/SavedMeta.h"
#include "meta/SavedMetaDisplay.h"

using engine::UiBuild;
using engine::Vec2;

namespace {

constexpr Vec2 kAnchorOffset = HudLayout::kCoinsAnchor;  // canvas units from the top-right corner to the display's right middle
constexpr Vec2 kDisplaySize{360, HudLayout::kCoinsHeight};
constexpr float kTextInset = 28;           // canvas units between the panel's right edge and the text
constexpr float kPanelPadding = -100 - 2 * kTextInset;  // the panel reaches kTextInset past the text's left end
constexpr float kFontSize = 56;
constexpr engine::Color kPanel{0.05f, 0.07f, 0.12f, 0.75f};
constexpr std::string_view kIconTag = "<sprite name=\"coin\">";
// The longest count (eleven characters), a space and the icon: coins earned never relay it with a new allocation.
constexpr std::size_t kLongestText = 12 + kIconTag.size();

}  // namespace

engine::GameObject* CoinCounterTemplate::BuildDisplay(engine::Scene& scene, engine::Transform* parent) {
    engine::GameObject* root = scene.Create<engine::RectTransform>("Coin Display", parent);
    engine::RectTransform& rect = UiBuild::Rect(*root);
    rect.SetPivot({1, 0.5f});
    rect.SetSizeDelta(kDisplaySize);

    // Anchored at the display's right edge; the wrapper moves its left edge.
    engine::GameObject* panel = scene.Create<engine::RectTransform>("Panel", &rect);
    engine::RectTransform& panelRect = UiBuild::Rect(*panel);
    panelRect.SetAnchors({1, 0}, {1, 1});
    panelRect.SetOffsetMin({-kDisplaySize.x, 0});
    panelRect.SetOffsetMax({0, 0});
    UiBuild::Panel(*panel, kPanel, false);

    engine::RectTransform& textRect = UiBuild::Stretch(scene, "Amount", rect);
    textRect.SetOffsetMax({-kTextInset, 0});
    engine::Text& text = UiBuild::Label(textRect.gameObject(), "", kFontSize, true, UiColors::kInk,
                                        engine::TextAlignment::Right);
    text.ReserveCharacters(kLongestText);

    auto* wrapper = panel->AddComponent<Internal::SavedMeta::MetaWrapper>();
    wrapper->rectTransform = &panelRect;
    wrapper->text = &text;
    wrapper->padding = kPanelPadding;

    auto* display = root->AddComponent<Internal::SavedMeta::SavedMetaDisplay>();
    display->rectTransform = &rect;
    display->text = &text;
    display->key = kKey;
    display->iconKey = std::string(kIconTag);
    display->metaWrapper = wrapper;
    return root;
}

Internal::SavedMeta::SavedMeta& CoinCounterTemplate::Build(engine::Scene& scene, engine::Transform& canvas,
                                                           int sortingOrder) {
    engine::RectTransform& holder = UiBuild::Place(scene, "Coin Counter", canvas, {1, 1}, kAnchorOffset, Vec2(0));
    // Off while wiring: the registry builds its displays at set-up.
    holder.gameObject().SetActive(false);
    auto* meta = holder.gameObject().AddComponent<Internal::SavedMeta::SavedMeta>();
    meta->canvas = &UiBuild::SortedCanvas(holder.gameObject(), sortingOrder);
    meta->childs = &holder;
    meta->templates = {&CoinCounterTemplate::BuildDisplay};
    holder.gameObject().SetActive(true);
    return *meta;
}
