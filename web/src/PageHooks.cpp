// The calls the web page makes into the running game: the page is being hidden, the screen's
// safe-area insets, a copy of the progress the player picked, and the replays a demonstration
// asked for have arrived. The test's probes are apart (TestProbes.cpp), in the test's build of
// the page only.
#include <emscripten.h>

#include <string>

#include "app/App.h"
#include "app/Demostracion.h"
#include "app/ProgressCopy.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"

extern "C" {

// The page is being hidden (another tab, the phone's home screen, the page closing): the game
// stores what the player has won and not stored yet, as the program does when it closes.
EMSCRIPTEN_KEEPALIVE void tirachinas_page_hidden() {
    if (eng::Engine* engine = app::PageEngine()) app::StoreBeforeLeaving(*engine);
}

// The edges of the screen that the phone's notch and rounded corners may hide (the page reads
// them from the browser's safe-area insets), in device pixels: the game's controls keep inside.
EMSCRIPTEN_KEEPALIVE void tirachinas_set_safe_insets(float left, float top, float right,
                                                     float bottom) {
    if (eng::Engine* engine = app::PageEngine())
        engine->renderer->SetSafeInsets({left, top, right, bottom});
}

// A copy of the progress that the player picked (see app/ProgressCopy): checked, then put in
// place of the game's progress, and the menu brought up again. Empty when done; otherwise what
// was wrong, for the page to tell the player. Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* tirachinas_import_progress(const char* name, const char* text) {
    static std::string problem;
    eng::Engine* engine = app::PageEngine();
    problem = engine ? app::ImportProgress(*engine, name, text) : "the game is not running";
    return problem.c_str();
}

// The page's download of the replays (Module.fetchOnDemand in page.js) is over: their files are
// in the game's file system (ok), or could not be had.
EMSCRIPTEN_KEEPALIVE void tirachinas_replays_arrived(int ok) {
    if (app::Demostracion::actual) app::Demostracion::actual->ReplaysTraidos(ok != 0);
}

}  // extern "C"
