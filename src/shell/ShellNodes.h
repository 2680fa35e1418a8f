#pragma once
// Shows or hides a UI node of the UI root by id; a node that is not there is skipped.
#include <string>

struct ShellNodes {
    static void Show(const std::string& nodeId, bool visible);
};
