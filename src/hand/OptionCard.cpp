#include "hand/OptionCard.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Internal::OptionCard {

void OptionCard::Raise(const OnCardVisualAction& action) {
    if (action) action(*this);
}

void OptionCard::OnClick_Enter() { Raise(OnHoverStart); }
void OptionCard::OnClick_Exit() { Raise(OnHoverEnd); }
void OptionCard::OnClick_Down() { Raise(OnDown); }
void OptionCard::OnClick_Up() { Raise(OnUp); }
void OptionCard::OnClick_BeginDrag() { Raise(OnBeginDrag); }
void OptionCard::OnClick_OnClick() { Raise(OnClick); }

void OptionCard::SetHover(bool hover) { backgroundImage->color = hover ? kHoverColor : engine::Color::White(); }

bool OptionCard::Highlight() const { return selectedImage->enabled(); }
void OptionCard::SetHighlight(bool highlight) { selectedImage->SetEnabled(highlight); }

void OptionCard::SetCanRaycast(bool canRaycast) { backgroundImage->raycastTarget = canRaycast; }
bool OptionCard::CanRaycast() const { return backgroundImage->raycastTarget; }

float OptionCard::Width() const { return rootRect->rect().width; }
float OptionCard::Height() const { return rootRect->rect().height; }

float OptionCard::Alpha() const { return alphaGroup->alpha; }
void OptionCard::SetAlpha(float alpha) { alphaGroup->alpha = alpha; }

OptionCard& OptionCard::SetAmount(int amount) {
    amountText->SetText("x" + std::to_string(amount));
    return *this;
}

OptionCard& OptionCard::SetIcon(const engine::Sprite* sprite) {
    image->sprite = sprite;
    return *this;
}

OptionCard& OptionCard::SetInfo(const std::string& info) {
    infoText->SetText(info);
    infoText->SetFontSize(infoFontSize);
    const float width = infoText->renderedWidth();
    const float room = infoText->rectTransform().rect().width;
    if (width > room && room > 0) infoText->SetFontSize(infoFontSize * room / width);
    return *this;
}

}  // namespace Internal::OptionCard
