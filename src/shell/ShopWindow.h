#pragma once
// The shop: the player's cards in a gallery, opened and closed with the window.
#include "engine/Object.h"
#include "framework/GalleryView.h"
#include "framework/Window.h"

class ShopWindow : public framework::Window {
public:
    engine::Weak<framework::GalleryView> m_uiGallery;

    bool Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                    std::function<void()> onRefreshed) override;
    void Open(const std::string& sourceForAnalytics, bool playSound, bool playAnimation) override;
    void Close(framework::CloseMode mode, bool animate) override;
};
