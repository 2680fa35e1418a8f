/*
 * Joins the phase, object name and reason into one error line.
 */
#include "engine/Guard.h"

#include <string>

namespace engine {

void LogFailure(const char* phase, std::string_view objectName, const char* what) {
    Log::Error(std::string(phase) + " of " + std::string(objectName) + " failed: " + what);
}

}  // namespace engine
