#pragma once
// The shell's UI root, with the handlers of the menu's two buttons.
#include "framework/GameUI.h"

class SkeletonGameUI : public framework::GameUI {
public:
    void ShopButtonClicked();
    void OptionsButtonClicked();
};
