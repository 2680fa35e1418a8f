#pragma once
// Every sound effect of the game, made by the synthesiser when the game starts: the names the
// wiring plays them by, and their recipes. Loading twice changes nothing.
namespace engine {
class Mixer;
}

class GameSounds {
public:
    static constexpr const char* kRifleShot = "RifleShot";
    static constexpr const char* kHeavyBurst = "HeavyBurst";
    static constexpr const char* kSniperCrack = "SniperCrack";
    static constexpr const char* kBazookaShot = "BazookaShot";  // the launch and, on landing, the blast
    static constexpr const char* kTankShot = "TankShot";
    static constexpr const char* kHit = "Hit";
    static constexpr const char* kSoldierFall = "SoldierFall";
    static constexpr const char* kBaseHit = "BaseHit";
    static constexpr const char* kBaseFall = "BaseFall";
    static constexpr const char* kCoinBurst = "CoinBurst";
    static constexpr const char* kCoinLand = "CoinLand";
    static constexpr const char* kCardPick = "CardPick";
    static constexpr const char* kCardDrop = "CardDrop";
    static constexpr const char* kPlacement = "Placement";
    static constexpr const char* kButtonClick = "ButtonClick";
    static constexpr const char* kToggleClick = "ToggleClick";
    static constexpr const char* kFanfare = "Fanfare";
    static constexpr const char* kLoseSting = "LoseSting";

    static void Load(engine::Mixer& mixer);
};
