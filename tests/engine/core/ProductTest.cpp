// The engine names no product of its own: its messages and the per-user data folder carry the
// names its owner gives it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

TEST(Product, TheEnginesMessagesBeginWithTheProgramItRunsFor) {
    eng::EngineOptions o;
    o.headless = true;
    o.product = {"Prueba", "prueba"};
    eng::Engine engine(o);
    // Capture starts only once the engine exists, so output from its construction is not in
    // `said`, and the text must open with the prefix from its first byte.
    testing::internal::CaptureStderr();
    engine.renderer->assets.GetSprite("no/such/picture");
    engine.Report("a fault");
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("prueba: ", 0), 0u) << said;
    // The leading newline requires the report to start a line of its own after the earlier
    // message.
    EXPECT_NE(said.find("\nprueba: a fault\n"), std::string::npos) << said;
}

TEST(Product, TheDataFolderIsNamedAfterTheProduct) {
    testing_support::TempFolder home;
    const char* before = std::getenv("XDG_DATA_HOME");
    // The value is copied before setenv runs, since that call may invalidate the pointer getenv
    // returned.
    const std::string kept = before ? before : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string folder = eng::DefaultDataFolder({"Prueba Estudio", "prueba"});
    // Restored before the expectations; a variable that was unset is removed again, not left
    // empty.
    if (before) {
        setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(folder, home.path() + "/Prueba Estudio/prueba");
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

}  // namespace
