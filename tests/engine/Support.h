#pragma once
// What many tests set up: a temporary folder of their own and the log lines they cause.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace testsupport {

// The frame steps the fixtures step their scenes by; each fixture family names one of them.
inline constexpr float kDisplayFrame = 1.0f / 60;  // seconds: a frame of a 60 Hz display, as the game runs
inline constexpr float kExactFrame = 1.0f / 64;    // seconds: exact in binary, so timings compare to the frame
inline constexpr float kFixedFrame = 1.0f / 50;    // seconds: the default physics step, one a frame

// A table case's test name from the words that describe it ("turned 45 degrees, hit on an
// edge-on face" -> "Turned45DegreesHitOnAnEdgeOnFace"; "clamp -80, widths 1.5 200" ->
// "ClampMinus80Widths1_5_200"): a test name takes letters, digits and underscores only, and
// stays the same from build to build, where an index would not say what failed.
inline std::string CaseName(std::string_view words) {
    const auto alnum = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::string name;
    bool wordStart = true;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const char c = words[i];
        if (!alnum(c)) {
            const bool sign = c == '-' && i + 1 < words.size() && digit(words[i + 1]) && (i == 0 || !alnum(words[i - 1]));
            if (sign) name += "Minus";
            wordStart = true;
            continue;
        }
        if (wordStart && digit(c) && !name.empty() && digit(name.back())) name += '_';  // two numbers stay apart
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name;
}

// Names each case of a table by how it prints (its PrintTo), in CaseName's form.
struct PrintedCaseName {
    template <class Param>
    std::string operator()(const ::testing::TestParamInfo<Param>& info) const {
        return CaseName(::testing::PrintToString(info.param));
    }
};

// A fresh folder under the temporary directory, removed with all it holds at the end, even
// where a test made parts of it read-only.
class TempDir {
public:
    explicit TempDir(const std::string& prefix = "deckfront-test") {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data())) path_ = pattern;
        EXPECT_FALSE(path_.empty()) << "no temporary folder for " << prefix;
    }
    ~TempDir() { Remove(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }
    std::string str() const { return path_.string(); }

    // Removes a folder a test may have made unreadable or unwritable anywhere inside.
    static void Remove(const std::filesystem::path& dir) {
        if (dir.empty()) return;
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ec);
        for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (!it->is_symlink()) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir, ec);
    }

private:
    std::filesystem::path path_;
};

// Takes the log over while it lives: every line is kept, in order and by level (and passed to
// `also`, when given); nothing reaches the terminal.
class LogCapture {
public:
    struct Line {
        engine::Log::Level level;
        std::string text;
    };
    using Observer = std::function<void(engine::Log::Level, std::string_view)>;

    explicit LogCapture(Observer also = nullptr) : also_(std::move(also)) {
        engine::Log::SetQuiet(true);
        previous_ = engine::Log::SetSink([this](engine::Log::Level level, std::string_view text) {
            lines.push_back({level, std::string(text)});
            (level == engine::Log::Level::Error ? errors : infos).emplace_back(text);
            if (also_) also_(level, text);
        });
    }
    ~LogCapture() {
        engine::Log::SetSink(std::move(previous_));
        engine::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How often exactly this line was logged.
    int Count(std::string_view text) const {
        int n = 0;
        for (const Line& line : lines) n += line.text == text ? 1 : 0;
        return n;
    }
    void Clear() {
        lines.clear();
        errors.clear();
        infos.clear();
    }

    std::vector<Line> lines;
    std::vector<std::string> errors;
    std::vector<std::string> infos;

private:
    Observer also_;
    engine::Log::Sink previous_;
};

// Pointer input as the backend feeds it, one event per frame: the mouse, or one finger when
// `touch` is set. A fixture names its scene and how it steps one frame.
class PointerDriver {
public:
    bool touch = false;

    void Pointer(engine::Vec2 at, bool down, bool up) {
        engine::Input& in = PointerScene().input;
        in.BeginFrame();
        if (touch) {
            engine::Touch t;
            t.position = at;
            t.phase = in.touches.empty() ? engine::Touch::Phase::Began
                                         : (up ? engine::Touch::Phase::Ended : engine::Touch::Phase::Moved);
            in.touches.assign(1, t);
        } else if (down) {
            in.PointerDown(at);
        } else if (up) {
            in.PointerUp(at);
        } else {
            in.PointerMove(at);
        }
        PointerFrame();
    }
    // A finger that is not down cannot move.
    void MoveTo(engine::Vec2 at) {
        if (!touch || !PointerScene().input.touches.empty()) Pointer(at, false, false);
    }
    void Press(engine::Vec2 at) { Pointer(at, true, false); }
    void Release(engine::Vec2 at) { Pointer(at, false, true); }
    void Tap(engine::Vec2 at) {
        Press(at);
        Release(at);
    }
    // Held all the way, in steps; the first step starts a drag.
    void MoveHeld(engine::Vec2 from, engine::Vec2 to, int steps) {
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    }

protected:
    virtual ~PointerDriver() = default;
    virtual engine::Scene& PointerScene() = 0;
    virtual void PointerFrame() = 0;
};

}  // namespace testsupport
