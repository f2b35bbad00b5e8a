/*
 * Searches shot by shot, using fork as the way to save a game position. For each sequence in the
 * beam, Expand forks a process that replays it from the level's start, and Try forks once more per
 * candidate, so the position before the shot stays as it was for the next one. Results travel back
 * through pipes as JSON text, because nothing a child changes in memory reaches its parent. Replay
 * fills m_types and m_used, so it has to run before RemainingCharacters in the same process.
 */
#include "ShotSearch.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <tuple>

#include "LevelRun.h"
#include "content/NivelesSo.h"
#include "match/CanvasGameManager.h"

namespace ltools {

namespace {

using nlohmann::json;

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Runs `work` in a forked copy of this process and returns what it wrote; empty when the copy
// failed. The copy shares nothing afterwards, so the game in it can be played on freely.
std::string InChild(const std::function<std::string()>& work) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    // The child inherits unwritten stdio buffers; emptying them first keeps pending text from
    // being printed by both processes.
    std::fflush(nullptr);
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return {};
    }
    if (child == 0) {
        close(fds[0]);
        const std::string text = work();
        size_t done = 0;
        // write may take only part of a long text, so it is repeated from where it stopped.
        while (done < text.size()) {
            ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) _exit(1);
            done += static_cast<size_t>(n);
        }
        // _exit skips the exit handlers and static destructors that the child inherited from its
        // parent.
        _exit(0);
    }
    // With this end left open in the parent, read would never report the end of the text. Reading
    // also has to come before waitpid: a child blocked on a full pipe would never exit.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A crash or a failed write discards text that arrived in part, so callers get a whole result
    // or an empty string.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

json ToJson(const Outcome& o) {
    return {o.valid, o.won, o.enemiesLeft, o.score, o.blocksBroken, o.charactersLeft, o.endTime};
}
Outcome OutcomeFrom(const json& j) {
    // Fields are matched by position, so the order here, in ToJson and in the struct's declaration
    // must change together.
    return {j[0], j[1], j[2], j[3], j[4], j[5], j[6]};
}
json ToJson(const Shot& s) { return {s.character, s.launchDeg, s.pull, s.tapDelay}; }
Shot ShotFrom(const json& j) { return {j[0], j[1], j[2], j[3]}; }

// Two results alike in every count most likely come from near-identical shots: the beam keeps one.
auto Signature(const Outcome& o) {
    return std::make_tuple(o.enemiesLeft, o.score, o.blocksBroken, o.charactersLeft);
}

}  // namespace

