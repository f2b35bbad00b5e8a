#include "engine/audio/SoundFileInfo.h"

#include <cstdint>

namespace eng {

namespace {

uint32_t Le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<size_t>(i)]);
    }
    return v;
}

uint64_t Le64(std::string_view b, size_t at) {
    return (static_cast<uint64_t>(Le(b, at + 4, 4)) << 32) | Le(b, at, 4);
}

std::optional<SoundFileInfo> Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return std::nullopt;
}

// RIFF chunks in any order; an odd-sized chunk is followed by one pad byte. The chunks are read
// from `b`, the first bytes of a file of `fileSize` bytes.
std::optional<SoundFileInfo> ReadWav(std::string_view b, uint64_t fileSize, std::string* error) {
    uint32_t byteRate = 0;
    SoundFileInfo info;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        uint64_t size = Le(b, at + 4, 4);
        size_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > b.size()) return Fail(error, "WAV format chunk is cut short");
            info.channels = static_cast<int>(Le(b, body + 2, 2));
            info.frequency = static_cast<int>(Le(b, body + 4, 4));
            byteRate = Le(b, body + 8, 4);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return Fail(error, "WAV data comes before its format chunk");
            if (byteRate == 0 || info.channels == 0) return Fail(error, "WAV format has no sample rate");
            // Some writers leave the size open; the file's end bounds it either way.
            uint64_t available = fileSize - body;
            info.seconds = static_cast<double>(size < available ? size : available) / byteRate;
            return info;
        }
        at = body + static_cast<size_t>(size) + (size & 1);
    }
    return Fail(error, "WAV file has no data chunk");
}

// The first page carries the Vorbis identification header (channels, rate); the granule
// position of the last page that finishes a packet is the stream's length in samples. `b` holds
// the first bytes of the file, `end` its last ones.
std::optional<SoundFileInfo> ReadOgg(std::string_view b, std::string_view end, std::string* error) {
    if (b.size() < 28) return Fail(error, "Ogg file is cut short");
    size_t packet = 27 + static_cast<unsigned char>(b[26]);
    if (packet + 16 > b.size() || b[packet] != 1 || b.substr(packet + 1, 6) != "vorbis") {
        return Fail(error, "Ogg file is not a Vorbis stream");
    }
    SoundFileInfo info;
    info.channels = static_cast<unsigned char>(b[packet + 11]);
    info.frequency = static_cast<int>(Le(b, packet + 12, 4));
    if (info.channels == 0 || info.frequency == 0) return Fail(error, "Vorbis header has no sample rate");
    for (size_t at = end.rfind("OggS"); at != std::string_view::npos && at > 0;
         at = end.rfind("OggS", at - 1)) {
        if (at + 14 > end.size() || end[at + 4] != 0) continue;
        uint64_t granule = Le64(end, at + 6);
        if (granule == ~uint64_t{0}) continue;  // a page on which no packet ends
        info.seconds = static_cast<double>(granule) / info.frequency;
        return info;
    }
    return Fail(error, "Ogg file has no audio pages");
}

}  // namespace

std::optional<SoundFileInfo> ReadSoundFileInfo(std::string_view bytes, std::string* error) {
    return ReadSoundFileInfo(bytes, bytes, bytes.size(), error);
}

std::optional<SoundFileInfo> ReadSoundFileInfo(std::string_view head, std::string_view tail,
                                               uint64_t size, std::string* error) {
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE") {
        return ReadWav(head, size, error);
    }
    if (head.size() >= 4 && head.substr(0, 4) == "OggS") return ReadOgg(head, tail, error);
    return Fail(error, "not a WAV or Ogg Vorbis file");
}

}  // namespace eng
