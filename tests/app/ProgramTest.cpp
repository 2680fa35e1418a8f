#include <regex>

#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image.h>
#pragma GCC diagnostic pop

#include "AppFixture.h"
#include "battle/ActionManager.h"
#include "battle/BattleScene.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "hand/ScreenRaycast.h"
#include "units/SceneManager.h"

namespace apptest {
namespace {

const std::regex kLevelLine(R"(level \d+: (win in|loss in|unfinished after) \d+\.\d s, placed \d+, coins [+-]\d+)");
const std::regex kStateLine(R"(state [0-9a-f]{16})");

// What one pixel shows, by colour.
enum class Look { Ground, Blue, Red, CardFace, Other };

Look Classify(const unsigned char* p) {
    const float r = p[0] / 255.0f, g = p[1] / 255.0f, b = p[2] / 255.0f;
    if (r > 0.88f && g > 0.88f && b > 0.88f) return Look::CardFace;
    if (b > 0.55f && b > r + 0.3f && b > g + 0.15f) return Look::Blue;
    if (r > 0.55f && r > g + 0.35f && r > b + 0.35f) return Look::Red;
    if (g > r + 0.05f && g > b + 0.15f && g > 0.35f) return Look::Ground;
    return Look::Other;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;
    // Pixels of a look inside a box given in screen pixels from the bottom-left, as the camera maps.
    int Count(Look look, engine::Vec2 min, engine::Vec2 max) const {
        int n = 0;
        for (int y = std::max(0, static_cast<int>(min.y)); y < std::min(height, static_cast<int>(max.y)); ++y)
            for (int x = std::max(0, static_cast<int>(min.x)); x < std::min(width, static_cast<int>(max.x)); ++x)
                n += Classify(&rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4]) == look ? 1 : 0;
        return n;
    }
};

}  // namespace

using Program = AppFixture;

// Two runs with one seed print the same summary and the same fingerprint of the save record
// and the units, stopped in the middle of a battle; another seed plays another game.
TEST_F(Program, ASeedReplaysTheSameGame) {
    auto run = [&](const std::string& dir, const std::string& seed) {
        return RunProgram({"--headless", "--autoplay", "--seconds", "60", "--seed", seed, "--save-dir", Path(dir), "--reset-save"});
    };
    ProgramOutput first = run("a", "21"), second = run("b", "21"), other = run("c", "22");
    ASSERT_EQ(first.exitCode, 0) << first.err;
    std::vector<std::string> lines = first.Lines();
    ASSERT_EQ(lines.size(), 3u) << first.out;
    EXPECT_TRUE(std::regex_match(lines[0], kLevelLine)) << lines[0];
    EXPECT_TRUE(std::regex_match(lines[1], kLevelLine)) << lines[1];
    EXPECT_NE(lines[1].find(": unfinished after "), std::string::npos) << lines[1];
    EXPECT_TRUE(std::regex_match(lines[2], kStateLine)) << lines[2];
    EXPECT_EQ(second.out, first.out);
    ASSERT_EQ(other.exitCode, 0) << other.err;
    EXPECT_NE(other.Lines().back(), lines[2]);
}

// The save is written when the program ends and read when it starts: the next run goes on
// with the next level, until --reset-save wipes it.
TEST_F(Program, ProgressIsKeptBetweenRunsUntilReset) {
    const std::string save = Path("save-dir");
    ProgramOutput won = RunProgram({"--headless", "--autoplay", "--levels", "1", "--seed", "4", "--save-dir", save});
    ASSERT_EQ(won.exitCode, 0) << won.err;
    ASSERT_EQ(won.Lines().at(0).rfind("level 1: win in", 0), 0u) << won.out;
    // The first second or so goes to the splash, the loading screen and the menu; without the
    // guided battle, which holds the clock until the player acts.
    const std::regex played(R"(level (\d+): unfinished after 2\.[4-8] s, placed 0, coins \+0)");
    std::smatch m;
    ProgramOutput next = RunProgram({"--headless", "--seconds", "3.6", "--save-dir", save, "--skip-tutorial"});
    const std::string nextLine = next.Lines().at(0);
    ASSERT_TRUE(std::regex_match(nextLine, m, played)) << next.out;
    EXPECT_EQ(m[1], "2");
    ProgramOutput reset = RunProgram({"--headless", "--seconds", "3.6", "--save-dir", save, "--reset-save", "--skip-tutorial"});
    const std::string resetLine = reset.Lines().at(0);
    ASSERT_TRUE(std::regex_match(resetLine, m, played)) << reset.out;
    EXPECT_EQ(m[1], "1");
}

