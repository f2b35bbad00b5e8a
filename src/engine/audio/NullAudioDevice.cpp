#include "engine/audio/NullAudioDevice.h"

namespace eng {

void* NullAudioDevice::Decode(std::string_view /*bytes*/, std::string* /*error*/) { return nullptr; }
void NullAudioDevice::Free(void* /*sample*/) {}
SampleView NullAudioDevice::Samples(const void* /*sample*/) const { return {}; }
void NullAudioDevice::Play(Mixdown* /*mixer*/) {}

}  // namespace eng
