// A save that cannot be made — a data folder the player may not write, a file where the folder
// should be, no home folder at all, a disk with no room — never passes for one that worked: the
// screen says so, the run ends with a non-zero code and a message, and the stored files keep
// what they held. Each case is a real run of the program that wins level 1 and runs its tally
// (six coins onto 120) in a child process of its own.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "GameRunChild.h"
#include "engine/core/Files.h"
#include "progress/SaveFileFormat.h"
#include "support/OrdinaryUser.h"
#include "support/TestEngine.h"

namespace robust_test {
namespace {

const std::string kGanarYCobrar =
    "[" + kWinningShotOfLevel1 + R"(, {"at": 11, "type": "tap", "target": "BotonContinuar"}])";

struct Caso {
    const char* what;
    // Makes the fault in the folder and gives the data folder to use ("" for the default).
    std::function<std::string(const testing_support::TempFolder&)> fault;
    // Runs in the child before the run.
    std::function<void()> before;
    const char* message;
    bool dumped;  // the end's state dump can be written
};

std::string SavedWith120Coins(const testing_support::TempFolder& folder) {
    const std::string data = folder.File("data");
    std::filesystem::create_directories(data);
    DatosAGuardar d;
    d.coins = 120;
    d.potenciaMejora = 22;
    EXPECT_TRUE(eng::WriteFileAtomic(data + "/12122222.yin", SaveFileFormat::Encode(d)));
    return data;
}

TEST(SaveFailure, ASaveThatCannotBeMadeIsToldOnScreenAndInTheExitCode) {
    const Caso casos[] = {
        {"a data folder the player may not write",
         [](const testing_support::TempFolder& f) {
             testing_support::OpenFolderTo(f.path(), true);
             return SavedWith120Coins(f);
         },
         [] {
             if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(120);
         },
         "Permission denied", true},
        {"a file where the data folder should be",
         [](const testing_support::TempFolder& f) {
             std::ofstream(f.File("data")) << "not a folder";
             return f.File("data");
         },
         {}, "cannot be made (something that is not a folder stands there)", true},
        {"no home folder",
         [](const testing_support::TempFolder&) { return std::string(); },
         [] {
             ::unsetenv("HOME");
             ::unsetenv("XDG_DATA_HOME");
         },
         "no data folder could be found or made", true},
        {"a disk with no room (a file size limit)",
         [](const testing_support::TempFolder& f) { return SavedWith120Coins(f); },
         [] {
             const rlimit limit{300, 300};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         "File too large", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        testing_support::TempFolder folder;
        std::ofstream(folder.File("script.json")) << kGanarYCobrar;
        app::Options o = HeadlessRun(1, folder.File("script.json"), c.fault(folder), 14);
        o.dumpStateFile = folder.File("fin.json");
        GameRunChild run(o, c.before);
        const GameRunChild::End end = run.Wait();
        EXPECT_FALSE(end.signalled);
        EXPECT_EQ(end.code, 1) << end.err;
        EXPECT_NE(end.err.find(c.message), std::string::npos) << end.err;
        EXPECT_NE(end.err.find("what this run did is not saved"), std::string::npos) << end.err;
        if (c.dumped) {
            EXPECT_EQ(NoticeShown(folder.File("fin.json")), true) << "the notice is on screen\n"
                                                                  << end.err;
        }
        const auto saved = eng::ReadFile(folder.File("data/12122222.yin"));
        if (saved && saved->size() == SaveFileFormat::kSize) {
            EXPECT_EQ(SaveFileFormat::Decode(*saved, nullptr)->coins, 120) << "kept as it was";
        }
    }
}

}  // namespace
}  // namespace robust_test
