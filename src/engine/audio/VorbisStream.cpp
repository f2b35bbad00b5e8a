/*
 * Streams music through stb_vorbis, whose decoder state lives inside m_room. Open closes the
 * previous decoder before handing the same room to a new one, Read moves the decoder forward, and
 * Close drops it but keeps the room. A null m_vorbis means closed, and Read then returns 0.
 */
#include "engine/audio/VorbisStream.h"

#include "engine/audio/StbVorbisNames.h"
#define STB_VORBIS_HEADER_ONLY
#include "stb_vorbis.h"

namespace eng {

namespace {
// The decoder's state and scratch for a stereo 44.1 kHz stream take about 150 KB.
constexpr size_t kRoom = 512 * 1024;
}  // namespace

VorbisStream::VorbisStream() : m_room(new char[kRoom]) {}

VorbisStream::~VorbisStream() { Close(); }

bool VorbisStream::Open(std::string_view bytes) {
    Close();
    stb_vorbis_alloc room{m_room.get(), static_cast<int>(kRoom)};
    int error = 0;
    m_vorbis = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), &error, &room);
    if (!m_vorbis) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(m_vorbis);
    m_rate = static_cast<int>(info.sample_rate);
    // Closing here makes isOpen() false, so a file with more than two channels is refused.
    if (info.channels < 1 || info.channels > 2) Close();
    return isOpen();
}

void VorbisStream::Close() {
    if (m_vorbis) stb_vorbis_close(m_vorbis);
    m_vorbis = nullptr;
}

int VorbisStream::Read(int16_t* out, int frames, bool loop) {
    int done = 0;
    bool restarted = false;
    while (m_vorbis && done < frames) {
        // Takes a count of values but returns frames: with 512 wanted and 200 done, it writes from
        // out + 400 with space for 624.
        const int n = stb_vorbis_get_samples_short_interleaved(m_vorbis, 2, out + done * 2,
                                                               (frames - done) * 2);
        done += n;
        if (n > 0) {
            restarted = false;
            continue;
        }
        // The end of the file: once round again, unless it gave nothing since the last start.
        if (!loop || restarted || !stb_vorbis_seek_start(m_vorbis)) break;
        restarted = true;
    }
    return done;
}

bool VorbisStream::Playable(std::string_view bytes, int rate) {
    VorbisStream probe;
    // The rates must be equal because Read does not resample.
    return probe.Open(bytes) && probe.rate() == rate;
}

}  // namespace eng
