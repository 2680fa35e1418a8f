#pragma once
// The two looping music tracks, written as note patterns and made by the synthesiser: a calm
// one for the menu and a driving one for the battle. Each loop is eight bars whose second half
// varies the first, so a repeat is not heard at once.
namespace engine {
class Mixer;
}

class MusicTracks {
public:
    static constexpr const char* kMenu = "MenuMusic";
    static constexpr const char* kBattle = "BattleMusic";

    static void Load(engine::Mixer& mixer);
};
