#pragma once
// The window at the end of a game: a win shows the coins it granted ("+100"), a loss only its
// button; the button runs the callback the window was opened with, which it cannot open without.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "framework/Window.h"

namespace engine {
class Button;
class GameObject;
class Text;
}

class EndGameWindow : public framework::Window {
public:
    static constexpr const char* END_GAME_BUTTON_CALLBACK = "ButtonCallback";
    static constexpr const char* END_GAME_COINS_REWARD = "CoinsReward";

    engine::Weak<engine::Button> m_endGameButton;
    engine::Weak<engine::GameObject> m_rewardsParent;
    engine::Weak<engine::Text> m_rewardsLabel;
    std::function<void()> m_buttonCallback;

    bool Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                    std::function<void()> onRefreshed) override;
    void EndGameWindowButtonClicked();
    // Shows the reward line with text in place of what the parameters said.
    void SetRewardLine(const std::string& text);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int clickListener_ = 0;
};
