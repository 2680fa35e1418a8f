/*
 * Keeps the card browser in step with the window: Open and Close run the base Window's part first
 * and then the browser's, reached through a weak handle and skipped when that handle is empty.
 */
#include "shell/ShopWindow.h"

bool ShopWindow::Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                            std::function<void()> onRefreshed) {
    Window::Initialize(openMode, parameters, std::move(onRefreshed));
    return true;
}

void ShopWindow::Open(const std::string& sourceForAnalytics, bool playSound, bool playAnimation) {
    Window::Open(sourceForAnalytics, playSound, playAnimation);
    if (Internal::OptionCard::CardBrowser* gallery = m_uiGallery.get()) gallery->Open();
}

void ShopWindow::Close(framework::CloseMode mode, bool animate) {
    Window::Close(mode, animate);
    if (Internal::OptionCard::CardBrowser* gallery = m_uiGallery.get()) gallery->Close();
}
