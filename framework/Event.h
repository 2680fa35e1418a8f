#pragma once
// A multicast event: subscribers run in subscription order, each call sees the subscribers
// present when it began, and Subscribe answers the id that Unsubscribe takes.
#include "engine/ui/UIEvent.h"

namespace framework {

template <class... Args>
using Event = engine::UIEvent<Args...>;

}  // namespace framework
