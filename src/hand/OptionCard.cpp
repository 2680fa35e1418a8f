#include "hand/OptionCard.h"

#include <sstream>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Internal::OptionCard {

// A hook that was never assigned is skipped, so a card outside a hand ignores the pointer.
void OptionCard::Raise(const OnCardVisualAction& action) {
    if (action) action(*this);
}

void OptionCard::OnClick_Enter() { Raise(OnHoverStart); }
void OptionCard::OnClick_Exit() { Raise(OnHoverEnd); }
void OptionCard::OnClick_Down() { Raise(OnDown); }
void OptionCard::OnClick_Up() { Raise(OnUp); }
void OptionCard::OnClick_BeginDrag() { Raise(OnBeginDrag); }
void OptionCard::OnClick_OnClick() { Raise(OnClick); }

void OptionCard::SetHover(bool hover) { backgroundImage->SetColor(hover ? kHoverColor : engine::Color::White()); }

bool OptionCard::Highlight() const { return selectedImage->enabled(); }
void OptionCard::SetHighlight(bool highlight) { selectedImage->SetEnabled(highlight); }

void OptionCard::SetCanRaycast(bool canRaycast) { backgroundImage->SetRaycastTarget(canRaycast); }
bool OptionCard::CanRaycast() const { return backgroundImage->raycastTarget(); }

float OptionCard::Width() const { return rootRect->rect().width; }
float OptionCard::Height() const { return rootRect->rect().height; }

float OptionCard::Alpha() const { return alphaGroup->alpha(); }
void OptionCard::SetAlpha(float alpha) { alphaGroup->SetAlpha(alpha); }

// The number is shown unchecked, so 0 reads "x0". Like the other content setters it returns the
// card for chaining.
OptionCard& OptionCard::SetAmount(int amount) {
    // Appended rather than "x" + text, which GCC 12 misreads as an overlapping copy at -O3.
    std::string text = "x";
    text += std::to_string(amount);
    amountText->SetText(text);
    return *this;
}

OptionCard& OptionCard::SetIcon(const engine::Sprite* sprite) {
    image->SetSprite(sprite);
    spineImage->SetSprite(sprite);
    return *this;
}

OptionCard& OptionCard::SetInfo(const std::string& info) {
    FitInfo(info);
    FitName(info);
    return *this;
}

// A name too long for the spine is drawn smaller: the text shrinks to fit.
void OptionCard::FitName(const std::string& info) {
    engine::Text& text = *nameText;
    text.SetFontSize(nameFontSize);
    text.SetShrinkToFit(true);
    text.SetText(info.substr(0, info.find('\n')));
}

// Authored lines are broken at spaces where they would overflow the card at the full size;
// whatever still does not fit (a long word, too many lines) the text shrinks to fit.
void OptionCard::FitInfo(const std::string& info) {
    engine::Text& text = *infoText;
    text.SetFontSize(infoFontSize);
    text.SetShrinkToFit(false);  // the breaks are measured at the full size
    const engine::Rect room = text.rectTransform().rect();
    auto width = [&text](const std::string& candidate) {
        text.SetText(candidate);
        return text.renderedWidth();
    };
    std::string wrapped;
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string current;
        for (std::string word; words >> word;) {
            std::string candidate = current.empty() ? word : current + " " + word;
            if (!current.empty() && width(candidate) > room.width) {
                wrapped += current + "\n";
                current = word;
            } else {
                current = std::move(candidate);
            }
        }
        wrapped += current + "\n";
    }
    if (!wrapped.empty()) wrapped.pop_back();
    text.SetText(wrapped);
    text.SetShrinkToFit(true);
}

}  // namespace Internal::OptionCard
