#pragma once
// The three music loops, stereo and seamless: the menu's, the meadow map's and the winter map's,
// played by recorded instruments. Each is over a minute long, so that a player does not hear it
// come round within a minute.
#include <string>
#include <vector>

#include "Soundfont.h"

namespace snd {

std::vector<std::string> songNames();
Stereo makeSong(const Soundfont& font, const std::string& name);

// A map's stings, in the key of its music and on its instruments, as a mono effect.
enum class Sting { Win1, Win2, Win3, Stars, Lost };
Buffer makeSting(const Soundfont& font, const std::string& song, Sting kind);

}  // namespace snd
