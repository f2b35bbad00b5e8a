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

// Wins whose precision is measured from one position at most: a level where most shots win
// would otherwise spend its time on them.
constexpr int kWinsMeasured = 8;
// Candidates whose precision is measured from one position, looking for fair ones.
constexpr int kFairMeasured = 12;
// The flat shot is tried at these times, as a player fires it whenever ready.
constexpr double kFlatShotTimes[] = {6.0, 6.5, 7.0, 7.5, 8.0};

double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Runs `work` in a forked copy of this process and returns what it wrote; empty when the copy
// failed. The copy shares nothing afterwards, so the game in it can be played on freely.
std::string InChild(const std::function<std::string()>& work) {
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
        const std::string text = work();
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = write(fds[1], text.data() + done, text.size() - done);
            if (n <= 0) _exit(1);
            done += static_cast<size_t>(n);
        }
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

json ToJson(const Outcome& o) {
    return {o.valid,        o.launched,       o.won,     o.enemiesLeft, o.score,
            o.blocksBroken, o.charactersLeft, o.endTime, o.out};
}
Outcome OutcomeFrom(const json& j) {
    return {j[0], j[1], j[2], j[3], j[4], j[5], j[6], j[7], j[8].get<std::vector<int>>()};
}
json ToJson(const Shot& s) {
    return {s.character, s.launchDeg, s.pull, s.tapDelay};
}
Shot ShotFrom(const json& j) {
    return {j[0], j[1], j[2], j[3]};
}
json ToJson(const Precision& p) {
    return {p.neighbours, p.doingTheJob};
}
Precision PrecisionFrom(const json& j) {
    return {j[0], j[1]};
}

// Two results alike in every count most likely come from near-identical shots: the beam keeps one.
auto Signature(const Outcome& o) {
    return std::make_tuple(o.enemiesLeft, o.score, o.blocksBroken, o.charactersLeft);
}

// The beam's order: a win with more stars, then fewer enemies, more points, more broken blocks.
auto Rank(const Outcome& o) {
    const int stars = o.won ? StarsForScore(o.score) : 0;
    return std::make_tuple(o.valid, o.won, stars, -o.enemiesLeft, o.score, o.blocksBroken);
}

template <class T>
void SortByRank(std::vector<T>& v) {
    std::stable_sort(v.begin(), v.end(),
                     [](const T& a, const T& b) { return Rank(a.outcome) > Rank(b.outcome); });
}

}  // namespace

Outcome Measure(const LevelRun& run, int charactersBefore) {
    LevelState s = run.State();
    Outcome o;
    o.launched = s.charactersLeft < charactersBefore;
    o.valid = run.Errors().empty() && o.launched;
    o.won = s.won();
    o.enemiesLeft = s.enemiesLeft;
    o.score = s.score;
    o.blocksBroken = s.blocksBroken;
    o.charactersLeft = s.charactersLeft;
    o.endTime = run.now();
    o.out = s.enemiesOut;
    return o;
}

ShotSearch::ShotSearch(int level, SearchOptions options) : m_level(level), m_options(options) {}

bool ShotSearch::OutOfTime() const {
    return WallSeconds() - m_start > m_options.budgetSeconds;
}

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

Precision ShotSearch::MeasurePrecision(LevelRun& run, const Candidate& c) {
    Precision p;
    for (const Shot& n : Neighbours(c.shot)) {
        ++p.neighbours;
        p.doingTheJob += DoesTheJobOf(Try(run, n), c.outcome) ? 1 : 0;
    }
    return p;
}

// A win that ends the look at a position: three stars (from a fair shot, when fairness is
// asked for). The greedy player takes any win.
bool ShotSearch::GoodEnough(const Candidate& win, bool measureFair) const {
    if (m_options.plain) return true;
    return StarsForScore(win.outcome.score) == 3 && (!measureFair || win.precision.fair());
}

