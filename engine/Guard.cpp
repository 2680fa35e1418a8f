#include "engine/Guard.h"

namespace engine {

void LogFailure(const char* phase, const std::string& objectName, const char* what) {
    Log::Error(std::string(phase) + " of " + objectName + " failed: " + what);
}

}  // namespace engine
