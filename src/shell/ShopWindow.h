#pragma once
// The shop: the player's cards in the card browser, opened and closed with the window.
#include "engine/Object.h"
#include "framework/Window.h"
#include "hand/CardBrowser.h"

class ShopWindow : public framework::Window {
public:
    engine::Weak<Internal::OptionCard::CardBrowser> m_uiGallery;

    bool Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                    std::function<void()> onRefreshed) override;
    void Open(const std::string& sourceForAnalytics, bool playSound, bool playAnimation) override;
    void Close(framework::CloseMode mode, bool animate) override;
};
