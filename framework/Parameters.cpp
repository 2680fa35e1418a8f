/*
 * Reports a refused default value; RegisterKeyValue calls this before returning false.
 */
#include "framework/Parameters.h"

#include "engine/Log.h"

namespace framework {

void Parameters::RefuseDefault(const std::string& key) {
    engine::Log::Error("window parameters: \"" + key + "\" was given its type's default value and is not registered");
}

}  // namespace framework
