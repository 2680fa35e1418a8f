/*
 * Keeps the hand as two lists in the same order, the card views and their visual records, and
 * turns pointer events into movement. Cards are added first, then Setup makes the records and
 * places them. A click or a drag makes a record current; a drop first lets the placement callback
 * remove the card, and one that remains flies back until OnArrived settles it. The current record
 * and DraggingCard together decide which events are obeyed, so they must change in step.
 */
#include "hand/DeckManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "hand/HandLayout.h"
#include "hand/OptionCard.h"

using engine::Vec3;

namespace Internal::OptionCard {

OptionCard* DeckManager::GetNewCard() {
    engine::GameObject* copy = pool->Spawn(&transform());
    return copy ? copy->GetComponent<OptionCard>() : nullptr;
}

// The card has no record until Setup runs, and laying out the hand before then would throw.
void DeckManager::AddCard(OptionCard* optionCard) { cards.push_back(optionCard); }

void DeckManager::Setup() {
    // Records come first, because the placement looks one up for each card.
    SetUpDictionary();
    InitialPlacements();
}

void DeckManager::SetUpDictionary() {
    vData.clear();
    for (int i = 0; i < CardCount(); ++i) {
        OptionCard* card = cards[static_cast<std::size_t>(i)];
        if (!card->gameObject().activeSelf()) continue;
        // Removal does not clear these callbacks, so a card that has left can still report events.
        // The hover and drag handlers therefore use Find and stop when there is no record.
        card->OnHoverStart = [this](OptionCard& c) { OnHoverStart(c); };
        card->OnHoverEnd = [this](OptionCard& c) { OnHoverEnd(c); };
        card->OnDown = [this](OptionCard& c) { OnPick(c); };
        card->OnUp = [this](OptionCard& c) { OnDrop(c); };
        card->OnBeginDrag = [this](OptionCard& c) { OnDrag(c); };
        card->OnClick = [this](OptionCard& c) { OnClick(c); };
        vData.push_back(std::make_shared<OptionCardVD>(*card, i));
    }
}

void DeckManager::InitialPlacements() {
    std::vector<float> widths;
    for (const OptionCard* card : cards) widths.push_back(card->Width());
    const HandLayout layout = HandLayout::Of(widths, handRect->rect().width, maxSpacing);
    // Kept for RepellAllFrom, which derives its push from the current overlap.
    spacing = layout.spacing;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->transform().SetLocalScale(Vec3(1));
        Record(*cards[i])->Place(Vec3(layout.slots[i], 0, 0));
    }
}

bool DeckManager::Relayout() {
    if (cards.empty()) return true;
    // Covers a returning card too, which stays current during its flight. The caller has to ask
    // again later.
    if (DraggingCard || currentOptionCardVD) return false;
    InitialPlacements();
    return true;
}

void DeckManager::RemoveCard(OptionCard* optionCard) {
    // Looked up before anything changes, so a card that is not in the hand throws and leaves the
    // hand intact.
    std::shared_ptr<OptionCardVD> record = Record(*optionCard);
    std::erase(cards, optionCard);
    optionCard->transform().SetAsLastSibling();
    optionCard->SetCanRaycast(false);
    engine::ObjectPool* cardPool = pool.get();
    // The callback holds the record until the shrink ends, after vData has let it go. The pool is
    // held by plain pointer and must still exist then.
    record->Shrink([record, cardPool] { record->Deconstruct(*cardPool); });
    std::erase(vData, record);
    // Clears the current card whichever one was removed. DraggingCard stays set here; after a
    // drop, OnDrop clears it.
    currentOptionCardVD.reset();
    if (!cards.empty()) {
        InitialPlacements();
        FixAll();
    }
}

void DeckManager::Deconstruct() {
    // Cards still shrinking are no longer in vData and go back through their own callback, so none
    // is returned twice.
    for (const auto& record : vData) record->Deconstruct(*pool);
    cards.clear();
    vData.clear();
    currentOptionCardVD.reset();
    DraggingCard = false;
}

void DeckManager::RepellAllFrom(OptionCard& optionCard) {
    // Cards that do not overlap are never pushed.
    const float space = std::min(kRepellShare * spacing, 0.0f);
    const Vec3 center = optionCard.transform().position();
    for (const auto& record : vData) record->Repell(center, space);
}

void DeckManager::RestoreDrawingOrder(OptionCard& optionCard) {
    auto at = std::find(cards.begin(), cards.end(), &optionCard);
    // The place in cards serves as the sibling index, and a card no longer in the hand is left
    // where it is.
    if (at != cards.end()) optionCard.transform().SetSiblingIndex(static_cast<int>(at - cards.begin()));
}

void DeckManager::FixAll() {
    for (const auto& record : vData) record->Fix();
}

void DeckManager::SelectCard(OptionCard& optionCard) {
    currentOptionCardVD = Find(optionCard);
    if (!currentOptionCardVD) return;
    optionCard.SetHighlight(true);
    currentOptionCardVD->ShowSelected();
}

void DeckManager::DeselectCurrentCard() {
    if (!currentOptionCardVD) return;
    // Goes back to the hover look rather than down into the row, because the pointer is still on
    // the card just clicked.
    currentOptionCardVD->Show();
    currentOptionCardVD->card->SetHighlight(false);
    currentOptionCardVD.reset();
}

