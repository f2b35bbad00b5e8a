// tirachinas_solver: finds a winning sequence of shots for levels of the game and writes it as a
// replay next to each level. See docs/levels.md.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "LevelList.h"
#include "Reglas.h"
#include "Replay.h"
#include "ShotSearch.h"
#include "app/AssetFolder.h"

// posix_spawn takes the environment as an argument; passing this one gives the checking process
// the same variables.
extern char** environ;

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

struct Args {
    std::set<int> levels;
    int jobs = 4;
    ltools::SearchOptions search;
    std::string levelsFolder;
    std::string report = LTOOLS_SOURCE_DIR "/tools/solver/results.json";
    bool reportGiven = false;
    std::string check;
    bool grid = false;  // the greedy player of the plain grid, a check on the search
};

const char* kUsage =
    "Usage: tirachinas_solver [--levels 1-5,9] [-j N] [--budget SECONDS] [--beam N] [--seed S]\n"
    "                         [--levels-folder DIR] [--report FILE] [--no-taps | --grid] [-v]\n"
    "       tirachinas_solver --check REPLAY\n"
    "Searches each level for a winning sequence of shots, writes DIR/NNN.replay.json for every\n"
    "level it wins (after playing it back in a fresh process) and the table to --report.\n"
    "--no-taps searches without ability taps and writes no replay (nor a report unless asked).\n"
    "--grid plays the greedy player of the plain grid instead, a check on the search: no replay,\n"
    "and the report goes to tools/solver/grid.json unless --report names another.\n";

bool ParseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (k == "-v") {
            a.search.verbose = true;
        } else if (k == "--no-taps") {
            a.search.taps = false;
        } else if (k == "--grid") {
            a.grid = true;
        } else if (!(v = next())) {
            return false;
        } else if (k == "--levels") {
            if (!ltools::ParseLevels(v, a.levels)) return false;
        } else if (k == "-j") {
            a.jobs = std::max(1, std::atoi(v));
        } else if (k == "--budget") {
            a.search.budgetSeconds = std::atof(v);
        } else if (k == "--beam") {
            a.search.beamWidth = std::max(1, std::atoi(v));
        } else if (k == "--seed") {
            a.search.seed = std::strtoull(v, nullptr, 10);
        } else if (k == "--levels-folder") {
            a.levelsFolder = v;
        } else if (k == "--report") {
            a.report = v;
            a.reportGiven = true;
        } else if (k == "--check") {
            a.check = v;
        } else {
            return false;
        }
    }
    return true;
}

std::set<int> LevelsIn(const std::string& folder) {
    std::set<int> levels;
    // The whole name has to match: 007.json gives level 7, while 007.replay.json in the same
    // folder is passed over.
    static const std::regex name(R"((\d{3})\.json)");
    for (const auto& e : fs::directory_iterator(folder)) {
        std::smatch m;
        std::string f = e.path().filename().string();
        if (std::regex_match(f, m, name)) levels.insert(std::stoi(m[1]));
    }
    return levels;
}

// Gives null for a file that cannot be opened and a discarded value for malformed text. Neither is
// an object, so one is_object() test covers both and no parse exception reaches the caller.
json ReadJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) return nullptr;
    return json::parse(in, nullptr, false);
}

int Check(const std::string& file) {
    json replay = ReadJson(file);
    if (!replay.is_object()) {
        std::fprintf(stderr, "tirachinas_solver: cannot read %s\n", file.c_str());
        return 2;
    }
    std::string error;
    ltools::LevelState s = ltools::PlayReplay(replay, &error);
    std::printf("%s: %s, enemies left %d, score %d%s%s\n", file.c_str(), s.result.c_str(),
                s.enemiesLeft, s.score, error.empty() ? "" : ", ", error.c_str());
    // Status 0 is what VerifiedInFreshProcess looks for; a win during which errors were reported
    // still ends with 1.
    return s.won() && error.empty() ? 0 : 1;
}

// Plays the replay in a fresh program, so that nothing of the search's process carries over.
bool VerifiedInFreshProcess(const std::string& replayFile) {
    // On Linux this link names the running binary itself, so the current folder and the way the
    // program was called do not matter.
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {self, "--check", replayFile};
    // These pointers refer to the strings in `args`, which must stay unchanged until the spawn;
    // the list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string LevelFile(const std::string& folder, int level) {
    char name[16];
    std::snprintf(name, sizeof name, "/%03d.json", level);
    return folder + name;
}

// What the level's file holds: its pieces (blocks, enemies and tanks) and its structure height,
// the vertical span of the pieces' centres.
void MeasureLayout(const std::string& levelFile, json& j) {
    json level = ReadJson(levelFile);
    // Leaves `j` without the two keys, which the table in main then prints as zeros.
    if (!level.is_object()) return;
    int pieces = 0;
    double low = 1e9, high = -1e9;
    for (const char* kind : {"posicionesBloques", "posicionesEnemigos", "posicionesTanques"}) {
        for (const auto& p : level.value(kind, json::array())) {
            // Each entry holds its position under the same key as the list it is in; index 1 is
            // the vertical coordinate.
            const double y = p.at(kind).at(1).get<double>();
            low = std::min(low, y);
            high = std::max(high, y);
            ++pieces;
        }
    }
    j["pieces"] = pieces;
    // Centres from -1.5 to 2.254 give 3.75. Without pieces `low` and `high` still hold their
    // starting values, so the height is set to 0 separately.
    j["height"] = pieces ? std::round((high - low) * 100) / 100 : 0.0;
}

