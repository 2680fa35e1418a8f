/*
 * Sends each line to up to three outputs: stderr, a file and a sink. Info and Error both go
 * through Write, and the setters change the one shared State it reads.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine::Log {
namespace {

struct State {
    std::FILE* file = nullptr;
    bool quiet = false;
    Sink sink;
    ~State() { if (file) std::fclose(file); }
};

State& state() {
    // Built on first use, so logging works even during static initialisation.
    static State s;
    return s;
}

void Write(Level level, std::string_view line) {
    State& s = state();
    const char* prefix = level == Level::Error ? "error: " : "";
    // The precision is needed because a string_view may lack a terminating zero.
    if (!s.quiet) std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
    if (s.file) {
        std::fprintf(s.file, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
        // Flushed per line, so the lines survive a crash.
        std::fflush(s.file);
    }
    if (s.sink) s.sink(level, line);
}

}  // namespace

void Info(std::string_view line) { Write(Level::Info, line); }
void Error(std::string_view line) { Write(Level::Error, line); }

bool SetFile(const std::string& path) {
    State& s = state();
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    // If this fails, file stays null and file output is off.
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void SetQuiet(bool quiet) { state().quiet = quiet; }

Sink SetSink(Sink sink) {
    Sink previous = std::move(state().sink);
    state().sink = std::move(sink);
    return previous;
}

}  // namespace engine::Log
