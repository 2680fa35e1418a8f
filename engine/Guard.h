#pragma once
// Runs one callback of the frame loop. A failure ends that call only: it is logged with the object
// and the phase it came from, and the frame goes on, as the player's game must not stop because
// one component met bad data.
#include <exception>
#include <string_view>

#include "engine/Log.h"

namespace engine {

// objectName is a view: callers pass literals ("an engine system") and names alike, and a frame
// must not build a string for a call that did not fail.
void LogFailure(const char* phase, std::string_view objectName, const char* what);

template <class F>
void Guarded(const char* phase, std::string_view objectName, F&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure(phase, objectName, e.what());
    } catch (...) {
        LogFailure(phase, objectName, "unknown failure");
    }
}

}  // namespace engine