void DeckManager::DeselectCurrentCardCompletely() {
    if (!currentOptionCardVD) return;
    // Used when another card takes over, so this one sinks into the row and returns to its drawing
    // place.
    currentOptionCardVD->Hide();
    RestoreDrawingOrder(*currentOptionCardVD->card);
    currentOptionCardVD->card->SetHighlight(false);
    currentOptionCardVD.reset();
}

void DeckManager::OnHoverStart(OptionCard& optionCard) {
    optionCard.SetHover(true);
    // While a card is current, others take only the hover tint and the row stays still.
    if (currentOptionCardVD) return;
    std::shared_ptr<OptionCardVD> record = Find(optionCard);
    if (!record) return;
    record->Show();
    // Lifted and larger, it would still sit under its right-hand neighbour.
    optionCard.transform().SetAsLastSibling();
    RepellAllFrom(optionCard);
}

void DeckManager::OnHoverEnd(OptionCard& optionCard) {
    if (DraggingCard) return;
    optionCard.SetHover(false);
    if (currentOptionCardVD) return;
    // A card that has just left the hand is told too; it only loses its tint.
    std::shared_ptr<OptionCardVD> record = Find(optionCard);
    if (!record) return;
    record->Hide();
    RestoreDrawingOrder(optionCard);
    FixAll();
}

// A press starts out as no drag. Only OnDrag sets the flag, which is how OnClick tells a click
// from the end of a drag.
void DeckManager::OnPick(OptionCard&) { DraggingCard = false; }

void DeckManager::OnDrag(OptionCard& optionCard) {
    std::shared_ptr<OptionCardVD> record = Find(optionCard);
    if (!record) return;
    // Dragging the card that was already selected keeps it current; any other selection is put
    // back first.
    if (currentOptionCardVD && currentOptionCardVD != record) DeselectCurrentCardCompletely();
    DraggingCard = true;
    currentOptionCardVD = record;
    record->FollowPointer(*canvas);
    optionCard.SetHighlight(true);
    // Called once the card is current, so the listener can read SelectedCard.
    if (OnDragAndPick) OnDragAndPick();
}

void DeckManager::OnDrop(OptionCard& optionCard) {
    if (!DraggingCard) return;
    if (!currentOptionCardVD || currentOptionCardVD->card != &optionCard) return;
    if (OnCardDropped) OnCardDropped();
    // Looked up only after the callback, which may have removed the card.
    std::shared_ptr<OptionCardVD> record = Find(optionCard);
    if (!record) {
        // The placement has spent and removed the card.
        DraggingCard = false;
        return;
    }
    // Whatever is still in the hand flies home, a card of no soldiers too: one that cannot act
    // was never removed, and would otherwise stay stuck to the finger.
    optionCard.SetCanRaycast(false);
    // Until the card lands it stays current and takes no pointer events; OnArrived undoes both.
    record->StopFollowingPointer([this, card = &optionCard] { OnArrived(*card); });
}

void DeckManager::OnArrived(OptionCard& optionCard) {
    // Another card may have been grabbed during the flight; it keeps its place as the current
    // card, and only this one settles.
    if (!currentOptionCardVD || currentOptionCardVD->card == &optionCard) {
        currentOptionCardVD.reset();
        DraggingCard = false;
        FixAll();
    }
    // The hand may have been emptied during the flight, so a missing record is accepted here.
    if (std::shared_ptr<OptionCardVD> record = Find(optionCard)) record->Hide();
    optionCard.SetHover(false);
    optionCard.SetHighlight(false);
    optionCard.SetCanRaycast(true);
}

void DeckManager::OnClick(OptionCard& optionCard) {
    if (DraggingCard) return;
    if (currentOptionCardVD && currentOptionCardVD->card == &optionCard) {
        // Restores full opacity at once, since leaving the card area may have dimmed the card.
        currentOptionCardVD->Fade(1, 0);
        DeselectCurrentCard();
    } else {
        DeselectCurrentCardCompletely();
        SelectCard(optionCard);
        if (OnClickAndPick) OnClickAndPick();
    }
    // Applies to both cases, because the clicked card stays raised even when its selection ends.
    RepellAllFrom(optionCard);
}

void DeckManager::OnEnteredDectArea(bool insideCardArea) {
    if (!currentOptionCardVD || ClickMode) return;
    // Outside the area a dragged card vanishes, while a clicked one stays half visible at 0.5.
    float target = insideCardArea ? 1.0f : (DraggingCard ? 0.0f : kSelectedOutsideAlpha);
    currentOptionCardVD->Fade(target, kAreaFadeDuration);
}

std::shared_ptr<DeckManager::OptionCardVD> DeckManager::Find(const OptionCard& optionCard) const {
    for (const auto& record : vData)
        if (record->card == &optionCard) return record;
    return nullptr;
}

std::shared_ptr<DeckManager::OptionCardVD> DeckManager::Record(const OptionCard& optionCard) const {
    std::shared_ptr<OptionCardVD> record = Find(optionCard);
    if (!record) throw std::out_of_range("DeckManager: the card is not in the hand");
    return record;
}

// The pointer is borrowed from the hand's record and must not be kept past the card's removal.
const DeckManager::OptionCardVD* DeckManager::VisualData(const OptionCard& optionCard) const { return Find(optionCard).get(); }

}  // namespace Internal::OptionCard
