/*
 * Runs one showing of the full-screen panel: Open sets the deadline, Refresh compares it with real
 * time each Update, and Close works only once it has passed.
 */
#include "adservice/FullScreenAd.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace adservice {

void FullScreenAd::Open(const std::string& text, float closeAfterSeconds) {
    message->SetText(text);
    closesAt_ = scene().time.unscaledTime + closeAfterSeconds;
    watched_ = false;
    gameObject().SetActive(true);
    Refresh();
}

bool FullScreenAd::IsOpen() const { return gameObject().activeSelf(); }

bool FullScreenAd::Closable() const { return IsOpen() && scene().time.unscaledTime >= closesAt_; }

void FullScreenAd::Close() {
    if (!Closable()) return;
    gameObject().SetActive(false);
    if (onClosed) onClosed();
}

void FullScreenAd::Update() { Refresh(); }

void FullScreenAd::Refresh() {
    const float left = closesAt_ - scene().time.unscaledTime;
    const bool closable = left <= 0;
    closeButton->gameObject().SetActive(closable);
    countdown->gameObject().SetActive(!closable);
    // Rounding up keeps the last second at 1: 4.2 seconds left reads "Close in 5", and 0.3 reads
    // "Close in 1".
    if (!closable) countdown->SetText("Close in " + std::to_string(static_cast<int>(std::ceil(left))));
    if (closable && !watched_) {
        // Refresh keeps running after the deadline, so this flag limits onWatched to one call
        // until Open resets it.
        watched_ = true;
        if (onWatched) onWatched();
    }
}

}  // namespace adservice
