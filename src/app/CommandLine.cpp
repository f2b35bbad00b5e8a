#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace app {

namespace {

constexpr double kShortestFrame = 0.0001;

template <class T>
bool ParseNumber(std::string_view text, T& out) {
    // Without this an empty text would pass the floating-point branch as 0, since strtod stops
    // where it started, which is also the end.
    if (text.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // strtod needs a terminating null, which a string_view does not promise, hence the copy.
        std::string s(text);
        char* end = nullptr;
        double v = std::strtod(s.c_str(), &end);
        // The finite check also keeps out "nan", which would slip through the callers' range tests
        // because its comparisons are false.
        if (end != s.c_str() + s.size() || !std::isfinite(v)) return false;
        out = static_cast<T>(v);
        return true;
    } else {
        // Overflow sets ec, and leftover text leaves ptr short of the end: "12x" stores 12 in out
        // yet returns false.
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && ptr == text.data() + text.size();
    }
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails on the
// leftover "x2". Both sides must lie in 64 to 8192 inclusive.
bool ParseSize(std::string_view text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    return ParseNumber(text.substr(0, x), w) && ParseNumber(text.substr(x + 1), h) && w >= 64 &&
           h >= 64 && w <= 8192 && h <= 8192;
}

}  // namespace

std::string HelpText(const std::string& docsFolder) {
    return R"(Usage: tirachinas [options]

Tirachinas: pull the slingshot, aim with the dots, knock every enemy out.

Options:
  --headless           run without a window or sound, on a fixed frame time
  --level N            start level N directly (1 is the first level)
  --script FILE        play the timed input events of FILE (see )" + docsFolder + R"(/script-format.md)
  --frames N           stop after N frames
  --seconds S          stop after S seconds (unscaled frame time)
  --frame-time S       frame time in seconds, headless or while a script plays in a
                       window, 0.0001 to 1 (default 1/60)
  --dump-state FILE    write what the player would see to FILE (JSON) when the run ends
  --screenshot FILE    render the last frame to FILE (PNG), also headless
  --data-dir DIR       keep saves and settings in DIR instead of the usual data folder
  --export-progress FILE  write a copy of the progress (save and settings) to FILE, then stop
  --import-progress FILE  put the progress of the copy FILE in place (the old files are kept
                       beside it as .before-import), then stop
  --seed S             seed the game's random numbers (a whole number)
  --size WxH           window or screenshot size in pixels (default 1280x720)
  --fullscreen         start in fullscreen
  --debug-physics      draw the physics colliders over the game
  --help               show this help
  --version            show the version
)";
}

ParseResult ParseCommandLine(int argc, const char* const* argv) {
    Options o;
    auto fail = [](std::string message) { return ParseResult{std::nullopt, std::move(message)}; };
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&](std::string_view& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string_view v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            o.fullscreen = true;
        } else if (arg == "--debug-physics") {
            o.debugPhysics = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--level") {
            if (!value(v) || !ParseNumber(v, o.level) || o.level < 1)
                return fail("--level needs a level number of 1 or more");
        } else if (arg == "--script") {
            if (!value(v) || v.empty()) return fail("--script needs a file");
            o.scriptFile = v;
        } else if (arg == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return fail("--frames needs a whole number of 0 or more");
        } else if (arg == "--seconds") {
            if (!value(v) || !ParseNumber(v, o.seconds) || o.seconds < 0)
                return fail("--seconds needs a number of 0 or more");
        } else if (arg == "--frame-time") {
            // Frames advance the clock in floats: a shorter frame would add nothing to it and the
            // run would never end.
            if (!value(v) || !ParseNumber(v, o.frameTime) || o.frameTime < kShortestFrame ||
                o.frameTime > 1)
                return fail("--frame-time needs seconds from 0.0001 to 1");
        } else if (arg == "--dump-state") {
            if (!value(v) || v.empty()) return fail("--dump-state needs a file");
            o.dumpStateFile = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            o.screenshotFile = v;
        } else if (arg == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (arg == "--export-progress") {
            if (!value(v) || v.empty()) return fail("--export-progress needs a file");
            o.exportProgress = v;
        } else if (arg == "--import-progress") {
            if (!value(v) || v.empty()) return fail("--import-progress needs a file");
            o.importProgress = v;
        } else if (arg == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return fail("--seed needs a whole number");
            o.seedGiven = true;
        } else if (arg == "--size") {
            if (!value(v) || !ParseSize(v, o.width, o.height))
                return fail("--size needs WIDTHxHEIGHT, for example 1280x720");
            o.sizeGiven = true;
        } else {
            return fail("unknown option " + std::string(arg) + " (see --help)");
        }
    }
    if (!o.exportProgress.empty() && !o.importProgress.empty())
        return fail("--export-progress and --import-progress cannot go together");
    return {o, {}};
}

}  // namespace app
