// The calls the web page makes into the running game: the page is being hidden, the replays a
// demonstration asked for have arrived. The test's probes are apart (TestProbes.cpp), in the
// test's build of the page only.
#include <emscripten.h>

#include "app/App.h"
#include "app/Demostracion.h"

extern "C" {

// The page is being hidden (another tab, the phone's home screen, the page closing): the game
// stores what the player has won and not stored yet, as the program does when it closes.
EMSCRIPTEN_KEEPALIVE void tirachinas_page_hidden() {
    if (eng::Engine* engine = app::PageEngine()) app::StoreBeforeLeaving(*engine);
}

// The page's download of the replays (Module.fetchOnDemand in page.js) is over: their files are
// in the game's file system (ok), or could not be had.
EMSCRIPTEN_KEEPALIVE void tirachinas_replays_arrived(int ok) {
    if (app::Demostracion::actual) app::Demostracion::actual->ReplaysTraidos(ok != 0);
}

}  // extern "C"
