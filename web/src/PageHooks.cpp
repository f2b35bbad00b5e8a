// The calls the web page makes into the running game: the page is being hidden. The test's
// probes are apart (TestProbes.cpp), in the test's build of the page only.
#include <emscripten.h>

#include "app/App.h"

extern "C" {

// The page is being hidden (another tab, the phone's home screen, the page closing): the game
// stores what the player has won and not stored yet, as the program does when it closes.
EMSCRIPTEN_KEEPALIVE void tirachinas_page_hidden() {
    if (eng::Engine* engine = app::PageEngine()) app::StoreBeforeLeaving(*engine);
}

}  // extern "C"