// The character types whose ability the shots fire, in queue order of first use.
json TappedTypes(const std::string& levelFile, const std::vector<ltools::Shot>& shots) {
    const json level = ReadJson(levelFile);
    json types = json::array();
    if (!level.is_object()) return types;
    const json& queue = level.value("tipoDePersonajes", json::array());
    for (const ltools::Shot& s : shots) {
        if (s.tapDelay < 0 || s.character < 1 || s.character > static_cast<int>(queue.size()))
            continue;
        const int type = queue[static_cast<size_t>(s.character - 1)].value("tipoDePersonaje", -1);
        if (std::find(types.begin(), types.end(), type) == types.end()) types.push_back(type);
    }
    return types;
}

// The search of one level in its own process; its result goes to `out` as JSON. A level won
// with an ability tap is searched once more without taps: it needs the ability when that fails.
// Every shot of the winning plan is tried again with its neighbours, a finger's error.
void SolveLevel(int level, const Args& a, const std::string& out) {
    ltools::SearchOptions options = a.search;
    if (a.grid) {
        options.plain = true;
        options.beamWidth = 1;
    }
    ltools::ShotSearch search(level, options);
    ltools::SearchResult r = search.Run();
    // "shots" and "stars": the fewest shots any win took and the best stars of such a win; the
    // plan (the replay) is the first win of fair shots, which may take more.
    json j = {{"level", level},
              {"solved", r.solved},
              {"shots", r.fewestShots},
              {"stars", r.fewestStars},
              {"planShots", r.shots.size()},
              {"score", r.outcome.score},
              {"planStars", r.solved ? ltools::StarsForScore(r.outcome.score) : 0},
              {"enemiesLeft", r.outcome.enemiesLeft},
              {"tried", r.tried},
              {"outOfTime", r.outOfTime},
              {"seconds", r.wallSeconds},
              {"error", r.error}};
    // The level as the game reads it: from its asset folder, wherever the replays go.
    const std::string levelFile = LevelFile(app::FindAssetFolder().found + "/levels", level);
    MeasureLayout(levelFile, j);
    j["abilities"] = TappedTypes(levelFile, r.shots);
    json fewest = json::array();
    for (const ltools::Shot& s : r.fewest) fewest.push_back(ltools::Describe(s));
    j["fewest"] = fewest;
    if (a.grid) {
        std::ofstream(out) << j.dump();
        return;
    }
    j["flatShotWins"] = ltools::FlatShotWins(level, a.search);
    j["needsAbility"] = false;
    if (r.solved && a.search.taps && ltools::UsesAbility(r.shots)) {
        ltools::SearchOptions tapless = a.search;
        tapless.taps = false;
        tapless.fairPlan = false;
        j["needsAbility"] = !ltools::ShotSearch(level, tapless).Run().solved;
    }
    if (r.solved) {
        json precision = json::array();
        bool fair = true;
        for (const ltools::Precision& p : search.PlanPrecision(r.shots)) {
            precision.push_back({p.doingTheJob, p.neighbours});
            fair = fair && p.fair();
        }
        j["precision"] = precision;
        // The search's own judgement, measured once more along the plan as it is replayed.
        j["fair"] = r.fair && fair && precision.size() == r.shots.size();
    }
    if (r.solved && a.search.taps) {
        const std::string replayFile = out + ".replay";
        std::ofstream(replayFile) << ltools::MakeReplay(r, a.search.seed).dump(1) << "\n";
        j["verified"] = VerifiedInFreshProcess(replayFile);
        if (!j["verified"].get<bool>()) j["error"] = "the replay did not win when played back";
    }
    std::ofstream(out) << j.dump();
}

std::map<int, json> SolveAll(const Args& a, const std::string& work) {
    std::map<pid_t, int> running;
    auto reap = [&] {
        int status = 0;
        pid_t pid = wait(&status);
        running.erase(pid);
    };
    for (int level : a.levels) {
        while (static_cast<int>(running.size()) >= a.jobs) reap();
        std::fflush(nullptr);
        pid_t pid = fork();
        if (pid == 0) {
            SolveLevel(level, a, work + "/" + std::to_string(level));
            std::fflush(nullptr);
            _exit(0);
        }
        running[pid] = level;
    }
    while (!running.empty()) reap();
    std::map<int, json> results;
    for (int level : a.levels) {
        json j = ReadJson(work + "/" + std::to_string(level));
        if (!j.is_object())
            j = {{"level", level}, {"solved", false}, {"error", "the search crashed"}};
        results[level] = j;
    }
    return results;
}

