#pragma once
// Integrated loudness after ITU-R BS.1770 (K-weighting, 400 ms blocks, absolute and relative
// gates), and normalisation to a target with a peak ceiling enforced by a smooth limiter.
#include "Synth.h"

namespace snd {

float integratedLufs(const Buffer& b);
float peakDb(const Buffer& b);
// Scales `b` to `targetLufs`; peaks above `ceilingDb` are limited. Returns the final loudness.
float normalise(Buffer& b, float targetLufs, float ceilingDb);
float normaliseStereo(Buffer& l, Buffer& r, float targetLufs, float ceilingDb);

}  // namespace snd
