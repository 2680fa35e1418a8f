#pragma once
// Runs one callback of the frame loop. A failure ends that call only: it is logged with the object
// and the phase it came from, and the frame goes on, as the player's game must not stop because
// one component met bad data.
#include <exception>
#include <string_view>
#include <type_traits>

#include "engine/Log.h"

namespace engine {

void LogFailure(const char* phase, std::string_view objectName, const char* what);

// objectName: a literal ("an engine system"), a name, or a callable that gives one, for callers
// whose name is a cache miss away: a frame visits thousands of components and needs a name only
// when a call failed. Nothing builds a string for a call that did not fail.
template <class Name, class F>
void Guarded(const char* phase, const Name& objectName, F&& call) {
    auto name = [&objectName]() -> std::string_view {
        if constexpr (std::is_invocable_v<const Name&>) return objectName();
        else return objectName;
    };
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure(phase, name(), e.what());
    } catch (...) {
        LogFailure(phase, name(), "unknown failure");
    }
}

}  // namespace engine
