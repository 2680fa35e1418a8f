#pragma once
// Pages side by side, one shown at a time, browsed with the arrow buttons or a horizontal
// swipe. Open fills the pages afresh through populate (so they show the data of the moment)
// and shows the first; Close hides the gallery.
#include <functional>
#include <vector>

#include "engine/Object.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "engine/ui/PointerHandlers.h"
#include "framework/Event.h"

namespace engine {
class Button;
class GameObject;
}

namespace framework {

class GalleryView : public engine::Component,
                    public engine::IBeginDragHandler,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    static constexpr float kSwipeScreenFraction = 0.08f;  // of the screen's width, to count as a swipe

    engine::Transform* content = nullptr;  // the pages are its children
    engine::Weak<engine::Button> previousButton;
    engine::Weak<engine::Button> nextButton;
    // Makes the pages under content; the old pages are gone by then.
    std::function<void(engine::Transform& content)> populate;

    void Open();
    void Close();
    bool IsOpen() const { return open_; }
    void Next();
    void Previous();
    void Show(int index);
    int currentIndex() const { return index_; }
    int pageCount() const;

    Event<int> PageShown;

    void OnBeginDrag(engine::PointerEventData&) override {}
    void OnDrag(engine::PointerEventData&) override {}
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ClearPages();
    void RefreshArrows();

    int index_ = 0;
    bool open_ = false;
    int previousListener_ = 0;
    int nextListener_ = 0;
};

}  // namespace framework
