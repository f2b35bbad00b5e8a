/*
 * Plays one level of the real game without a window, in fixed steps, and reads the outcome from
 * the live match objects. Open must succeed before anything else is called, since the other
 * methods use the engine it makes. Play then installs events, RunUntil and Settle advance time
 * through Frame, and State, Still and Errors report what happened. State looks at the global match
 * controller, so it describes whichever match is current in the process.
 */
#include "LevelRun.h"

#include <box2d/box2d.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "app/App.h"
#include "app/AssetFolder.h"
#include "app/CommandLine.h"
#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "content/NivelesSo.h"
#include "engine/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "world/Bloques.h"
#include "world/Enemy.h"

namespace ltools {

namespace {

// Below these speeds a body counts as resting for the search (units/s, radians/s).
constexpr float kStillSpeed = 0.08f;
constexpr float kStillSpin = 0.15f;

// mkdtemp creates the folder and writes its final name over the X's in place. An empty result
// means it failed, and the destructor then has nothing to remove.
std::string FreshDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ltools-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

int StarsForScore(int score) {
    // Both limits are inclusive: 50000 gives 3 stars, 49999 gives 2 and 39999 gives 1.
    return score >= 50000 ? 3 : score >= 40000 ? 2 : 1;
}

LevelRun::LevelRun(int level, uint64_t seed, std::string assetFolder)
    : m_level(level), m_seed(seed), m_assetFolder(std::move(assetFolder)) {}

// The script player was built on the engine, so it goes first, and the data folder goes last, once
// the engine using it is gone. The error_code overload keeps a failed removal from throwing out of
// a destructor.
LevelRun::~LevelRun() {
    m_script.reset();
    m_engine.reset();
    app::ClearStateDumpSections();
    if (!m_dataFolder.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(m_dataFolder, ec);
    }
}

bool LevelRun::Open(std::string* error, const std::function<void(eng::Engine&)>& beforeScene) {
    if (m_assetFolder.empty()) m_assetFolder = app::FindAssetFolder().found;
    m_dataFolder = FreshDataFolder();
    app::Options o = app::Options::Headless(m_level, m_dataFolder, m_seed);
    m_engine = app::MakeEngine(o, m_assetFolder);
    // As a headless run of the game: the offscreen target gives the screen its size before the
    // scene lays out, so that screen points of the events land where the game's would.
    m_engine->renderer->OpenOffscreen(o.width, o.height);
    if (beforeScene) beforeScene(*m_engine);
    return app::LoadFirstScene(*m_engine, o, error);
}

bool LevelRun::Play(const nlohmann::json& events, std::string* error) {
    // Run errors live in the script player, so they are copied out before it is replaced;
    // otherwise Errors would forget the earlier events.
    if (m_script) {
        for (const auto& e : m_script->runErrors()) m_errors.push_back(e);
    }
    m_script = std::make_unique<app::ScriptPlayer>(*m_engine);
    app::RegisterGameScriptEvents(*m_script);
    nlohmann::json script = {{"events", events}};
    return m_script->Load(script.dump(), "level " + std::to_string(m_level), error);
}

void LevelRun::Frame() {
    // The script sees the clock as it stands before the step, so input that is due now acts on the
    // frame about to run.
    if (m_script) m_script->Update(m_engine->time.unscaledTime);
    m_engine->Frame(static_cast<float>(kFrameSeconds));
}

// The small tolerance absorbs rounding in the summed frame times: a clock at 4.9999999999 counts
// as 5 and does not run one frame too many.
void LevelRun::RunUntil(double seconds) {
    while (m_engine->time.unscaledTime < seconds - 1e-9) Frame();
}

void LevelRun::Settle(double minSeconds, double maxSeconds) {
    const double start = now();
    while (now() - start < maxSeconds) {
        Frame();
        // Looks at the state only every sixth frame, a tenth of a second apart, to spare the walk
        // over bodies and blocks.
        if (m_engine->time.frameCount % 6 != 0) continue;
        // A win ends the wait even before `minSeconds`, while stillness counts only after it, so a
        // shot has time to set things moving.
        if (State().won()) return;
        if (now() - start >= minSeconds && Still()) return;
    }
}

bool LevelRun::Still() const {
    for (b2Body* b = m_engine->physics->box2d().GetBodyList(); b; b = b->GetNext()) {
        // Bodies that are asleep, disabled or not dynamic cannot hold up settling. For the rest,
        // one body over either limit is enough: 0.05 units/s counts as still, 0.1 does not.
        if (b->GetType() != b2_dynamicBody || !b->IsAwake() || !b->IsEnabled()) continue;
        if (b->GetLinearVelocity().Length() > kStillSpeed) return false;
        if (std::fabs(b->GetAngularVelocity()) > kStillSpin) return false;
    }
    return true;
}

double LevelRun::now() const {
    return m_engine->time.unscaledTime;
}

double LevelRun::NextEventTime() const {
    return (static_cast<double>(m_engine->time.frameCount) + 0.5) * kFrameSeconds;
}

LevelState LevelRun::State() const {
    LevelState s;
    const CanvasGameManager* gm = CanvasGameManager::gm;
    if (!gm) return s;
    s.result = app::MatchResult(*gm, *m_engine);
    // A knocked-out enemy is moved out of this container, so the children still in it are the ones
    // left.
    s.enemiesLeft = gm->enemigos ? gm->enemigos->childCount() : 0;
    s.score = gm->score;
    s.charactersLeft = gm->spawn;
    if (gm->objectPooling) {
        // The level's blocks are the first ones of the pool; a broken one stops being drawn.
        const auto& pool = gm->objectPooling->listBloques;
        // The pool and the level's list may differ in length, so the shorter one bounds the loop:
        // 40 pooled blocks and 25 positions check the first 25.
        const size_t n = std::min(pool.size(), gm->NivelActual().posicionesBloques.size());
        for (size_t i = 0; i < n; ++i) s.blocksBroken += pool[i]->spriteRenderer->enabled() ? 0 : 1;
        // A knocked-out enemy leaves the enemies' container.
        const auto& enemies = gm->objectPooling->listEnemigos;
        const size_t m = std::min(enemies.size(), gm->NivelActual().posicionesEnemigos.size());
        for (size_t i = 0; i < m; ++i) {
            if (enemies[i]->transform().parent() != gm->enemigos)
                s.enemiesOut.push_back(static_cast<int>(i));
        }
    }
    return s;
}

// Errors of replaced scripts come first, then those of the current one. Nothing is cleared, so a
// second call returns them again.
std::vector<std::string> LevelRun::Errors() const {
    std::vector<std::string> all = m_errors;
    if (m_script) all.insert(all.end(), m_script->runErrors().begin(), m_script->runErrors().end());
    return all;
}

}  // namespace ltools
