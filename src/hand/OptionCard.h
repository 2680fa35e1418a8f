#pragma once
// The on-screen view of one unit card: face, icon, info text, amount and selection frame. It
// holds no game logic: it forwards the pointer events of its face as callbacks that carry the
// card, offers a few visual switches, and carries the card's data and a use callback for the
// placement code. The hand animates it through its three inner transforms (see DeckManager).
#include <functional>
#include <string>

#include "core/GenericData.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
struct Sprite;
}  // namespace engine

namespace Internal::OptionCard {

class OptionCard;
using OnCardVisualAction = std::function<void(OptionCard&)>;

class OptionCard : public engine::Component {
public:
    static constexpr engine::Color kHoverColor{0.9f, 1, 0.9f, 1};

    OnCardVisualAction OnHoverStart;
    OnCardVisualAction OnHoverEnd;
    OnCardVisualAction OnDown;
    OnCardVisualAction OnUp;
    OnCardVisualAction OnBeginDrag;
    OnCardVisualAction OnClick;
    std::function<void()> OnCardUsed;  // invoked once per unit placed from this card
    Internal::Core::GenericData* GenericData = nullptr;  // not owned; the hand's clone owns it

    // The card template's parts.
    engine::CanvasGroup* alphaGroup = nullptr;
    engine::RectTransform* rootRect = nullptr;
    engine::Transform* pivot = nullptr;       // lifted and scaled on hover and selection
    engine::Transform* shiftPivot = nullptr;  // pushed sideways by a hovered neighbour
    engine::Transform* scalePivot = nullptr;  // squeezed when the card leaves the hand
    engine::Image* selectedImage = nullptr;
    engine::Image* backgroundImage = nullptr;  // the face: it catches the pointer
    engine::Text* amountText = nullptr;
    engine::Text* infoText = nullptr;
    engine::Image* image = nullptr;  // the unit's icon
    engine::Image* spineImage = nullptr;  // the icon again, small, on the strip a neighbour never covers
    engine::Text* nameText = nullptr;     // the info's first line, on that strip
    float infoFontSize = 22;  // UI units; long info is wrapped, and set smaller only if it still does not fit
    float nameFontSize = 24;  // UI units; a name longer than the strip is set smaller

    // Bound to the face's pointer events by the template.
    void OnClick_Enter();
    void OnClick_Exit();
    void OnClick_Down();
    void OnClick_Up();
    void OnClick_BeginDrag();
    void OnClick_OnClick();

    void SetHover(bool hover);
    bool Highlight() const;
    void SetHighlight(bool highlight);
    // False lets the pointer pass through the card.
    void SetCanRaycast(bool canRaycast);
    bool CanRaycast() const;
    // The root rectangle's size in the card's own UI units (inner scales not applied).
    float Width() const;
    float Height() const;
    float Alpha() const;
    void SetAlpha(float alpha);

    OptionCard& SetAmount(int amount);
    OptionCard& SetIcon(const engine::Sprite* sprite);
    OptionCard& SetInfo(const std::string& info);

private:
    void Raise(const OnCardVisualAction& action);
    void FitInfo(const std::string& info);
    void FitName(const std::string& info);
};

}  // namespace Internal::OptionCard