// The curve in a few numbers: per map, the mean of the fewest shots (over the map
// and over its last eight levels), how many levels reach each number of stars, how many only an
// ability wins, how many one shot or a flat full-power first shot wins, and on how many a shot of
// the plan does its job in fewer than half of its neighbours.
void PrintSummary(const std::map<int, json>& results) {
    constexpr int kLevelsPerMap = reglas::niveles::kPorMapa, kLastLevels = 8;
    std::map<int, std::vector<const json*>> maps;
    for (const auto& [level, j] : results) maps[(level - 1) / kLevelsPerMap + 1].push_back(&j);
    for (const auto& [map, levels] : maps) {
        int solved = 0, shots = 0, lastSolved = 0, lastShots = 0, stars[4] = {0, 0, 0, 0};
        int ability = 0, flat = 0, oneShot = 0, unfair = 0;
        for (const json* j : levels) {
            ability += j->value("needsAbility", false) ? 1 : 0;
            flat += j->value("flatShotWins", false) ? 1 : 0;
            if (!j->value("solved", false)) continue;
            ++solved;
            oneShot += j->value("shots", 0) == 1 ? 1 : 0;
            unfair += j->value("fair", true) ? 0 : 1;
            shots += j->value("shots", 0);
            ++stars[std::clamp(j->value("stars", 0), 0, 3)];
            if ((j->value("level", 0) - 1) % kLevelsPerMap >= kLevelsPerMap - kLastLevels) {
                ++lastSolved;
                lastShots += j->value("shots", 0);
            }
        }
        auto mean = [](int sum, int n) { return n ? static_cast<double>(sum) / n : 0.0; };
        std::printf(
            "map %d: %d of %zu levels won, mean fewest shots %.2f (last %d: %.2f), "
            "stars 3/2/1: %d/%d/%d, won by one shot %d, only with an ability %d, "
            "won by a flat shot %d, a plan a finger cannot repeat %d\n",
            map, solved, levels.size(), mean(shots, solved), kLastLevels,
            mean(lastShots, lastSolved), stars[3], stars[2], stars[1], oneShot, ability, flat,
            unfair);
    }
}

void WriteReport(const Args& a, const std::map<int, json>& results) {
    json old = ReadJson(a.report);
    std::map<int, json> all;
    if (old.is_object() && old.contains("levels")) {
        for (const auto& j : old["levels"]) all[j["level"].get<int>()] = j;
    }
    for (const auto& [level, j] : results) {
        json entry = j;
        entry.erase("error");
        // A failed search keeps the last good entry: its replay is still the one on disk. The
        // greedy player writes no replay: its entry is always the last.
        if (a.grid || (j["solved"].get<bool>() && j.value("verified", false)))
            all[level] = entry;
        else if (!all.count(level))
            all[level] = entry;
    }
    json levels = json::array();
    for (const auto& [level, j] : all) levels.push_back(j);
    std::ofstream(a.report) << json{{"seed", a.search.seed}, {"levels", levels}}.dump(1) << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    Args a;
    if (!ParseArgs(argc, argv, a)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    if (!a.check.empty()) return Check(a.check);
    if (a.levelsFolder.empty()) a.levelsFolder = app::FindAssetFolder().found + "/levels";
    if (a.levels.empty()) a.levels = LevelsIn(a.levelsFolder);
    if (a.grid && !a.reportGiven) a.report = LTOOLS_SOURCE_DIR "/tools/solver/grid.json";
    // Only the full search, with taps, records replays.
    const bool replays = a.search.taps && !a.grid;
    const std::string work =
        fs::temp_directory_path() / ("ltools-solver-" + std::to_string(getpid()));
    fs::create_directories(work);

    std::map<int, json> results = SolveAll(a, work);
    std::printf(
        "level  pieces  height  shots  stars  plan  score   ability  flat  fair  tried  seconds  "
        "result\n");
    int failed = 0;
    for (const auto& [level, j] : results) {
        // Without taps the search only measures: the replays stay those of the full search.
        const bool good = j.value("solved", false) && (!replays || j.value("verified", false));
        if (good && replays)
            fs::copy_file(work + "/" + std::to_string(level) + ".replay",
                          ltools::ReplayPath(a.levelsFolder, level),
                          fs::copy_options::overwrite_existing);
        failed += good ? 0 : 1;
        std::printf("%5d  %6d  %6.2f  %5d  %5d  %4d  %6d  %7s  %4s  %4s  %5d  %7.1f  %s\n", level,
                    j.value("pieces", 0), j.value("height", 0.0), j.value("shots", 0),
                    j.value("stars", 0), j.value("planShots", 0), j.value("score", 0),
                    j.value("needsAbility", false) ? "needed" : "-",
                    j.value("flatShotWins", false) ? "wins" : "-",
                    !j.value("solved", false) ? "?"
                    : j.value("fair", false)  ? "-"
                                              : "no",
                    j.value("tried", 0), j.value("seconds", 0.0),
                    good ? "won" : j.value("error", std::string("not won")).c_str());
    }
    PrintSummary(results);
    if (replays || a.grid || a.reportGiven) WriteReport(a, results);
    fs::remove_all(work);
    return failed == 0 ? 0 : 1;
}
