#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Parameters.h"
#include "tests/engine/Support.h"

namespace {

using testsupport::LogCapture;

// With the check on, a value equal to its type's default is refused with one error line
// naming the key and leaves the key absent; the same value is stored with the check off.
TEST(Parameters, DefaultValueCheckRefusesZeroAndNone) {
    LogCapture log;
    framework::Parameters p;
    struct Case {
        const char* key;
        std::function<bool(framework::Parameters&, bool check)> reg;
        bool isDefault;
    };
    const Case cases[] = {
        {"zero", [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("zero", 0, false, check); }, true},
        {"none", [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("none", std::function<void()>(), false, check); },
         true},
        {"five", [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("five", 5, false, check); }, false},
        {"callback",
         [](framework::Parameters& q, bool check) { return q.RegisterKeyValue("callback", std::function<void()>([] {}), false, check); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        log.errors.clear();
        EXPECT_EQ(c.reg(p, true), !c.isDefault);
        EXPECT_EQ(p.Contains(c.key), !c.isDefault);
        ASSERT_EQ(log.errors.size(), c.isDefault ? 1u : 0u);
        if (c.isDefault) {
            EXPECT_NE(log.errors[0].find(c.key), std::string::npos);
        }
        framework::Parameters unchecked;
        log.errors.clear();
        EXPECT_TRUE(c.reg(unchecked, false));
        EXPECT_TRUE(unchecked.Contains(c.key));
        EXPECT_TRUE(log.errors.empty());
    }
    // A key is replaced only when asked; a value of another type reads as absent.
    EXPECT_FALSE(p.RegisterKeyValue("five", 6, false, true));
    EXPECT_TRUE(p.RegisterKeyValue("five", 7, true, true));
    int five = 0;
    EXPECT_TRUE(p.GetValue("five", five));
    EXPECT_EQ(five, 7);
    float wrong = 0;
    EXPECT_FALSE(p.GetValue("five", wrong));
}

}  // namespace
