#pragma once
// A sound clip named by content ("wood_break" for sounds/wood_break.wav, or a music name);
// resolved to the loaded clip by the game's start-up.

#include <string>

namespace eng {
struct AudioClip;
}

struct SoundRef {
    std::string name;
    const eng::AudioClip* clip = nullptr;
};
