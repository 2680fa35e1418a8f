/*
 * Shows one child of content at a time. Arrows, swipes and Open all end in Show, which clamps the
 * index, activates that page alone, updates the arrows and raises PageShown. Pages awaiting
 * destruction may still be among the children, so counting and showing both skip them.
 */
#include "framework/GalleryView.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

namespace framework {

void GalleryView::Awake() {
    if (engine::Button* b = previousButton.get()) previousListener_ = b->onClick.AddListener([this] { Previous(); });
    if (engine::Button* b = nextButton.get()) nextListener_ = b->onClick.AddListener([this] { Next(); });
}

void GalleryView::OnDestroy() {
    // The listeners capture this, so they must go before the gallery does; a button already gone
    // needs no removal.
    if (engine::Button* b = previousButton.get()) b->onClick.RemoveListener(previousListener_);
    if (engine::Button* b = nextButton.get()) b->onClick.RemoveListener(nextListener_);
}

void GalleryView::Open() {
    open_ = true;
    gameObject().SetActive(true);
    if (content && populate) {
        ClearPages();
        populate(*content);
    }
    Show(0);
}

void GalleryView::Close() {
    open_ = false;
    gameObject().SetActive(false);
}

int GalleryView::pageCount() const {
    if (!content) return 0;
    return static_cast<int>(std::count_if(content->children().begin(), content->children().end(),
                                          [](engine::Transform* t) { return !t->gameObject().destroyPending(); }));
}

void GalleryView::Next() { Show(index_ + 1); }
void GalleryView::Previous() { Show(index_ - 1); }

void GalleryView::Show(int index) {
    const int count = pageCount();
    // No pages is a case of its own, as clamp needs a lower bound no greater than the upper. Next
    // on the last page stays there, yet PageShown is still raised.
    index_ = count == 0 ? 0 : std::clamp(index, 0, count - 1);
    if (content) {
        int i = 0;
        for (engine::Transform* page : content->children()) {
            if (page->gameObject().destroyPending()) continue;
            // i counts live pages only, so it matches index_ even while old pages linger.
            page->gameObject().SetActive(i++ == index_);
        }
    }
    RefreshArrows();
    PageShown.Invoke(index_);
}

void GalleryView::OnEndDrag(engine::PointerEventData& eventData) {
    const float dx = eventData.position.x - eventData.pressPosition.x;
    // On a screen 1000 wide, a drag under 80 is ignored; one of -100, to the left, moves to the
    // next page.
    if (std::abs(dx) < kSwipeScreenFraction * static_cast<float>(engine::Screen::width)) return;
    if (dx < 0) Next();
    else Previous();
}

void GalleryView::ClearPages() {
    // Loops over a copy, so destroying pages cannot disturb the iteration.
    for (engine::Transform* page : std::vector<engine::Transform*>(content->children())) scene().Destroy(&page->gameObject());
}

void GalleryView::RefreshArrows() {
    const int count = pageCount();
    if (engine::Button* b = previousButton.get()) b->interactable = index_ > 0;
    if (engine::Button* b = nextButton.get()) b->interactable = index_ + 1 < count;
}

}  // namespace framework
