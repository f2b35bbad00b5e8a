#include "ShotSearch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "LevelRun.h"
#include "content/NivelesSo.h"
#include "match/CanvasGameManager.h"

namespace ltools {

namespace {

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool ReadAll(int fd, void* data, size_t size) {
    auto* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

Outcome Measure(const LevelRun& run, int charactersBefore) {
    LevelState s = run.State();
    Outcome o;
    o.valid = run.Errors().empty() && s.charactersLeft < charactersBefore;
    o.won = s.won();
    o.enemiesLeft = s.enemiesLeft;
    o.score = s.score;
    o.blocksBroken = s.blocksBroken;
    o.charactersLeft = s.charactersLeft;
    o.endTime = run.now();
    return o;
}

ShotSearch::ShotSearch(int level, SearchOptions options) : m_level(level), m_options(options) {}

bool ShotSearch::OutOfTime() const { return WallSeconds() - m_start > m_options.budgetSeconds; }

std::vector<int> ShotSearch::RemainingCharacters() const {
    // One bar button per character type is enough: two of a kind fly alike.
    std::vector<int> buttons, types;
    for (size_t i = 0; i < m_types.size(); ++i) {
        if (m_used[i] || std::find(types.begin(), types.end(), m_types[i]) != types.end()) continue;
        types.push_back(m_types[i]);
        buttons.push_back(static_cast<int>(i) + 1);
    }
    return buttons;
}

Outcome ShotSearch::Apply(LevelRun& run, const Shot& shot, nlohmann::json* events) {
    const int before = run.State().charactersLeft;
    nlohmann::json shotEvents = ShotEvents(shot, run.NextEventTime());
    std::string error;
    if (!run.Play(shotEvents, &error)) return {};
    run.Settle(m_options.minSettle, m_options.maxSettle);
    if (events) {
        for (const auto& e : shotEvents) events->push_back(e);
    }
    return Measure(run, before);
}

Outcome ShotSearch::Try(LevelRun& run, const Shot& shot) {
    ++m_tried;
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        Outcome o = Apply(run, shot, nullptr);
        ssize_t written = write(fds[1], &o, sizeof o);
        _exit(written == static_cast<ssize_t>(sizeof o) ? 0 : 1);
    }
    close(fds[1]);
    Outcome o;
    if (!ReadAll(fds[0], &o, sizeof o)) o = {};
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return o;
}

void ShotSearch::TryAll(LevelRun& run, const std::vector<Shot>& shots,
                        std::vector<std::pair<Shot, Outcome>>& out) {
    for (const Shot& s : shots) {
        if (OutOfTime() && !out.empty()) return;
        Outcome o = Try(run, s);
        out.emplace_back(s, o);
        if (o.won) return;
    }
}

SearchResult ShotSearch::Run() {
    m_start = WallSeconds();
    SearchResult result;
    result.level = m_level;
    LevelRun run(m_level, m_options.seed);
    if (!run.Open(&result.error)) return result;
    run.RunUntil(m_options.firstShotAt);
    for (const auto& t : CanvasGameManager::gm->NivelActual().tipoDePersonajes)
        m_types.push_back(static_cast<int>(t.tipoDePersonaje));
    m_used.assign(m_types.size(), false);

    while (run.State().charactersLeft > 0 && !run.State().won()) {
        std::vector<std::pair<Shot, Outcome>> tried;
        TryAll(run, CoarseShots(RemainingCharacters()), tried);
        auto better = [](const auto& a, const auto& b) { return Better(a.second, b.second); };
        std::stable_sort(tried.begin(), tried.end(), better);
        if (tried.empty() || !tried.front().second.valid) {
            result.error = "no shot launches";
            break;
        }
        if (!tried.front().second.won) {
            std::vector<Shot> finer;
            const size_t n = std::min(tried.size(), static_cast<size_t>(m_options.refineBest));
            for (size_t i = 0; i < n; ++i) {
                for (const Shot& s : FinerShots(tried[i].first, true)) finer.push_back(s);
            }
            TryAll(run, finer, tried);
            std::stable_sort(tried.begin(), tried.end(), better);
        }
        const auto& [best, expected] = tried.front();
        Outcome got = Apply(run, best, &result.events);
        m_used[static_cast<size_t>(best.character - 1)] = true;
        result.shots.push_back(best);
        result.outcome = got;
        if (m_options.verbose) {
            std::fprintf(stderr, "level %d shot %zu: %s -> enemies %d, score %d%s\n", m_level,
                         result.shots.size(), Describe(best).c_str(), got.enemiesLeft, got.score,
                         got.won ? ", won" : "");
        }
        if (got.won != expected.won || got.enemiesLeft != expected.enemiesLeft) {
            result.error = "the chosen shot played differently the second time";
            break;
        }
        if (OutOfTime()) break;
    }
    result.solved = result.error.empty() && run.State().won();
    result.tried = m_tried;
    result.wallSeconds = WallSeconds() - m_start;
    return result;
}

}  // namespace ltools
