#pragma once
// Opens a hidden 128 x 128 window with SDL's offscreen video driver (EGL on Mesa, no display
// needed) for each GL flavour; SDL_VIDEODRIVER=x11 with a DISPLAY runs them on X instead. A context that cannot be made fails the test: drawing tests
// must never pass by not drawing.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/backend/Backend.h"
#include "engine/render/Texture.h"

namespace engine {

// The drawing API a case runs on, by the name its tests carry.
inline const char* GlApiName(GlApi api) { return api == GlApi::Es ? "GLES30" : "GL33Core"; }
inline void PrintTo(GlApi api, std::ostream* os) { *os << GlApiName(api); }

}  // namespace engine

namespace engine::test {

class GlFixture : public ::testing::TestWithParam<GlApi> {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        WindowOptions o;
        o.width = 128;
        o.height = 128;
        o.hidden = true;
        o.api = GetParam();
        std::string error;
        backend = Backend::Open(o, error);
        ASSERT_TRUE(backend) << "cannot make an OpenGL context for drawing tests: " << error;
        ASSERT_EQ(Screen::width, 128);
        ASSERT_EQ(Screen::height, 128);
        ASSERT_EQ(backend->window().isGles(), GetParam() == GlApi::Es);
    }
    void TearDown() override { backend.reset(); }

    std::unique_ptr<Texture2D> DrawAndRead(const Scene& s) {
        backend->Draw(s);
        return backend->ReadScreen();
    }

    std::unique_ptr<Backend> backend;
    Scene scene;
};

inline std::string ApiName(const ::testing::TestParamInfo<GlApi>& info) { return GlApiName(info.param); }

inline ::testing::internal::ParamGenerator<GlApi> BothApis() { return ::testing::Values(GlApi::Desktop, GlApi::Es); }

// Channels within `tolerance` of the expected colour.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 3) {
    auto close = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << "), want (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
}

inline Color32 At(const Texture2D& t, Vec3 screen) {
    return t.GetPixel(static_cast<int>(screen.x), static_cast<int>(screen.y));
}

}  // namespace engine::test