// A windowed start where SDL finds no display would fall back to an invisible offscreen window
// and run for ever: it says so in one line and exits with the status scripts/play falls back on.
TEST_F(Program, AWindowedStartWithoutADisplaySaysSoAndStops) {
    ProgramOutput out = RunProgram({"--seconds", "1", "--save-dir", Path("s")}, {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"});
    EXPECT_EQ(out.exitCode, 3) << out.err;
    int ours = 0;
    for (const std::string& line : out.ErrorLines()) ours += line.find("deckfront: ") != std::string::npos;
    EXPECT_EQ(ours, 1) << out.err;
    EXPECT_NE(out.err.find("no display"), std::string::npos) << out.err;
    EXPECT_NE(out.err.find("try --headless"), std::string::npos) << out.err;
    EXPECT_TRUE(out.Lines().empty()) << "no level was played:\n" << out.out;
}

// A window opens at the size it had when the program last ended with one, unless the command
// line gives a size; a headless run leaves the stored size alone.
TEST_F(Program, TheWindowComesBackAtTheSizeItHadLast) {
    const std::string save = Path("s");
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::vector<std::string> environment = {"SDL_AUDIODRIVER=dummy",
                                                  std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0"};
    auto shotSize = [&](std::vector<std::string> args) {
        const std::string shot = Path("window.png");
        std::filesystem::remove(shot);
        args.insert(args.end(), {"--seconds", "0.3", "--screenshot", shot, "--at", "0.1", "--save-dir", save});
        ProgramOutput out = RunProgram(args, environment);
        EXPECT_EQ(out.exitCode, 0) << out.err;
        int width = 0, height = 0, channels = 0;
        if (!stbi_info(shot.c_str(), &width, &height, &channels)) ADD_FAILURE() << "no screenshot " << shot;
        return std::pair(width, height);
    };
    EXPECT_EQ(shotSize({"--width", "320", "--height", "480"}), std::pair(320, 480));
    EXPECT_EQ(shotSize({"--headless", "--width", "200", "--height", "300"}), std::pair(200, 300));
    EXPECT_EQ(shotSize({}), std::pair(320, 480)) << "the last window's size, not the headless run's";
    EXPECT_EQ(shotSize({"--width", "300", "--height", "400"}), std::pair(300, 400)) << "a size given wins";
}

// On a machine without a sound card a window starts silent without the sound library's own
// complaints on stderr.
TEST_F(Program, NoSoundCardMeansSilenceWithoutTheSoundLibrarysLines) {
    std::error_code ec;
    if (std::filesystem::exists("/dev/snd", ec)) GTEST_SKIP() << "this machine has a sound card";
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    ProgramOutput out = RunProgram({"--seconds", "0.2", "--save-dir", Path("s")},
                                   {"SDL_AUDIODRIVER", std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0"});
    EXPECT_EQ(out.exitCode, 0) << out.err;
    EXPECT_NE(out.err.find("the game is silent"), std::string::npos) << out.err;
    EXPECT_EQ(out.err.find("ALSA lib"), std::string::npos) << out.err;
}

// A broken asset folder stops the program before the battle, with the loader's lines.
TEST_F(Program, BrokenAssetsStopTheProgramWithTheLoadersLines) {
    const std::filesystem::path broken = Path("assets");
    std::filesystem::copy(DECKFRONT_SOURCE_ASSETS, broken, std::filesystem::copy_options::recursive);
    std::ofstream(broken / "cards" / "heavy.json") << R"({"unitType": "SOLDIER_HEAVY", "damage": "ten"})";
    struct Case {
        std::string folder;
        std::vector<std::string> expected;  // in the error output
    };
    const Case cases[] = {
        {broken.string(), {"heavy.json", "\"damage\"", "cannot start"}},
        {Path("no-such-folder"), {"no-such-folder", "cannot start"}},
    };
    for (const Case& c : cases) {
        ProgramOutput out = RunProgram({"--headless", "--autoplay", "--levels", "1", "--assets", c.folder, "--save-dir", Path("s")});
        EXPECT_EQ(out.exitCode, 1) << c.folder;
        EXPECT_EQ(out.out, "") << "no battle was played";
        for (const std::string& text : c.expected) EXPECT_NE(out.err.find(text), std::string::npos) << text << " in\n" << out.err;
    }
}

// A screenshot in the middle of a battle, drawn by the offscreen driver, shows the field in its
// ground colour, both bases, soldiers of both teams and the cards of the hand, each where the
// battle's camera and canvas put them.
TEST_F(Program, AScreenshotInTheMiddleOfABattleShowsTheBattle) {
    const std::string shot = Path("battle.png");
    // The GL drivers leak a few blocks from code they unload before exit, which leak detection
    // cannot name: a sanitized build looks for leaks everywhere but in the drawing program.
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    ProgramOutput out = RunProgram({"--headless", "--autoplay", "--seed", "5", "--seconds", "17.5", "--screenshot", shot, "--at",
                                    "17", "--save-dir", Path("s"), "--width", "540", "--height", "960", "--skip-tutorial"},
                                   {std::string("ASAN_OPTIONS=") + (sanitizer ? sanitizer : "") + ":detect_leaks=0"});
    ASSERT_EQ(out.exitCode, 0) << out.err;
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(shot.c_str(), &picture.width, &picture.height, &channels, 4);
    ASSERT_NE(pixels, nullptr) << shot;
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    ASSERT_EQ(picture.width, 540);
    ASSERT_EQ(picture.height, 960);

    // Where things are on that screen, from the same scene.
    engine::Screen::width = 540;
    engine::Screen::height = 960;
    engine::Scene scene;
    BattleLayout layout = BattleLayout::Game();
    BattleScene::Build(scene, *Assets().game, layout);
    scene.Step(GameRun::kHeadlessStep);
    const engine::Camera& camera = *SceneManager::THIS()->gameCamera;
    auto at = [&](engine::Vec3 world) {
        engine::Vec3 s = camera.WorldToScreenPoint(world);
        return engine::Vec2(s.x, s.y);
    };
    const auto* area = ActionManager::THIS()->screenRaycast_CardArea;
    std::array<engine::Vec3, 4> corners = area->actionArea->GetWorldCorners();
    const float cardTop = engine::RectTransformUtility::WorldToScreenPoint(area->canvas->eventCamera(), corners[1]).y;
    const engine::Vec2 farLeft = at({-layout.fieldSize.x / 2, 0, layout.fieldSize.y / 2});
    const engine::Vec2 farRight = at({layout.fieldSize.x / 2, 0, layout.fieldSize.y / 2});
    const engine::Vec2 base(50, 60);  // pixels around a base's centre

    const engine::Vec2 fieldMin(farLeft.x, cardTop), fieldMax(farRight.x, farLeft.y);
    const float fieldPixels = (fieldMax.x - fieldMin.x) * (fieldMax.y - fieldMin.y);
    EXPECT_GT(picture.Count(Look::Ground, fieldMin, fieldMax), 0.6f * fieldPixels) << "the ground colour dominates the field";
    const engine::Vec2 enemyBase = at(layout.enemyBase + engine::Vec3(0, 1.5f, 0));
    const engine::Vec2 playerBase = at(layout.playerBase + engine::Vec3(0, 1.5f, 0));
    EXPECT_GT(picture.Count(Look::Red, enemyBase - base, enemyBase + base), 100) << "the enemy base in red";
    EXPECT_GT(picture.Count(Look::Blue, playerBase - base, playerBase + base), 100) << "the player's base in blue";
    // Between the bases: the soldiers.
    const engine::Vec2 midMin(fieldMin.x, playerBase.y + base.y), midMax(fieldMax.x, enemyBase.y - base.y);
    EXPECT_GT(picture.Count(Look::Blue, midMin, midMax), 40) << "blue soldiers";
    EXPECT_GT(picture.Count(Look::Red, midMin, midMax), 40) << "red soldiers";
    EXPECT_GT(picture.Count(Look::CardFace, {0, 0}, {540, cardTop}), 0.1f * 540 * cardTop) << "the hand's cards";
    EXPECT_LT(picture.Count(Look::CardFace, midMin, midMax), 0.01f * fieldPixels) << "no card covers the field";
}

}  // namespace apptest
