// --export-progress and --import-progress: the copy goes to another data folder, and a file that
// is not a copy leaves the folder as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "app/CommandLine.h"
#include "app/ProgressCopy.h"
#include "content/TempFolder.h"
#include "engine/Engine.h"
#include "progress/SaveFileFormat.h"

namespace {

// Reads byte for byte with no newline translation, so two files can be compared exactly. A file
// that cannot be opened gives an empty string, not an error.
std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Puts the program name in front, as argv has it. A command line that does not parse fails the
// test through EXPECT_TRUE, yet default options come back so that the caller can go on.
app::Options Parsed(std::vector<const char*> args) {
    args.insert(args.begin(), "tirachinas");
    app::ParseResult r = app::ParseCommandLine(static_cast<int>(args.size()), args.data());
    EXPECT_TRUE(r.options) << r.error;
    return r.options.value_or(app::Options{});
}

TEST(ProgressCopyTest, ExportThenImportIntoAnotherFolder) {
    TempFolder here, there, files;
    DatosAGuardar d;
    d.coins = 77;
    d.potenciaMejora = 22;
    // The temporary stream is destroyed at the semicolon, which flushes and closes the file before
    // the export reads it.
    std::ofstream(here / "12122222.yin", std::ios::binary) << SaveFileFormat::Encode(d);
    std::ofstream(here / "settings.json") << R"({"Niveles2": {"int": 1}})";
    const std::string copy = (files / "copia.json").string();
    EXPECT_EQ(app::RunProgressCopy(
                  Parsed({"--data-dir", here.str().c_str(), "--export-progress", copy.c_str()})),
              0);
    EXPECT_EQ(app::RunProgressCopy(
                  Parsed({"--data-dir", there.str().c_str(), "--import-progress", copy.c_str()})),
              0);
    // The progress file must arrive byte for byte; settings.json is only searched for its key, so
    // its layout may differ.
    EXPECT_EQ(Read(there / "12122222.yin"), Read(here / "12122222.yin"));
    EXPECT_NE(Read(there / "settings.json").find("Niveles2"), std::string::npos);
}

TEST(ProgressCopyTest, AFileThatIsNotACopyLeavesTheProgressAsItWas) {
    TempFolder here, files;
    std::ofstream(here / "settings.json") << R"({"Niveles2": {"int": 1}})";
    const std::string bad = (files / "foto.png").string();
    // The hex escape stops at P, which is no hex digit, so the file starts with byte 0x89 and then
    // PNG.
    std::ofstream(bad) << "\x89PNG not a copy";
    // Only a name: nothing creates this file, and the import must answer it with the same code 2
    // as the unreadable one.
    const std::string missing = (files / "nada.json").string();
    for (const std::string& file : {bad, missing}) {
        EXPECT_EQ(app::RunProgressCopy(Parsed(
                      {"--data-dir", here.str().c_str(), "--import-progress", file.c_str()})),
                  2);
    }
    EXPECT_EQ(Read(here / "settings.json"), R"({"Niveles2": {"int": 1}})");
    EXPECT_FALSE(std::filesystem::exists(here / "12122222.yin"));
    EXPECT_FALSE(std::filesystem::exists(here / "settings.json.before-import"));
}

// A game running on the folder owns it: an import then writes nothing (the game would write its
// own progress back over it at its next save) and says why; once the game has gone it goes in.
TEST(ProgressCopyTest, AnImportWaitsForTheGameRunningOnTheFolder) {
    TempFolder here, there, files;
    std::ofstream(here / "settings.json") << R"({"Niveles2": {"int": 1}})";
    const std::string copy = (files / "copia.json").string();
    ASSERT_EQ(app::RunProgressCopy(
                  Parsed({"--data-dir", here.str().c_str(), "--export-progress", copy.c_str()})),
              0);
    // A different key from the copy's, so the text of the file tells whose settings are in place.
    std::ofstream(there / "settings.json") << R"({"Niveles9": {"int": 1}})";
    // Held by pointer so that the running game can be ended in the middle of the test.
    auto running = std::make_unique<eng::Engine>(eng::EngineOptions{true, there.str(), 1});
    testing::internal::CaptureStderr();
    // Code 1 sets a folder in use apart from a file that is no copy, which gives 2.
    EXPECT_EQ(app::RunProgressCopy(
                  Parsed({"--data-dir", there.str().c_str(), "--import-progress", copy.c_str()})),
              1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("another copy of the game is using " + there.str()), std::string::npos)
        << err;
    EXPECT_EQ(Read(there / "settings.json"), R"({"Niveles9": {"int": 1}})");
    // Destroying the engine gives the folder up; the same command then succeeds.
    running.reset();
    EXPECT_EQ(app::RunProgressCopy(
                  Parsed({"--data-dir", there.str().c_str(), "--import-progress", copy.c_str()})),
              0);
    EXPECT_NE(Read(there / "settings.json").find("Niveles2"), std::string::npos);
}

TEST(ProgressCopyTest, TheTwoOptionsDoNotGoTogether) {
    const char* args[] = {"tirachinas", "--export-progress", "a", "--import-progress", "b"};
    // Calls the parser directly, because Parsed would count the expected refusal as a failure.
    EXPECT_FALSE(app::ParseCommandLine(5, args).options);
}

}  // namespace
