#pragma once
// How a window opens among the others, and why it closed.
namespace framework {

enum class OpenMode { None = 0, Overlay = 1, Single = 2 };  // Single: every other window closes
enum class CloseMode { None = 0, RegularClose = 1, NonUserControlled = 2, AddedToStack = 3 };

}  // namespace framework
