/*
 * Fills the end-game window from its opening parameters and hands a button click on to the
 * callback found there. Initialize stores that callback, while the click listener lives only from
 * OnEnable to OnDisable.
 */
#include "shell/EndGameWindow.h"

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

bool EndGameWindow::Initialize(framework::OpenMode openMode, const framework::Parameters& parameters,
                               std::function<void()> onRefreshed) {
    Window::Initialize(openMode, parameters, std::move(onRefreshed));
    // Cleared before the lookup, so a callback from an earlier opening does not stay behind the
    // button.
    m_buttonCallback = nullptr;
    if (!parameters.GetValue(END_GAME_BUTTON_CALLBACK, m_buttonCallback)) return false;
    engine::GameObject* rewards = m_rewardsParent.get();
    engine::Text* label = m_rewardsLabel.get();
    if (!rewards || !label) return true;
    std::int32_t coins = 0;
    // The parameter's presence decides, not its amount: a reward of 0 still shows "+0".
    if (parameters.GetValue(END_GAME_COINS_REWARD, coins)) {
        rewards->SetActive(true);
        label->SetText("+" + std::to_string(coins));
    } else {
        rewards->SetActive(false);
    }
    return true;
}

void EndGameWindow::OnEnable() {
    Window::OnEnable();
    if (engine::Button* b = m_endGameButton.get()) clickListener_ = b->onClick.AddListener([this] { EndGameWindowButtonClicked(); });
}

void EndGameWindow::OnDisable() {
    Window::OnDisable();
    if (engine::Button* b = m_endGameButton.get()) b->onClick.RemoveListener(clickListener_);
}

void EndGameWindow::SetRewardLine(const std::string& text) {
    engine::GameObject* rewards = m_rewardsParent.get();
    engine::Text* label = m_rewardsLabel.get();
    if (!rewards || !label) return;
    rewards->SetActive(true);
    label->SetText(text);
}

void EndGameWindow::EndGameWindowButtonClicked() {
    // Calling an empty std::function would throw.
    if (m_buttonCallback) m_buttonCallback();
}
