#pragma once
// The mixer group a source plays through: background music or sound effects.

namespace eng {

enum class AudioGroup { Music, Effects };

inline const char* AudioGroupName(AudioGroup group) {
    return group == AudioGroup::Music ? "music" : "effects";
}

}  // namespace eng
