#include "app/App.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "app/AssetFolder.h"
#include "app/Demostracion.h"
#include "app/FramePacing.h"
#include "app/GameScriptEvents.h"
#include "app/GameStateDump.h"
#include "app/ViewStateDump.h"
#include "app/Scenes.h"
#include "app/Script.h"
#include "app/StateDump.h"
#include "app/WindowMemory.h"
#include "engine/Engine.h"
#include "engine/audio/AudioStateJson.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Files.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/StopSignals.h"
#include "engine/render/Renderer.h"
#include "match/CanvasGameManager.h"

namespace app {

namespace {

// The game as the engine names it: the window's title, its messages' prefix, the data folder.
const eng::Product kTirachinas{"Tirachinas", "tirachinas"};

bool Done(const eng::Engine& engine, const Options& o, const ScriptPlayer* script) {
    if (engine.quitRequested() || eng::StopSignal() != 0) return true;
    if (script && script->quitRequested()) return true;
    if (o.frames >= 0 && engine.time.frameCount >= o.frames) return true;
    if (o.seconds >= 0 && engine.time.unscaledTime >= o.seconds - 1e-9) return true;
    return false;
}

#ifndef __EMSCRIPTEN__
// A window shows one frame per refresh of its display, however fast the machine.
void Pace(const eng::Engine& engine, double frameStart) {
    const double elapsed = eng::WallSeconds() - frameStart;
    eng::SleepSeconds(FrameWait(elapsed, engine.renderer->refreshSeconds(), engine.time.targetFrameRate));
}
#endif

// A run that leaves unsaved what it was asked to save has failed, though it played well: 1.
int Unsaved(const eng::Engine& engine) {
    if (!engine.storage.unsaved()) return 0;
    std::fprintf(stderr, "tirachinas: what this run did is not saved: %s\n",
                 engine.storage.problem().c_str());
    return 1;
}

int Finish(eng::Engine& engine, const Options& o, const ScriptPlayer* script) {
    // A failure sets the code but does not stop the rest, so a screenshot that cannot be saved
    // still leaves the state dump to be written.
    int code = 0;
    if (script) {
        for (const auto& e : script->runErrors()) {
            std::fprintf(stderr, "tirachinas: %s\n", e.c_str());
            code = 1;
        }
    }
    std::string error;
    if (!o.screenshotFile.empty()) {
        // Headless steps never draw, so the picture has to be rendered here before it is saved.
        engine.Render();
        if (!engine.renderer->SaveScreenshot(o.screenshotFile, &error)) {
            std::fprintf(stderr, "tirachinas: --screenshot %s: %s\n", o.screenshotFile.c_str(),
                         error.c_str());
            code = 1;
        }
    }
    if (!o.dumpStateFile.empty() && !WriteStateDump(engine, o.dumpStateFile, &error)) {
        std::fprintf(stderr, "tirachinas: --dump-state %s: %s\n", o.dumpStateFile.c_str(),
                     error.c_str());
        code = 1;
    }
    return code;
}

// The script of --script, read whole: a regular file no longer than any script (a device, a
// pipe with no writer or a huge file would never end reading).
bool ReadScriptFile(const Options& o, std::string* text, std::string* problem) {
    if (o.scriptFile.empty()) return true;
    eng::StoredFile file = eng::ReadStoredFile(o.scriptFile, kScriptMaxBytes);
    using Kind = eng::StoredFile::Kind;
    switch (file.kind) {
        case Kind::Read:
            *text = std::move(file.bytes);
            return true;
        case Kind::Missing:
            *problem = "cannot read the script " + o.scriptFile + ": there is no such file";
            return false;
        case Kind::TooLarge:
            *problem = "the script " + o.scriptFile + " is " + file.why + " (no script is that long)";
            return false;
        default:
            *problem = "cannot read the script " + o.scriptFile + ": " + file.why;
            return false;
    }
}

// --dump-state and --screenshot write a regular file, or make one; anything else standing there
// (a link, a pipe, a folder) is refused before the run rather than replaced or blocked on.
bool OutputFilesWritable(const Options& o, std::string* problem) {
    for (auto [option, file] : {std::pair{"--dump-state", &o.dumpStateFile},
                                std::pair{"--screenshot", &o.screenshotFile}}) {
        if (file->empty()) continue;
        if (std::string why = eng::OutputFileProblem(*file); !why.empty()) {
            *problem = std::string(option) + " " + *file + ": " + why;
            return false;
        }
    }
    return true;
}

// What the frames of a run share.
struct Loop {
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<ScriptPlayer> script;
    std::unique_ptr<Demostracion> demo;
    Options options;
    bool windowed;
    double last;
    FrameClock clock;
};

#ifdef __EMSCRIPTEN__
Loop* g_pageLoop = nullptr;  // the page's one run
#endif

// One picture of the run in a window, or one frame headless; false once the run is over.
bool Step(Loop& l) {
    eng::Engine& engine = *l.engine;
    if (Done(engine, l.options, l.script.get())) return false;
    if (!l.windowed) {
        PlayFrame(engine, l.script.get(), *l.demo, static_cast<float>(l.options.frameTime));
        return true;
    }
    double frameStart = eng::WallSeconds();
    if (!engine.renderer->PumpEvents(l.demo->EntradaDelJugador())) return false;
    const FrameTimes frames = FramesForPicture(l.clock, frameStart - l.last, l.script != nullptr,
                                               *l.demo, l.options.frameTime);
    l.last = frameStart;
    for (int i = 0; i < frames.count && !Done(engine, l.options, l.script.get()); ++i) {
        PlayFrame(engine, l.script.get(), *l.demo, frames.seconds);
    }
    engine.Render();
#ifndef __EMSCRIPTEN__
    Pace(engine, frameStart);  // the browser paces its own frames
#endif
    return true;
}

// The end of the run: the picture it ends on is dumped and saved first, a demonstration then
// gives the level back, and what the player has won is stored.
int EndRun(Loop& l) {
    const bool demo = l.demo->jugando();
    const int code = demo ? Finish(*l.engine, l.options, l.script.get()) : 0;
    l.demo->Terminar();
    StoreBeforeLeaving(*l.engine);
#ifndef __EMSCRIPTEN__
    if (l.windowed) RememberWindow(*l.engine);
#endif
    const int finished = demo ? code : Finish(*l.engine, l.options, l.script.get());
    const int stored = Unsaved(*l.engine);
    return finished != 0 ? finished : stored;
}

}  // namespace

void PlayFrame(eng::Engine& engine, ScriptPlayer* script, Demostracion& demo, float freeSeconds) {
    demo.AntesDelFotograma();
    if (script) {
        script->SetInput(demo.EntradaDelJugador());
        script->Update(engine.time.unscaledTime);
    }
    engine.Frame(static_cast<float>(demo.Fotograma(freeSeconds)));
}

FrameTimes FramesForPicture(FrameClock& clock, double wallSeconds, bool scripted,
                            const Demostracion& demo, double frameTime) {
    const bool fixed = scripted || demo.jugando() || demo.pedida();
    return clock.Next(wallSeconds, fixed ? demo.Fotograma(frameTime) : 0.0);
}

void StoreBeforeLeaving(eng::Engine& engine) {
    if (CanvasGameManager* gm = CanvasGameManager::gm) gm->GuardarAntesDeSalir();
    engine.storage.Commit();
}

std::string DataFolder(const Options& o, std::string* why) {
    return o.dataDir.empty() ? eng::DefaultDataFolder(kTirachinas, why) : o.dataDir;
}

std::unique_ptr<eng::Engine> MakeEngine(const Options& o, const std::string& assetFolder) {
    eng::EngineOptions eo;
    eo.assetFolder = assetFolder;
    eo.headless = o.headless;
    eo.product = kTirachinas;
    eo.dataFolder = DataFolder(o, &eo.noDataFolder);
    if (o.seedGiven) eo.seed = o.seed;
#ifdef __EMSCRIPTEN__
    eo.canQuit = false;  // the browser's main loop must go on: a stopped one freezes the page
#endif
    auto engine = std::make_unique<eng::Engine>(eo);
    RegisterScenes(*engine, o);
    return engine;
}

#ifdef __EMSCRIPTEN__
eng::Engine* PageEngine() { return g_pageLoop ? g_pageLoop->engine.get() : nullptr; }
#endif

int Run(const Options& o) {
    // A closed terminal, Ctrl+C or a kill ends the run as closing the window does: what the
    // player has won is stored first.
    eng::CatchStopSignals();
    AssetFolderSearch assets = FindAssetFolder();
    if (assets.found.empty()) {
        std::fprintf(stderr, "tirachinas: %s\n", MissingAssetFolderMessage(assets).c_str());
        return 2;
    }
    std::string text, problem;
    if (!ReadScriptFile(o, &text, &problem) || !OutputFilesWritable(o, &problem)) {
        std::fprintf(stderr, "tirachinas: %s\n", problem.c_str());
        return 2;
    }
    auto engine = MakeEngine(o, assets.found);
    // Before the first scene: the game scene offers a demonstration when the run can play one.
    auto demo = std::make_unique<Demostracion>(*engine);
#ifdef __EMSCRIPTEN__
    // The page carries the replays apart and fetches them the first time one is asked for.
    demo->traerReplays = [] {
        EM_ASM({
            Module.fetchOnDemand('replays',
                                 function(ok) { Module._tirachinas_replays_arrived(ok ? 1 : 0); });
        });
    };
#endif
    AddStateDumpSection("audio", [e = engine.get()] { return eng::AudioStateJson(*e->audio); });
    AddGameStateDumpSection(*engine);
    AddViewStateDumpSection(*engine);
    std::unique_ptr<ScriptPlayer> script;
    if (!o.scriptFile.empty()) {
        script = std::make_unique<ScriptPlayer>(*engine);
        RegisterGameScriptEvents(*script);
        std::string error;
        if (!script->Load(text, o.scriptFile, &error)) {
            std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
            return 2;
        }
    }
    bool windowed = !o.headless;
    if (windowed) {
        eng::WindowOptions wo = RememberedWindow(*engine, o);
        wo.iconFile = assets.found + "/sprites/ui/app_icon.png";
        if (!engine->renderer->OpenWindow(wo)) {
            std::fprintf(stderr, "tirachinas: no window could be opened; running headless\n");
            windowed = false;
        }
    }
    if (!windowed) engine->renderer->OpenOffscreen(o.width, o.height);
    engine->renderer->showDebug = o.debugPhysics;

    std::string error;
    if (!LoadFirstScene(*engine, o, &error)) {
        std::fprintf(stderr, "tirachinas: %s\n", error.c_str());
        return 2;
    }

#ifdef __EMSCRIPTEN__
    // The browser owns the loop: it calls one frame per display refresh and the run never returns,
    // so what the frames need lives on the heap for the life of the page.
    auto* loop = new Loop{std::move(engine), std::move(script), std::move(demo), o, windowed,
                          eng::WallSeconds(), {}};
    g_pageLoop = loop;
    emscripten_set_main_loop_arg(
        [](void* state) {
            auto* l = static_cast<Loop*>(state);
            if (Step(*l)) return;
            emscripten_cancel_main_loop();
            EndRun(*l);
        },
        loop, 0, 1);
    return 0;
#else
    Loop loop{std::move(engine), std::move(script), std::move(demo), o, windowed,
              eng::WallSeconds(), {}};
    while (Step(loop)) {
    }
    const int code = EndRun(loop);
    if (const int signal = eng::StopSignal()) {
        loop.demo.reset();
        loop.script.reset();
        loop.engine.reset();
        eng::EndBySignal(signal);
    }
    return code;
#endif
}

}  // namespace app
