#include "shell/SkeletonGameUI.h"

#include "shell/GameController.h"

// The cards button opens the shop: a menu button that did nothing would look broken.
void SkeletonGameUI::ShopButtonClicked() {
    if (GameController* controller = GameController::Instance()) controller->OpenShop("MainMenu");
}

void SkeletonGameUI::OptionsButtonClicked() {
    if (GameController* controller = GameController::Instance()) controller->OpenOptions("MainMenu");
}
