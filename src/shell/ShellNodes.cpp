/*
 * Looks the node up in the current UI root and toggles it, doing nothing when either is absent.
 */
#include "shell/ShellNodes.h"

#include "framework/GameUI.h"

void ShellNodes::Show(const std::string& nodeId, bool visible) {
    framework::GameUI* ui = framework::GameUI::Instance();
    framework::UINode* node = nullptr;
    if (ui && ui->GetNode(nodeId, node)) node->Toggle(visible);
}
