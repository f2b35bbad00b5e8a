// tirachinas_preview: pictures of the level set. Renders each level as the player aims at it
// (level-NNN.png: the first character loaded at 3 s, the view at 5 s, where the camera then
// stands), one contact sheet of them all (contact-sheet.png) and the difficulty curve from the
// solver's report (difficulty.png). See docs/levels.md.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "DifficultyPlot.h"
#include "LevelRun.h"
#include "app/AssetFolder.h"
#include "engine/Engine.h"
#include "engine/platform/ImageFile.h"
#include "engine/render/Renderer.h"

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 12;
constexpr int kTileWidth = 320;
// The aiming moment, as the aiming-view check takes it: bar button 1 tapped, the camera settled.
constexpr double kLoadAt = 3.0;

// An empty `levels` stands for every level found in the assets folder; main fills it in.
struct Args {
    std::set<int> levels;
    std::string out = "preview";
    double seconds = 5;
    uint64_t seed = 7;
    std::string report = LTOOLS_SOURCE_DIR "/tools/solver/results.json";
};

const char* kUsage =
    "Usage: tirachinas_preview [--levels 1-84] [--out DIR] [--seconds S] [--report FILE]\n"
    "Writes DIR/level-NNN.png (1280x720, the first character loaded at 3 s, the aiming view S\n"
    "seconds after the level opens, 5 by default), DIR/contact-sheet.png and DIR/difficulty.png\n"
    "(fewest shots and best stars by level, from the solver's report).\n";

// Reads the arguments as pairs of option and value. The loop stops before an argument without a
// partner, and the parity test at the end refuses it: the program's name plus whole pairs makes
// argc odd.
bool ParseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string k = argv[i], v = argv[i + 1];
        if (k == "--levels") {
            int x = 0, y = 0;
            // The range is tried first, because "1-84" would also satisfy the single-number form
            // and yield just 1.
            if (std::sscanf(v.c_str(), "%d-%d", &x, &y) == 2) {
                for (int l = x; l <= y; ++l) a.levels.insert(l);
            } else if (std::sscanf(v.c_str(), "%d", &x) == 1) {
                a.levels.insert(x);
            } else {
                return false;
            }
        } else if (k == "--out") {
            a.out = v;
        } else if (k == "--seconds") {
            a.seconds = std::atof(v.c_str());
        } else if (k == "--report") {
            a.report = v;
        } else {
            return false;
        }
    }
    return argc % 2 == 1;
}

// The whole file name has to match, so "007.json" counts as level 7 while "007.replay.json" in the
// same folder is passed over.
std::set<int> LevelsIn(const std::string& folder) {
    std::set<int> levels;
    static const std::regex name(R"((\d{3})\.json)");
    for (const auto& e : fs::directory_iterator(folder)) {
        std::smatch m;
        const std::string f = e.path().filename().string();
        if (std::regex_match(f, m, name)) levels.insert(std::stoi(m[1]));
    }
    return levels;
}

// Each level gets its own LevelRun with the same seed, so its picture does not depend on which
// other levels were asked for. The run is destroyed on return, so the pixels have to be copied
// into `frame` before that.
bool RenderLevel(int level, const Args& a, eng::Bitmap* frame) {
    ltools::LevelRun run(level, a.seed);
    std::string error;
    if (!run.Open(&error)) {
        std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
        return false;
    }
    // Play only queues the tap; it happens while RunUntil advances the clock. A --seconds below 3
    // therefore shows the level before any character is loaded.
    const nlohmann::json load = {{{"at", kLoadAt}, {"type", "tap"}, {"target", "BotonPersonaje1"}}};
    if (!run.Play(load, &error)) {
        std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
        return false;
    }
    run.RunUntil(a.seconds);
    // Draws the state the run has just reached, which has to come before the pixels are read back.
    run.engine().Render();
    if (!run.engine().renderer->ReadFrame(frame, &error)) {
        std::fprintf(stderr, "level %d: %s\n", level, error.c_str());
        return false;
    }
    char name[32];
    std::snprintf(name, sizeof name, "/level-%03d.png", level);
    return eng::SavePngFile(a.out + name, *frame, &error);
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string levelsFolder = app::FindAssetFolder().found + "/levels";
    std::set<int> all = LevelsIn(levelsFolder);
    // `all` is kept as well as the chosen levels, since the difficulty plot spans the whole set
    // even when only a few are rendered.
    if (a.levels.empty()) a.levels = all;
    fs::create_directories(a.out);
    std::vector<std::pair<int, eng::Bitmap>> tiles;
    int failed = 0;
    for (int level : a.levels) {
        eng::Bitmap frame;
        // One bad level is counted and left out of the sheet, and the others still render.
        if (!RenderLevel(level, a, &frame)) {
            ++failed;
            continue;
        }
        // Only the 320-pixel tile is kept. A full 1280x720 frame takes about 3.7 MB, which would
        // add up over the whole set.
        tiles.emplace_back(level, ltools::Shrink(frame, kTileWidth));
    }
    std::string error;
    if (!eng::SavePngFile(a.out + "/contact-sheet.png",
                          ltools::MakeContactSheet(tiles, kColumns, kTileWidth), &error)) {
        std::fprintf(stderr, "contact sheet: %s\n", error.c_str());
        ++failed;
    }
    std::ifstream in(a.report);
    // A report that cannot be opened becomes null and a malformed one a discarded value; the plot
    // treats both as holding no results, so it is drawn all the same.
    const nlohmann::json report = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    // The highest level number, not how many there are, because the plot places levels by number.
    // It is 1 when the folder holds none.
    const int count = all.empty() ? 1 : *all.rbegin();
    if (!eng::SavePngFile(a.out + "/difficulty.png", ltools::MakeDifficultyPlot(report, count),
                          &error)) {
        std::fprintf(stderr, "difficulty plot: %s\n", error.c_str());
        ++failed;
    }
    std::printf("%zu levels rendered to %s\n", tiles.size(), a.out.c_str());
    return failed == 0 ? 0 : 1;
}
