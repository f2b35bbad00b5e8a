// tirachinas_solver: finds a winning sequence of shots for levels of the game and writes it as a
// replay next to each level. See docs/levels.md.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "Replay.h"
#include "ShotSearch.h"
#include "app/AssetFolder.h"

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
    std::string check;
};

const char* kUsage =
    "Usage: tirachinas_solver [--levels 1-5,9] [-j N] [--budget SECONDS] [--beam N] [--seed S]\n"
    "                         [--levels-folder DIR] [--report FILE] [-v]\n"
    "       tirachinas_solver --check REPLAY\n"
    "Searches each level for a winning sequence of shots, writes DIR/NNN.replay.json for every\n"
    "level it wins (after playing it back in a fresh process) and the table to --report.\n";

bool ParseArgs(int argc, char** argv, Args& a) {
    for (int i = 1; i < argc; ++i) {
        std::string k = argv[i];
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (k == "-v") {
            a.search.verbose = true;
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
    static const std::regex name(R"((\d{3})\.json)");
    for (const auto& e : fs::directory_iterator(folder)) {
        std::smatch m;
        std::string f = e.path().filename().string();
        if (std::regex_match(f, m, name)) levels.insert(std::stoi(m[1]));
    }
    return levels;
}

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
    return s.won() && error.empty() ? 0 : 1;
}

// Plays the replay in a fresh program, so that nothing of the search's process carries over.
bool VerifiedInFreshProcess(const std::string& replayFile) {
    std::string self = fs::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args = {self, "--check", replayFile};
    std::vector<char*> argv;
    for (auto& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The search of one level in its own process; its result goes to `out` as JSON.
void SolveLevel(int level, const Args& a, const std::string& out) {
    ltools::SearchResult r = ltools::ShotSearch(level, a.search).Run();
    json j = {{"level", level},        {"solved", r.solved},        {"shots", r.shots.size()},
              {"score", r.outcome.score}, {"stars", r.solved ? ltools::StarsForScore(r.outcome.score) : 0},
              {"enemiesLeft", r.outcome.enemiesLeft}, {"tried", r.tried},
              {"seconds", r.wallSeconds}, {"error", r.error}};
    if (r.solved) {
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
        if (!j.is_object()) j = {{"level", level}, {"solved", false}, {"error", "the search crashed"}};
        results[level] = j;
    }
    return results;
}

// The curve in a few numbers: per map of 42 levels, the mean of the fewest shots and how many
// levels reach each number of stars.
void PrintSummary(const std::map<int, json>& results) {
    constexpr int kLevelsPerMap = 42;
    std::map<int, std::vector<const json*>> maps;
    for (const auto& [level, j] : results) maps[(level - 1) / kLevelsPerMap + 1].push_back(&j);
    for (const auto& [map, levels] : maps) {
        int solved = 0, shots = 0, stars[4] = {0, 0, 0, 0};
        for (const json* j : levels) {
            if (!j->value("solved", false)) continue;
            ++solved;
            shots += j->value("shots", 0);
            ++stars[std::clamp(j->value("stars", 0), 0, 3)];
        }
        std::printf("map %d: %d of %zu levels won, mean fewest shots %.2f, stars 3/2/1: %d/%d/%d\n", map,
                    solved, levels.size(), solved ? static_cast<double>(shots) / solved : 0.0, stars[3],
                    stars[2], stars[1]);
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
        // A failed search keeps the last good entry: its replay is still the one on disk.
        if (j["solved"].get<bool>() && j.value("verified", false)) all[level] = entry;
        else if (!all.count(level)) all[level] = entry;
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
    const std::string work = fs::temp_directory_path() / ("ltools-solver-" + std::to_string(getpid()));
    fs::create_directories(work);

    std::map<int, json> results = SolveAll(a, work);
    std::printf("level  shots  stars  score   tried  seconds  result\n");
    int failed = 0;
    for (const auto& [level, j] : results) {
        const bool good = j.value("solved", false) && j.value("verified", false);
        if (good) fs::copy_file(work + "/" + std::to_string(level) + ".replay",
                                ltools::ReplayPath(a.levelsFolder, level),
                                fs::copy_options::overwrite_existing);
        failed += good ? 0 : 1;
        std::printf("%5d  %5d  %5d  %6d  %5d  %7.1f  %s\n", level, j.value("shots", 0),
                    j.value("stars", 0), j.value("score", 0), j.value("tried", 0),
                    j.value("seconds", 0.0), good ? "won" : j.value("error", std::string("not won")).c_str());
    }
    PrintSummary(results);
    WriteReport(a, results);
    fs::remove_all(work);
    return failed == 0 ? 0 : 1;
}
