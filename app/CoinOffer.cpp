/*
 * Keeps a coin offer's button, label and payment in step with its window. Update watches for the
 * offer appearing or going; Arm sets it up for one showing, and Pay credits the amount last put on
 * the label. The credit is saved at once, but its animation waits in pending_ until Update finds
 * no ad showing.
 */
#include "CoinOffer.h"

#include "engine/Calendar.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/RewardedVideoButton.h"
#include "meta/PayoutFeedback.h"

bool CoinOffer::CapAllows() const {
    const SaveManager* manager = save.get();
    return manager && (!countsAgainstCap || manager->saveData.rewardedPaid.Allows(engine::Calendar::Today(), perDay));
}

// Clearing armed_ makes the Update call below see a fresh showing and arm at once, without waiting
// a frame.
void CoinOffer::OnEnable() {
    armed_ = false;
    ShowButton(false);
    Update();
}

// The video button follows the offer's showing, so that each showing may pay once.
void CoinOffer::Update() {
    // Shown once the ad is gone, which hid it.
    const framework::IRewardedVideoService* video = offer ? offer->service() : nullptr;
    if (pending_ && !(video && video->IsRewardedVideoAdShowing())) PlayPayment();
    const bool now = !shown || shown();
    if (now && armed_) SetCoins(amount ? amount() : 0);
    if (now == armed_) return;
    armed_ = now;
    if (offer) offer->SetEnabled(now);
    if (now) Arm();
    else ShowButton(false);
}

void CoinOffer::ShowButton(bool show) {
    if (engine::Button* b = offer ? offer->button.get() : nullptr) b->gameObject().SetActive(show);
}

void CoinOffer::SetCoins(int coins) {
    // The text is rebuilt only when the amount changes, though Update asks every frame; labelled_
    // forces the first write of a showing even if the amount is the same as last time.
    if (coins == coins_ && labelled_) return;
    coins_ = coins;
    labelled_ = true;
    if (label) label->SetText(words + " +" + std::to_string(coins_));
}

void CoinOffer::Arm() {
    labelled_ = false;
    SetCoins(amount ? amount() : 0);
    if (const SaveManager* manager = save.get(); feedback && manager) feedback->Show(manager->saveData.coinCount);
    ShowButton(coins_ > 0 && CapAllows());
}

void CoinOffer::Pay(int videos) {
    SaveManager* manager = save.get();
    if (!manager || videos <= 0 || coins_ <= 0) return;
    const int before = manager->saveData.coinCount;
    manager->AddCoins(coins_, SaveManager::Coins::Bonus);
    // Counted before Save, so the coins and the day's count are written together.
    if (countsAgainstCap) manager->saveData.rewardedPaid.Take(engine::Calendar::Today());
    manager->Save();
    // The gain is read back from the record: 40 coins before and 52 after gives a payment of 40
    // and 12.
    pending_ = Payment{before, manager->saveData.coinCount - before};
}

void CoinOffer::PlayPayment() {
    const Payment payment = *pending_;
    pending_.reset();
    const engine::Button* b = offer ? offer->button.get() : nullptr;
    if (feedback) feedback->Play(payment.before, payment.gain, b ? b->transform().position() : transform().position());
}
