#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "support/TestEngine.h"

namespace {

using testing_support::HeadlessEngine;
using testing_support::TempFolder;

TEST(Settings, MissingKeysReadAsZeroAndValuesSurviveAReopen) {
    TempFolder dir;
    std::string path = dir.File("settings.json");
    {
        eng::Settings s;
        s.Open(path);
        EXPECT_EQ(s.GetInt("Niveles5"), 0);
        EXPECT_EQ(s.GetFloat("Musica"), 0.0f);
        s.SetInt("Niveles5", 1);
        s.SetFloat("Musica", -59.5f);
        s.SetInt("Niveles5scorestart", 51699);
        EXPECT_TRUE(s.Flush());
    }
    eng::Settings again;
    again.Open(path);
    EXPECT_EQ(again.GetInt("Niveles5"), 1);
    EXPECT_EQ(again.GetInt("Niveles5scorestart"), 51699);
    EXPECT_FLOAT_EQ(again.GetFloat("Musica"), -59.5f);
    // A key read as the other kind reads 0, like a missing one.
    EXPECT_EQ(again.GetFloat("Niveles5"), 0.0f);
    EXPECT_FALSE(eng::FileExists(path + ".tmp"));
}

class DamagedSettings : public ::testing::TestWithParam<const char*> {};

TEST_P(DamagedSettings, AreReadAsEmptyAndKeptAside) {
    TempFolder dir;
    std::string path = dir.File("settings.json");
    std::ofstream(path, std::ios::binary) << GetParam();
    eng::Settings s;
    testing::internal::CaptureStderr();
    s.Open(path);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("damaged"), std::string::npos) << err;
    EXPECT_EQ(s.GetInt("a"), 0);
    EXPECT_TRUE(eng::FileExists(path + ".damaged"));
    s.SetInt("a", 2);
    EXPECT_TRUE(s.Flush());
    eng::Settings again;
    again.Open(path);
    EXPECT_EQ(again.GetInt("a"), 2);
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSettings,
                         ::testing::Values("", "{", "[1,2]", "{\"a\": 5}", "{\"a\": {\"int\": 1.5}}",
                                           "{\"a\": {\"float\": \"x\"}}",
                                           "{\"a\": {\"int\": 99999999999}}",
                                           "{\"a\": {\"int\": 18446744073709551615}}",
                                           "\x01\x02\xff garbage"));

TEST(Settings, EngineWritesChangesAtTheEndOfTheFrame) {
    HeadlessEngine e(true);
    e->settings.SetInt("Niveles2", 1);
    EXPECT_TRUE(e->settings.dirty());
    e.Frames(1);
    EXPECT_FALSE(e->settings.dirty());
    eng::Settings fromDisk;
    fromDisk.Open(e.folder.File("settings.json"));
    EXPECT_EQ(fromDisk.GetInt("Niveles2"), 1);
}

TEST(Files, AtomicWriteReplacesWholeAndFailsCleanly) {
    TempFolder dir;
    std::string path = dir.File("f.bin");
    ASSERT_TRUE(eng::WriteFileAtomic(path, "old"));
    ASSERT_TRUE(eng::WriteFileAtomic(path, "new contents"));
    EXPECT_EQ(*eng::ReadFile(path), "new contents");
    std::string error;
    EXPECT_FALSE(eng::WriteFileAtomic(dir.File("missing/f.bin"), "x", &error));
    EXPECT_NE(error.find("cannot create"), std::string::npos);
}

}  // namespace
