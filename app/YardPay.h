#pragma once
// What the training yard pays, into the save manager's record and written at once, so that a
// killed process loses no coin. By the first rule each coin pays as it is picked up and the flag
// pays the level's reward. With oncePerDay only the first clear of each local day pays: its
// coins and the reward together at the flag, the day kept in the record; later clears that day
// pay nothing. The coin line shows the record's coins after every payment.
#include <memory>
#include <optional>

#include "battle/SaveManager.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/IntValue.h"

class YardPay : public engine::Component {
public:
    engine::Weak<SaveManager> save;               // scene-set, in the yard's scene
    std::shared_ptr<framework::IntValue> shown;  // the coin line's value; may be none
    bool oncePerDay = false;
    int reward = 0;  // coins the flag pays

    void Picked(int coins);
    // The flag: what it paid (coins held for it included), or none when today's clear has paid.
    std::optional<int> Cleared();
    bool PaysToday() const;

private:
    void Pay(int coins);

    int held_ = 0;  // picked up under oncePerDay, for the flag to pay
};
