#pragma once
// The player's hand: the row of pooled card views at the bottom of the battle screen, their
// layout, and the pointer interaction that lifts, selects, drags and returns them. The hand is
// Idle (no current card), Selected (a card picked by a click), Dragging (a card following the
// finger) or Returning (a dropped card flying back to its slot); the placement code learns of
// picks and drops through three callbacks and removes used-up cards.
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ObjectPool.h"
#include "hand/OptionCardVD.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace Internal::OptionCard {

class OptionCard;

class DeckManager : public engine::Component {
public:
    using OptionCardVD = Internal::OptionCard::OptionCardVD;

    static constexpr float kAreaFadeDuration = 0.175f;  // seconds
    static constexpr float kSelectedOutsideAlpha = 0.5f;
    static constexpr float kRepellShare = 0.75f;        // of the overlap a hovered card pushes its neighbours

    // Scene wiring.
    engine::Canvas* canvas = nullptr;  // the hand's canvas; its camera maps the pointer while dragging
    engine::RectTransform* handRect = nullptr;  // the hand's area: its width sets the spacing
    float maxSpacing = std::numeric_limits<float>::infinity();  // UI units; none by default (HandLayout)
    std::unique_ptr<engine::ObjectPool> pool;   // copies of the option-card template
    bool ClickMode = false;  // true: the current card never fades as the pointer crosses the card area

    std::function<void()> OnDragAndPick;  // a drag took a card
    std::function<void()> OnCardDropped;  // the dragged card was released (before it returns)
    std::function<void()> OnClickAndPick; // a click selected a card
    bool DraggingCard = false;

    // A fresh card view under the hand, not yet part of it.
    OptionCard* GetNewCard();
    void AddCard(OptionCard* optionCard);
    // Takes over every card's events and lays the hand out; needs at least one card.
    void Setup();
    // Takes the card out with its shrink and lays out the rest. The card must be in the hand.
    void RemoveCard(OptionCard* optionCard);
    // Empties the hand at once, every card back to the pool.
    void Deconstruct();
    // Lays the cards out again for a changed hand width; refused (false) while a card is picked,
    // so the card under the finger stays there.
    bool Relayout();

    bool CardSelected() const { return currentOptionCardVD != nullptr; }
    // Only valid while CardSelected.
    OptionCard* SelectedCard() const { return currentOptionCardVD->card; }
    // The pointer entered (true) or left (false) the card area: fades the current card.
    void OnEnteredDectArea(bool insideCardArea);

    // The card events Setup installs.
    void OnHoverStart(OptionCard& optionCard);
    void OnHoverEnd(OptionCard& optionCard);
    void OnPick(OptionCard& optionCard);
    void OnDrag(OptionCard& optionCard);
    void OnDrop(OptionCard& optionCard);

    const std::vector<OptionCard*>& Cards() const { return cards; }
    float Spacing() const { return spacing; }
    // The visual record of a card in the hand, or null.
    const OptionCardVD* VisualData(const OptionCard& optionCard) const;

private:
    void OnClick(OptionCard& optionCard);
    void SetUpDictionary();
    void InitialPlacements();
    void RepellAllFrom(OptionCard& optionCard);
    void FixAll();
    // Back between its neighbours: the cards before it in the hand are drawn before it.
    void RestoreDrawingOrder(OptionCard& optionCard);
    void SelectCard(OptionCard& optionCard);
    void DeselectCurrentCard();
    void DeselectCurrentCardCompletely();
    void OnArrived(OptionCard& optionCard);

    int CardCount() const { return static_cast<int>(cards.size()); }
    std::shared_ptr<OptionCardVD> Find(const OptionCard& optionCard) const;
    // A record the caller requires: a missing one is a caller error (std::out_of_range).
    std::shared_ptr<OptionCardVD> Record(const OptionCard& optionCard) const;

    std::vector<OptionCard*> cards;
    float spacing = 50;  // UI units between neighbours; negative: they overlap
    // In hand order. Shared, because a removed card's record lives on until its shrink ends.
    std::vector<std::shared_ptr<OptionCardVD>> vData;
    std::shared_ptr<OptionCardVD> currentOptionCardVD;
};

}  // namespace Internal::OptionCard
