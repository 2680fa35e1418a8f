#pragma once
// The player's coins are one number in every scene: the shell's wallet. In the battle the saved
// "coin" counter is the truth and the wallet follows it, while whatever the shell adds to the
// wallet goes into the counter; elsewhere the wallet writes itself into the stored save record.
#include <memory>

#include "engine/Component.h"
#include "framework/IntValue.h"

namespace CoinWallet {

// The coins of the stored save record; 0 without a readable one.
int Stored();
// Writes coins into the stored save record, keeping the rest of it; a stored record that cannot
// be read is left alone.
void Store(int coins);

}  // namespace CoinWallet

// In a battle scene, beside its save manager.
class CoinWalletLink : public engine::Component {
public:
    std::shared_ptr<framework::IntValue> wallet;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
    bool mirroring_ = false;
};

// In a scene without a save manager: the wallet is written into the stored record when the scene
// starts and whenever it changes, so it survives the next scene and the next run.
class CoinWalletStore : public engine::Component {
public:
    std::shared_ptr<framework::IntValue> wallet;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    int subscription_ = 0;
};