std::vector<ShotSearch::Candidate> ShotSearch::TryFrom(LevelRun& run, int enemiesBefore,
                                                       bool measureFair) {
    std::vector<Candidate> tried;
    const std::vector<int> characters = RemainingCharacters();
    std::vector<Shot> plainGrid;
    for (const Shot& p : PlainGrid(characters)) {
        if (m_options.taps || p.tapDelay < 0) plainGrid.push_back(p);
    }
    // The search's grid starts with the plain grid's shots, in their order.
    const std::vector<Shot> grid =
        m_options.plain ? plainGrid : SearchGrid(characters, m_options.taps);
    int winsMeasured = 0;
    bool done = false;
    auto tryAll = [&](const std::vector<Shot>& shots, size_t plainUpTo) {
        for (size_t i = 0; i < shots.size() && !done; ++i) {
            if (OutOfTime() && !tried.empty()) return;
            Candidate c{shots[i], Try(run, shots[i]), {}, i < plainUpTo};
            const bool win = c.outcome.won && c.outcome.valid;
            if (win && measureFair && winsMeasured < kWinsMeasured) {
                ++winsMeasured;
                c.precision = MeasurePrecision(run, c);
            }
            done = win && GoodEnough(c, measureFair);
            tried.push_back(c);
        }
    };
    tryAll(grid, plainGrid.size());
    SortByRank(tried);
    if (m_options.plain || done || tried.empty()) return tried;
    // A closer look around the best shots that did something.
    std::vector<Shot> finer;
    std::set<decltype(Signature(Outcome{}))> seen;
    for (const Candidate& c : tried) {
        if (static_cast<int>(seen.size()) >= m_options.refineBest) break;
        if (!c.outcome.valid || c.outcome.enemiesLeft == enemiesBefore) continue;
        if (!seen.insert(Signature(c.outcome)).second) continue;
        for (const Shot& s : FinerShots(c.shot, m_options.taps)) finer.push_back(s);
    }
    tryAll(finer, 0);
    SortByRank(tried);
    if (!measureFair) return tried;
    // The best shots' precision, until the beam has its fair ones.
    seen.clear();
    int fair = 0, measured = 0;
    for (Candidate& c : tried) {
        if (fair >= m_options.beamWidth || measured >= kFairMeasured || OutOfTime()) break;
        if (!c.outcome.valid || seen.count(Signature(c.outcome))) continue;
        if (c.precision.neighbours == 0) {
            c.precision = MeasurePrecision(run, c);
            ++measured;
        }
        if (c.precision.fair()) {
            seen.insert(Signature(c.outcome));
            ++fair;
        }
    }
    return tried;
}

std::vector<ShotSearch::Node> ShotSearch::Expand(const Node& node) {
    const bool measureFair = node.fair && !m_options.plain;
    const std::string text = InChild([&] {
        m_tried = 0;  // this copy counts its own tries
        LevelRun run(m_level, m_options.seed);
        Replay(run, node.shots, nullptr);
        json out = json::array({0});
        if (run.State().won() || run.State().charactersLeft <= 0) return out.dump();
        const std::vector<Candidate> tried = TryFrom(run, run.State().enemiesLeft, measureFair);
        out[0] = m_tried;
        // The greedy player's choice: the plain grid's best by the plain order.
        const Candidate* greedy = nullptr;
        if (node.greedy) {
            for (const Candidate& c : tried) {
                if (c.plain && (!greedy || Better(c.outcome, greedy->outcome))) greedy = &c;
            }
        }
        std::set<decltype(Signature(Outcome{}))> best, fair;
        for (const Candidate& c : tried) {
            if (!c.outcome.valid && &c != greedy) continue;
            const bool isFair = measureFair && c.precision.neighbours > 0 && c.precision.fair();
            const bool keepBest = static_cast<int>(best.size()) < m_options.beamWidth &&
                                  best.insert(Signature(c.outcome)).second;
            const bool keepFair = isFair && static_cast<int>(fair.size()) < m_options.beamWidth &&
                                  fair.insert(Signature(c.outcome)).second;
            if (keepBest || keepFair || &c == greedy)
                out.push_back(
                    {ToJson(c.shot), ToJson(c.outcome), ToJson(c.precision), &c == greedy, isFair});
        }
        return out.dump();
    });
    std::vector<Node> children;
    if (text.empty()) return children;
    json j = json::parse(text);
    m_tried += j[0].get<int>();
    for (size_t i = 1; i < j.size(); ++i) {
        Node n{node.shots, OutcomeFrom(j[i][1]), PrecisionFrom(j[i][2]), j[i][3], j[i][4]};
        n.shots.push_back(ShotFrom(j[i][0]));
        children.push_back(n);
    }
    return children;
}

