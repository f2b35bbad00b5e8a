#include "engine/audio/NullAudioDevice.h"

namespace eng {

void* NullAudioDevice::Decode(std::string_view /*bytes*/, std::string* /*error*/) { return nullptr; }
void NullAudioDevice::Free(void* /*sample*/) {}
int NullAudioDevice::Start(void* /*sample*/, bool /*loop*/, int /*volume*/) { return -1; }
void NullAudioDevice::SetVolume(int /*channel*/, int /*volume*/) {}
void NullAudioDevice::Halt(int /*channel*/) {}
int NullAudioDevice::ChannelVolume(int /*channel*/) const { return -1; }

}  // namespace eng
