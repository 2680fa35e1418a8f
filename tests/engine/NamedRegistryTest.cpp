/*
 * Checks the two tables that are looked up by name, one for templates and one for scenes. A later
 * registration under the same path wins, only the full path matches, and an unknown name throws
 * std::out_of_range with a message that quotes it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneLibrary.h"

using namespace engine;

TEST(NamedRegistry, ATemplateIsFoundByItsPathAndReplacedWhenRegisteredAgain) {
    // The table is reached through static calls and outlives a single test, so it is emptied
    // before and after use.
    Resources::Clear();
    Scene scene;
    Resources::Register("Menu/Panel", [](Scene& s, Transform* parent) { return s.Create("first", parent); });
    Resources::Register("Menu/Panel", [](Scene& s, Transform* parent) { return s.Create("second", parent); });
    EXPECT_TRUE(Resources::Has("Menu/Panel"));
    EXPECT_FALSE(Resources::Has("Menu"));
    EXPECT_EQ(Resources::Instantiate("Menu/Panel", scene)->name, "second");
    Resources::Clear();
    EXPECT_FALSE(Resources::Has("Menu/Panel"));
}

TEST(NamedRegistry, AMissingNameIsAnErrorInTheTablesOwnWords) {
    Scene scene;
    // Caught by hand because the message is compared too, not just the exception's type.
    try {
        Resources::Instantiate("No/Such Template", scene);
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no template registered at resource path \"No/Such Template\"");
    }
    try {
        SceneLibrary::Get("Nowhere");
        FAIL() << "no throw";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "no scene registered under the name \"Nowhere\"");
    }
}
