/*
 * Provides the common building steps for full-screen panels. Root comes first and fills a Parts;
 * Element and Card then add children under that root and append to the same Parts, so callers pass
 * one object through the whole build and finally copy its fields into their screen.
 */
#include "battle/templates/ScreenTemplate.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuild.h"
#include "hand/OptionCard.h"
#include "hand/templates/CardBrowserTemplate.h"
#include "hand/templates/OptionCardTemplate.h"

using engine::UiBuild;
using engine::Vec2;

ScreenTemplate::Parts ScreenTemplate::Root(engine::Scene& scene, engine::Transform& canvas, const std::string& name,
                                           int sortingOrder, engine::Color backdrop, float backdropAlpha) {
    Parts parts;
    engine::RectTransform& root = UiBuild::Stretch(scene, name, canvas);
    parts.root = &root.gameObject();
    parts.canvas = &UiBuild::SortedCanvas(*parts.root, sortingOrder);

    // The fade drives the image's alpha from 0 to 1; the group caps how dark the backdrop gets.
    engine::RectTransform& backdropRect = UiBuild::Stretch(scene, "Background", root);
    // Without a sprite the panel is a plain rectangle, and it catches the pointer so taps do not
    // fall through to what lies behind.
    parts.background = &UiBuild::Panel(backdropRect.gameObject(), backdrop, true, nullptr);
    parts.background->SetAlpha(0);
    // The two alphas multiply: halfway through a fade, 0.5 on the image under a group of 0.9 shows
    // as 0.45.
    backdropRect.gameObject().AddComponent<engine::CanvasGroup>()->SetAlpha(backdropAlpha);
    backdropRect.gameObject().SetActive(false);
    return parts;
}

engine::RectTransform& ScreenTemplate::Element(engine::Scene& scene, Parts& parts, const std::string& name,
                                               Vec2 position, Vec2 size) {
    engine::RectTransform& element =
        UiBuild::Place(scene, name, parts.root->transform(), {0.5f, 0.5f}, position, size);
    element.SetLocalScale(engine::Vec3(0));
    parts.elements.push_back(&element);
    // The reference stays good while the list grows, because the vector holds pointers and not the
    // rectangles.
    return element;
}

Internal::OptionCard::OptionCard& ScreenTemplate::Card(engine::Scene& scene, Parts& parts, Vec2 position) {
    using Internal::OptionCard::CardBrowserTemplate;
    engine::RectTransform& holder =
        Element(scene, parts, "Card", position, Internal::OptionCard::OptionCardTemplate::kSize * CardBrowserTemplate::kCardScale);
    return CardBrowserTemplate::EnlargedCard(scene, holder, CardBrowserTemplate::kCardScale);
}