std::vector<Precision> ShotSearch::PlanPrecision(const std::vector<Shot>& shots) {
    const std::string text = InChild([&] {
        LevelRun run(m_level, m_options.seed);
        Replay(run, {}, nullptr);
        json out = json::array();
        for (const Shot& s : shots) {
            const Candidate c{s, Try(run, s), {}, false};
            out.push_back(ToJson(MeasurePrecision(run, c)));
            Apply(run, s, nullptr);
        }
        return out.dump();
    });
    std::vector<Precision> precision;
    if (text.empty()) return precision;
    for (const json& p : json::parse(text)) precision.push_back(PrecisionFrom(p));
    return precision;
}

bool FlatShotWins(int level, const SearchOptions& options) {
    const std::string won = InChild([&] {
        LevelRun run(level, options.seed);
        std::string error;
        if (!run.Open(&error)) return std::string("0");
        // One bar button per character type of the queue.
        std::vector<int> buttons, types;
        for (const auto& t : CanvasGameManager::gm->NivelActual().tipoDePersonajes) {
            const int type = static_cast<int>(t.tipoDePersonaje);
            if (std::find(types.begin(), types.end(), type) == types.end())
                buttons.push_back(static_cast<int>(types.size()) + 1);
            types.push_back(type);
        }
        for (double at : kFlatShotTimes) {
            run.RunUntil(at);
            for (int button : buttons) {
                const std::string one = InChild([&] {
                    std::string e;
                    if (!run.Play(ShotEvents({button, 0, 3, -1}, run.NextEventTime()), &e))
                        return std::string("0");
                    run.Settle(options.minSettle, options.maxSettle);
                    return std::string(run.State().won() ? "1" : "0");
                });
                if (one == "1") return std::string("1");
            }
        }
        return std::string("0");
    });
    return won == "1";
}

bool UsesAbility(const std::vector<Shot>& shots) {
    return std::any_of(shots.begin(), shots.end(), [](const Shot& s) { return s.tapDelay >= 0; });
}

SearchResult ShotSearch::Run() {
    m_start = WallSeconds();
    SearchResult result;
    result.level = m_level;
    std::vector<Node> beam = {Node{}};
    beam.front().greedy = true;
    beam.front().fair = m_options.fairPlan && !m_options.plain;
    Node best, fewest;
    bool foundFewest = false;
    while (!beam.empty()) {
        std::vector<Node> next;
        for (const Node& node : beam) {
            for (Node& n : Expand(node)) next.push_back(std::move(n));
        }
        if (next.empty()) break;
        SortByRank(next);
        best = next.front();
        if (!foundFewest && best.outcome.won) {
            fewest = best;
            foundFewest = true;
            result.fewestShots = static_cast<int>(fewest.shots.size());
            result.fewestStars = StarsForScore(fewest.outcome.score);
            result.fewest = fewest.shots;
        }
        const auto fairWin = std::find_if(next.begin(), next.end(),
                                          [](const Node& n) { return n.outcome.won && n.fair; });
        if (m_options.verbose) {
            std::fprintf(
                stderr,
                "level %d, %zu shots: best %s -> enemies %d, score %d, precision %d/%d%s%s\n",
                m_level, best.shots.size(), Describe(best.shots.back()).c_str(),
                best.outcome.enemiesLeft, best.outcome.score, best.precision.doingTheJob,
                best.precision.neighbours, best.outcome.won ? ", won" : "",
                fairWin != next.end() ? ", a fair win" : "");
        }
        if (fairWin != next.end()) {
            best = *fairWin;
            result.fair = true;
            break;
        }
        if (OutOfTime()) {
            result.outOfTime = true;
            break;
        }
        // Until the fewest shots are found, the best sequences and the greedy player's line;
        // always the best fair ones.
        std::vector<Node> kept;
        std::set<decltype(Signature(Outcome{}))> strong, fair;
        for (const Node& n : next) {
            if (n.outcome.won) continue;
            const bool keepStrong = !foundFewest &&
                                    static_cast<int>(strong.size()) < m_options.beamWidth &&
                                    strong.insert(Signature(n.outcome)).second;
            const bool keepFair = n.fair && static_cast<int>(fair.size()) < m_options.beamWidth &&
                                  fair.insert(Signature(n.outcome)).second;
            if (keepStrong || keepFair || (n.greedy && !foundFewest)) kept.push_back(n);
        }
        beam = kept;
    }
    if (!result.fair && foundFewest) best = fewest;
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
