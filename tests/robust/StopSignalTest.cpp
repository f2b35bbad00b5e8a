// A run asked to stop by a signal (a closed terminal, Ctrl+C, Ctrl+\, kill) while a won level
// waits for its tally stores the win first, as closing the window does, headless and in a
// window, and then ends as that signal ends a program.

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameRunChild.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "progress/SaveFileFormat.h"
#include "support/TestEngine.h"

namespace robust_test {
namespace {

// Level 1 won by its first shot; the won screen is up by 10 s, when the dump says so.
const std::string kGanarYEsperar =
    "[" + kWinningShotOfLevel1 + R"(, {"at": 10, "type": "dump", "file": "ganado.json"}])";

struct Corrida {
    testing_support::TempFolder folder;
    std::unique_ptr<GameRunChild> child;

    explicit Corrida(bool ventana) {
        std::ofstream(folder.File("script.json")) << kGanarYEsperar;
        // No end of its own: the runs are waited on one after the other, and a fast one left to
        // run would reach any end before its turn comes.
        app::Options o = HeadlessRun(1, folder.File("script.json"), folder.File("data"), -1);
        o.headless = !ventana;
        // A small window draws fast, so that its frames keep up with the wall clock it runs on.
        o.width = 320;
        o.height = 180;
        o.sizeGiven = true;
        const std::string dir = folder.path();
        // The script's dump names its file from the run's working folder.
        child = std::make_unique<GameRunChild>(o, [dir] {
            if (::chdir(dir.c_str()) != 0) ::_exit(121);
        });
    }
};

TEST(StopSignal, EveryStopSignalStoresTheWinWaitingForItsTally) {
    struct Caso {
        int signal;
        bool ventana;
    };
    const std::vector<Caso> casos = {{SIGHUP, false}, {SIGINT, false}, {SIGQUIT, false},
                                     {SIGTERM, false}, {SIGUSR1, false}, {SIGHUP, true},
                                     {SIGQUIT, true}};
    // All at once: the runs in a window keep the wall clock's time.
    std::vector<std::unique_ptr<Corrida>> corridas;
    for (const Caso& c : casos) corridas.push_back(std::make_unique<Corrida>(c.ventana));
    for (size_t i = 0; i < casos.size(); ++i) {
        SCOPED_TRACE(std::string(strsignal(casos[i].signal)) +
                     (casos[i].ventana ? ", in a window" : ", headless"));
        Corrida& r = *corridas[i];
        const bool won = r.child->WaitForFile(r.folder.path(), "ganado.json");
        r.child->Signal(casos[i].signal);
        const GameRunChild::End end = r.child->Wait();
        ASSERT_TRUE(won) << end.err;
        const auto dump = eng::ReadFile(r.folder.File("ganado.json")).value_or("{}");
        ASSERT_NE(dump.find("\"result\": \"won\""), std::string::npos) << "not won by then";
        EXPECT_TRUE(end.signalled) << "exit code " << end.code << "\n" << end.err;
        EXPECT_EQ(end.code, casos[i].signal);
        eng::Settings stored;
        stored.Open(r.folder.File("data/settings.json"));
        EXPECT_EQ(stored.GetInt("Niveles2"), 1) << end.err;
        EXPECT_GT(stored.GetInt("Niveles1scorestart"), 50000);
        const auto save = eng::ReadFile(r.folder.File("data/12122222.yin"));
        ASSERT_TRUE(save) << end.err;
        const auto datos = SaveFileFormat::Decode(*save, nullptr);
        ASSERT_TRUE(datos);
        EXPECT_EQ(datos->coins, 6) << "three stars' coins";
    }
}

}  // namespace
}  // namespace robust_test
