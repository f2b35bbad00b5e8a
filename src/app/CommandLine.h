#pragma once
// The command line of `tirachinas`: what tests, tools and players pass to the game.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace app {

struct Options {
    bool headless = false;
    int level = 0;                 // 0: start at the menu
    std::string scriptFile;
    int64_t frames = -1;           // stop after this many frames (-1: no limit)
    double seconds = -1;           // stop after this much unscaled time (-1: no limit)
    double frameTime = 1.0 / 60.0; // headless fixed frame time
    std::string dumpStateFile;
    std::string screenshotFile;
    std::string dataDir;
    std::string exportProgress;    // write a copy of the progress to this file, then stop
    std::string importProgress;    // put the progress of this copy in place, then stop
    uint64_t seed = 0;
    bool seedGiven = false;
    int width = 1280;
    int height = 720;
    bool sizeGiven = false;        // --size was given: it wins over the remembered window size
    bool fullscreen = false;
    bool debugPhysics = false;
    bool help = false;
    bool version = false;

    // A headless run of `level` (0: the menu) on the data folder `dataDir` with the seed `seed`,
    // as tests, tools and fuzz targets start the game.
    static Options Headless(int level, std::string dataDir, uint64_t seed) {
        Options o;
        o.headless = true;
        o.level = level;
        o.dataDir = std::move(dataDir);
        o.seed = seed;
        o.seedGiven = true;
        return o;
    }
};

struct ParseResult {
    std::optional<Options> options;
    std::string error;  // set when options is empty
};

ParseResult ParseCommandLine(int argc, const char* const* argv);
// `docsFolder` holds script-format.md (see app/InstalledDocs).
std::string HelpText(const std::string& docsFolder = "docs");

}  // namespace app
