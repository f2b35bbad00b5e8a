#pragma once
// How the mixer treats one sound of the catalogue's lists: its priority when the voices that may
// sound at once run out (0 gives way first, 3 last), and further recordings of it
// (sounds/<name>.wav each) of which every start plays one, so that a sound heard often varies.

#include <string>
#include <vector>

struct MezclaSonido {
    int prioridad = 1;
    std::vector<std::string> variantes;
};
