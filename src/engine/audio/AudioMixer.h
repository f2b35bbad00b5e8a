#pragma once
// The mixer: one volume per group, in decibels, set through named exposed parameters. The game
// names the parameters and maps each to a group; the engine knows only the groups. It sums no
// sound: the mixdown (Mixdown) does, with these volumes.

#include <map>
#include <string>

#include "engine/audio/AudioGroup.h"

namespace eng {

class AudioMixer {
public:
    static constexpr float kSilentDecibels = -80.0f;  // at or below: no sound at all
    static constexpr float kMaxDecibels = 20.0f;

    // Linear gain of a level in decibels: 10^(dB/20); silent at -80 dB or lower, +20 dB at most.
    static float GainFromDecibels(float decibels);
    // The linear gain (0..1) of a source volume heard through a group gain: a boost raises a
    // quiet source but never takes a sound past its own full scale.
    static float VoiceGain(float sourceVolume, float groupGain);

    // Makes `name` control the volume of `group`; several names may share one group.
    void ExposeParameter(const std::string& name, AudioGroup group);
    // Sets the group volume behind an exposed parameter (kept within -80..+20 dB); false when
    // no parameter has that name or the value is not a number.
    bool SetFloat(const std::string& name, float decibels);
    // The value of an exposed parameter; false (and `decibels` untouched) when there is none.
    bool GetFloat(const std::string& name, float* decibels) const;

    float GroupDecibels(AudioGroup group) const;
    float GroupGain(AudioGroup group) const { return GainFromDecibels(GroupDecibels(group)); }

private:
    std::map<std::string, AudioGroup> m_parameters;
    float m_musicDecibels = 0;
    float m_effectsDecibels = 0;
};

}  // namespace eng
