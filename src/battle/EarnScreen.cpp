/*
 * Ties the get button's pointer catching to the screen's visibility and hands out the reward
 * callback once.
 */
#include "battle/EarnScreen.h"

#include <utility>

void EarnScreen::Show(bool state) {
    Screen::Show(state);
    SetCatchesPointer(*getButton, state);
}

void EarnScreen::Input_OnClick() {
    Show(false);
    // Emptied before the call, so a new OnGet set by the callback itself survives.
    std::function<void()> onGet = std::exchange(OnGet, nullptr);
    if (onGet) onGet();
}
