#pragma once
// An offer of coins on a window: a button that shows a rewarded video (or, by the first rule of
// the lose window's gift, pays at the tap), and pays into the save manager's record once the
// video rewards, written at once. Its label says what it pays ("FREE GIFT +12"), kept up to date
// while it is shown (a coin of the level may still land). The payment is seen flying to the
// window's own coin line once the ad has gone. An offer of ads counts what it paid against the
// day's cap in the record and is not offered once the day's are spent. Shown: while its window
// is open, or while `shown` answers true.
#include <functional>
#include <optional>
#include <string>

#include "battle/SaveManager.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}
namespace framework {
class RewardedVideoButton;
}
class PayoutFeedback;

class CoinOffer : public engine::Component {
public:
    engine::Weak<SaveManager> save;                  // scene-set
    framework::RewardedVideoButton* offer = nullptr;  // on this object; its button is a child
    engine::Text* label = nullptr;                    // the button's words
    PayoutFeedback* feedback = nullptr;               // the window's coin line
    std::string words;                                // before " +" and the coins
    std::function<int()> amount;                      // read when the offer is shown
    std::function<bool()> shown;                      // none: while enabled
    bool countsAgainstCap = false;                    // an offer of ads
    int perDay = 0;                                   // the cap; 0: none

    // Whether today's cap leaves room for one more paid ad.
    bool CapAllows() const;
    // The video rewarded: pays what the shown offer said.
    void Pay(int videos);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Arm();
    void PlayPayment();
    void SetCoins(int coins);
    void ShowButton(bool show);

    int coins_ = 0;  // what the shown offer pays
    bool labelled_ = false;
    bool armed_ = false;
    struct Payment {
        int before, gain;
    };
    std::optional<Payment> pending_;  // paid, its feedback waiting for the ad to go
};
