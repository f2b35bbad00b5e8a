// Two copies of the game on one data folder: the first owns it; the second, started while the
// first plays, says so on screen and writes nothing, so the first one's win survives the
// second one's stale settings. Each copy is a real run of the program; they take turns through
// stop, continue and end signals, never through lengths of time.

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameRunChild.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "progress/SaveFileFormat.h"
#include "support/TestEngine.h"

namespace robust_test {
namespace {

using nlohmann::json;

app::Options Copia(const testing_support::TempFolder& folder, int level, const std::string& script) {
    return HeadlessRun(level, folder.File(script), folder.File("data"), 3600);
}

TEST(TwoCopies, TheSecondCopySaysSoAndTheFirstOnesWinSurvivesIt) {
    testing_support::TempFolder folder;
    const std::string f = folder.path() + "/";
    // The first wins level 1 and runs its tally; its shot waits long enough for it to be stopped
    // before it, while the second starts.
    std::ofstream(folder.File("uno.json")) << json::array({
        {{"at", 0.1}, {"type", "dump"}, {"file", f + "uno-listo.json"}},
        {{"at", 30}, {"type", "shoot"}, {"character", 1}, {"pull", {-2.7406, -1.2202}}, {"hold", 0.5}},
        {{"at", 30.9167}, {"type", "tap_character"}},
        {{"at", 35}, {"type", "tap"}, {"target", "BotonContinuar"}},
        {{"at", 38}, {"type", "dump"}, {"file", f + "uno-gano.json"}},
        {{"at", 38}, {"type", "quit"}}});
    // The second opens the menu in a window with the settings of before that win; when it is
    // closed after the win, it stores its window's size, with the rest of what it holds.
    std::ofstream(folder.File("dos.json"))
        << json::array({{{"at", 0.1}, {"type", "dump"}, {"file", f + "dos-listo.json"}}});

    GameRunChild uno(Copia(folder, 1, "uno.json"));
    ASSERT_TRUE(uno.WaitForFile(folder.path(), "uno-listo.json"));
    uno.Signal(SIGSTOP);
    app::Options enVentana = Copia(folder, 0, "dos.json");
    enVentana.headless = false;
    enVentana.dumpStateFile = folder.File("dos-fin.json");
    GameRunChild dos(enVentana);
    ASSERT_TRUE(dos.WaitForFile(folder.path(), "dos-listo.json"));
    uno.Signal(SIGCONT);
    const GameRunChild::End endUno = uno.Wait();
    ASSERT_EQ(endUno.code, 0) << endUno.err;
    ASSERT_TRUE(eng::FileExists(folder.File("uno-gano.json")));
    dos.Signal(SIGTERM);
    const GameRunChild::End endDos = dos.Wait();

    eng::Settings stored;
    stored.Open(folder.File("data/settings.json"));
    EXPECT_EQ(stored.GetInt("Niveles2"), 1) << "the first copy's win";
    EXPECT_FALSE(stored.HasKey("VentanaAncho")) << "the second copy wrote nothing";
    const auto save = SaveFileFormat::Decode(
        eng::ReadFile(folder.File("data/12122222.yin")).value_or(""), nullptr);
    ASSERT_TRUE(save);
    EXPECT_EQ(save->coins, 6);

    EXPECT_NE(endDos.err.find("another copy of the game is using"), std::string::npos) << endDos.err;
    EXPECT_NE(endDos.err.find("what this run did is not saved"), std::string::npos) << endDos.err;
    EXPECT_EQ(NoticeShown(folder.File("dos-fin.json")), true) << "the notice is on screen";
    EXPECT_EQ(NoticeShown(folder.File("uno-gano.json")), false)
        << "the first copy saves, and shows no notice";
}

}  // namespace
}  // namespace robust_test