Outcome Measure(const LevelRun& run, int charactersBefore) {
    LevelState s = run.State();
    Outcome o;
    // A launch is recognised by the queue getting shorter; a shot that leaves its length unchanged
    // is invalid even without errors.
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

// m_start is taken before any fork, so the children measure against the same budget as the parent.
bool ShotSearch::OutOfTime() const { return WallSeconds() - m_start > m_options.budgetSeconds; }

std::vector<int> ShotSearch::RemainingCharacters() const {
    // One bar button per character type is enough: two of a kind fly alike.
    std::vector<int> buttons, types;
    // Button numbers are queue positions plus one and do not shift after a launch: with types 4,
    // 4, 7 and the first one used, the result is buttons 2 and 3.
    for (size_t i = 0; i < m_types.size(); ++i) {
        if (m_used[i] || std::find(types.begin(), types.end(), m_types[i]) != types.end()) continue;
        types.push_back(m_types[i]);
        buttons.push_back(static_cast<int>(i) + 1);
    }
    return buttons;
}

// Moves `run` itself forward, so it is called in a forked copy or to replay shots already chosen.
// The events are recorded only when Play accepts them; otherwise the default, invalid outcome is
// returned.
Outcome ShotSearch::Apply(LevelRun& run, const Shot& shot, json* events) {
    const int before = run.State().charactersLeft;
    json shotEvents = ShotEvents(shot, run.NextEventTime());
    std::string error;
    if (!run.Play(shotEvents, &error)) return {};
    run.Settle(m_options.minSettle, m_options.maxSettle);
    if (events) {
        for (const auto& e : shotEvents) events->push_back(e);
    }
    return Measure(run, before);
}

Outcome ShotSearch::Try(LevelRun& run, const Shot& shot) {
    // Counted before the fork, since a change made in the child would be lost with it.
    ++m_tried;
    const std::string text = InChild([&] { return ToJson(Apply(run, shot, nullptr)).dump(); });
    return text.empty() ? Outcome{} : OutcomeFrom(json::parse(text));
}

void ShotSearch::TryAll(LevelRun& run, const std::vector<Shot>& shots, Tried& out) {
    for (const Shot& s : shots) {
        // The first shot is tried even when the budget is spent, so that an expansion begun late
        // can still return something. Later calls that add to a filled `out` stop at once.
        if (OutOfTime() && !out.empty()) return;
        Outcome o = Try(run, s);
        out.emplace_back(s, o);
        if (o.won) return;
    }
}

Outcome ShotSearch::Replay(LevelRun& run, const std::vector<Shot>& shots, json* events) {
    std::string error;
    Outcome o;
    if (!run.Open(&error)) return o;
    run.RunUntil(m_options.firstShotAt);
    m_types.clear();
    for (const auto& t : CanvasGameManager::gm->NivelActual().tipoDePersonajes)
        m_types.push_back(static_cast<int>(t.tipoDePersonaje));
    m_used.assign(m_types.size(), false);
    // No shot has been played yet, so a huge earlier count lets the opening position pass
    // Measure's test for a shorter queue.
    o = Measure(run, 1 << 20);
    for (const Shot& s : shots) {
        o = Apply(run, s, events);
        m_used[static_cast<size_t>(s.character - 1)] = true;
    }
    return o;
}

ShotSearch::Tried ShotSearch::Expand(const Node& node) {
    const std::string text = InChild([&] {
        m_tried = 0;  // this copy counts its own tries
        LevelRun run(m_level, m_options.seed);
        Replay(run, node.shots, nullptr);
        Tried tried;
        // There is no next shot from here; the empty array makes the parent's reading loop run
        // zero times.
        if (run.State().won() || run.State().charactersLeft <= 0) return json::array().dump();
        auto better = [](const auto& a, const auto& b) { return Better(a.second, b.second); };
        const int enemiesBefore = run.State().enemiesLeft;
        TryAll(run, CoarseShots(RemainingCharacters()), tried);
        std::stable_sort(tried.begin(), tried.end(), better);
        // The tap sweep is costly, so it runs only when the best plain shot left as many enemies
        // as there were before.
        if (m_options.taps && !tried.empty() && tried.front().second.enemiesLeft == enemiesBefore) {
            TryAll(run, TapSweep(RemainingCharacters()), tried);
            std::stable_sort(tried.begin(), tried.end(), better);
        }
        if (!tried.empty() && !tried.front().second.won) {
            std::vector<Shot> finer;
            // Each of the leading shots adds up to 13 candidates: four directions, up to three
            // pulls and, with taps on, six delays.
            const size_t n = std::min(tried.size(), static_cast<size_t>(m_options.refineBest));
            for (size_t i = 0; i < n; ++i) {
                for (const Shot& s : FinerShots(tried[i].first, m_options.taps)) finer.push_back(s);
            }
            TryAll(run, finer, tried);
            std::stable_sort(tried.begin(), tried.end(), better);
        }
        json out = json::array();
        // Element 0 is this copy's count of tries; the others are [shot, outcome] pairs, best
        // first.
        out.push_back(m_tried);
        std::set<decltype(Signature(Outcome{}))> seen;
        for (const auto& [shot, outcome] : tried) {
            // The list is sorted, so among results with the same signature the better-ranked one
            // survives. Stopping at beamWidth loses nothing, as Run keeps no more than that from
            // the whole beam.
            if (!outcome.valid || !seen.insert(Signature(outcome)).second) continue;
            out.push_back({ToJson(shot), ToJson(outcome)});
            if (static_cast<int>(seen.size()) >= m_options.beamWidth) break;
        }
        return out.dump();
    });
    Tried best;
    // A failed child yields no candidates, and Run goes on with the other sequences.
    if (text.empty()) return best;
    json j = json::parse(text);
    for (size_t i = 0; i < j.size(); ++i) {
        if (i == 0) m_tried += j[0].get<int>();
        else best.emplace_back(ShotFrom(j[i][0]), OutcomeFrom(j[i][1]));
    }
    return best;
}

bool FlatShotWins(int level, const SearchOptions& options) {
    for (int button = 1; button <= 3; ++button) {
        // The child answers "1" for a win, "0" for none and "-" when the queue is shorter than
        // this button, which rules out the later buttons too. An empty text from a failed child
        // counts as no win.
        const std::string won = InChild([&] {
            LevelRun run(level, options.seed);
            std::string error;
            if (!run.Open(&error)) return std::string("0");
            run.RunUntil(options.firstShotAt);
            if (button > run.State().charactersLeft) return std::string("-");
            const Shot flat{button, 0, 3, -1};
            if (!run.Play(ShotEvents(flat, run.NextEventTime()), &error)) return std::string("0");
            run.Settle(options.minSettle, options.maxSettle);
            return std::string(run.State().won() && run.Errors().empty() ? "1" : "0");
        });
        if (won == "1") return true;
        if (won == "-") break;
    }
    return false;
}

bool UsesAbility(const std::vector<Shot>& shots) {
    return std::any_of(shots.begin(), shots.end(), [](const Shot& s) { return s.tapDelay >= 0; });
}

SearchResult ShotSearch::Run() {
    m_start = WallSeconds();
    SearchResult result;
    result.level = m_level;
    // A node without shots stands for the level's start, so the first round expands the opening
    // position.
    std::vector<Node> beam = {Node{}};
    Node best;
    bool found = false;
    while (!beam.empty() && !found) {
        std::vector<Node> next;
        for (const Node& node : beam) {
            for (const auto& [shot, outcome] : Expand(node)) {
                Node n{node.shots, outcome};
                n.shots.push_back(shot);
                next.push_back(n);
            }
            // Tested after an expansion, so what the nodes have yielded so far is still ranked
            // below.
            if (OutOfTime()) break;
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const Node& a, const Node& b) { return Better(a.outcome, b.outcome); });
        std::vector<Node> kept;
        // Expand removes duplicates within one node only; sequences from different nodes can reach
        // the same counts, so they are filtered again here.
        std::set<decltype(Signature(Outcome{}))> seen;
        for (const Node& n : next) {
            if (kept.size() < static_cast<size_t>(m_options.beamWidth) && seen.insert(Signature(n.outcome)).second)
                kept.push_back(n);
        }
        // A win ends the loop through `found`; a spent budget leaves it with the best unfinished
        // sequence.
        if (!kept.empty() && (kept.front().outcome.won || OutOfTime())) {
            best = kept.front();
            found = kept.front().outcome.won;
            if (!found) break;
        }
        if (m_options.verbose && !kept.empty()) {
            std::fprintf(stderr, "level %d, %zu shots: best %s -> enemies %d, score %d%s\n", m_level,
                         kept.front().shots.size(), Describe(kept.front().shots.back()).c_str(),
                         kept.front().outcome.enemiesLeft, kept.front().outcome.score,
                         kept.front().outcome.won ? ", won" : "");
        }
        // Kept every round: if the next one yields nothing, the beam runs empty and `best` still
        // holds the furthest sequence.
        if (!kept.empty()) best = kept.front();
        beam = kept;
    }
    // The replay: the best sequence played once more from the start, its events written down.
    const std::string text = InChild([&] {
        LevelRun run(m_level, m_options.seed);
        json events = json::array();
        Outcome o = Replay(run, best.shots, &events);
        return json{{"events", events}, {"outcome", ToJson(o)}}.dump();
    });
    if (text.empty()) {
        result.error = "the replay could not be recorded";
    } else {
        json j = json::parse(text);
        result.events = j["events"];
        result.outcome = OutcomeFrom(j["outcome"]);
        result.shots = best.shots;
        // The candidates were measured in forked positions, while this outcome comes from one run
        // from the start. If the two disagree about the win, the error keeps `solved` false.
        if (result.outcome.won != best.outcome.won)
            result.error = "the sequence played differently from the start";
    }
    if (best.shots.empty() && result.error.empty()) result.error = "no shot launches";
    result.solved = result.error.empty() && result.outcome.won;
    result.tried = m_tried;
    result.wallSeconds = WallSeconds() - m_start;
    return result;
}

}  // namespace ltools
