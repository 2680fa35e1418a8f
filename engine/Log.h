#pragma once
// The log: informational and error lines to stderr, and to a file when asked.
// Tests can listen to every line through a sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Error };

void Info(std::string_view line);
void Error(std::string_view line);

// Also append every line to this file (empty path: stop). Returns false when it cannot be opened.
bool SetFile(const std::string& path);
// Stop writing to stderr (the lines still reach the file and the sink).
void SetQuiet(bool quiet);

using Sink = std::function<void(Level, std::string_view)>;
// Replaces the sink; returns the previous one so a test can restore it.
Sink SetSink(Sink sink);

}  // namespace engine::Log
