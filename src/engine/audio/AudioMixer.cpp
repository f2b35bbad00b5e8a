/*
 * Converts decibels to linear gain and keeps one level per group, reached through parameter names.
 * Names mapped to the same group read and write the same level.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

float AudioMixer::GainFromDecibels(float decibels) {
    if (std::isnan(decibels) || decibels <= kSilentDecibels) return 0.0f;
    // For example, -20 dB gives 10^-1 = 0.1 and +20 dB gives 10.
    return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float AudioMixer::VoiceGain(float sourceVolume, float groupGain) {
    float linear = sourceVolume * groupGain;
    // std::clamp would let NaN through, hence the test. A volume of 0.5 at gain 4 gives 2, which
    // is cut to 1.
    return std::isnan(linear) ? 0.0f : std::clamp(linear, 0.0f, 1.0f);
}

void AudioMixer::ExposeParameter(const std::string& name, AudioGroup group) {
    m_parameters[name] = group;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end() || std::isnan(decibels)) return false;
    // Setting -100 therefore reads back as -80.
    float kept = std::clamp(decibels, kSilentDecibels, kMaxDecibels);
    (it->second == AudioGroup::Music ? m_musicDecibels : m_effectsDecibels) = kept;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float* decibels) const {
    auto it = m_parameters.find(name);
    if (it == m_parameters.end()) return false;
    if (decibels) *decibels = GroupDecibels(it->second);
    return true;
}

float AudioMixer::GroupDecibels(AudioGroup group) const {
    return group == AudioGroup::Music ? m_musicDecibels : m_effectsDecibels;
}

}  // namespace eng
