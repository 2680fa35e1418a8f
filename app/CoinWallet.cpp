/*
 * Keeps the shell's coin wallet and the save record in step. In a battle, changes run both ways:
 * the record is copied into the wallet each late update, and a wallet change is passed back as a
 * difference. Elsewhere the wallet is written straight to the stored record.
 */
#include "CoinWallet.h"

#include <optional>
#include <string>

#include "battle/SaveManager.h"
#include "engine/prefs/Prefs.h"
#include "meta/SavedMeta.h"

namespace CoinWallet {

int Stored() {
    std::string error;
    std::optional<SaveData> record = SaveData::FromJson(engine::Prefs::GetString(kSaveDataKey, ""), error);
    return record ? record->coinCount : 0;
}

void Store(int coins) {
    std::string text = engine::Prefs::GetString(kSaveDataKey, "");
    SaveData record;
    if (!text.empty()) {
        std::string error;
        std::optional<SaveData> loaded = SaveData::FromJson(text, error);
        if (!loaded) return;
        record = std::move(*loaded);
    } else if (engine::Prefs::HasKey(kSaveDataKey)) {
        // The key exists but holds empty text, which counts as unreadable; only a missing key lets
        // a new record be created.
        return;
    }
    if (record.coinCount == coins) return;
    record.coinCount = coins;
    engine::Prefs::SetString(kSaveDataKey, record.ToJson());
}

}  // namespace CoinWallet

void CoinWalletLink::Start() {
    SaveManager* save = SaveManager::THIS();
    if (!wallet || !save) return;
    // The wallet takes the record's number before the listener exists, so its old value is not
    // booked as a gain.
    LateUpdate();
    subscription_ = wallet->Changed.AddListener([this](const int& coins) {
        SaveManager* record = SaveManager::THIS();
        if (mirroring_ || !record) return;
        // With 40 in the record and 55 in the wallet, 15 is added; spending gives a negative gain.
        const int gain = coins - record->saveData.coinCount;
        auto* meta = Internal::SavedMeta::SavedMeta::THIS();
        if (meta && meta->Has("coin")) meta->Add("coin", gain);
        else record->saveData.coinCount = coins;
    });
}

void CoinWalletLink::LateUpdate() {
    SaveManager* save = SaveManager::THIS();
    if (!wallet || !save || save->saveData.coinCount == wallet->Value()) return;
    // SetValue raises Changed, and the flag makes the listener ignore this echo.
    mirroring_ = true;
    wallet->SetValue(save->saveData.coinCount);
    mirroring_ = false;
}

void CoinWalletLink::OnDestroy() {
    if (wallet && subscription_) wallet->Changed.RemoveListener(subscription_);
}

void CoinWalletStore::Start() {
    if (!wallet) return;
    CoinWallet::Store(wallet->Value());
    subscription_ = wallet->Changed.AddListener([](const int& coins) { CoinWallet::Store(coins); });
}

void CoinWalletStore::OnDestroy() {
    // The wallet is shared and can outlive the scene; a listener left behind would keep writing to
    // the stored record.
    if (wallet && subscription_) wallet->Changed.RemoveListener(subscription_);
}
