#pragma once
// Decodes an Ogg Vorbis file held in memory a little at a time, as it plays: a music loop stays
// in memory as its compressed bytes (about a megabyte) instead of minutes of decoded samples
// (about 11 MB), and nothing is decoded before it is heard. The decoder's room is taken once,
// when the stream is made, so opening, playing and looping allocate nothing.

#include <cstdint>
#include <memory>
#include <string_view>

struct stb_vorbis;

namespace eng {

class VorbisStream {
public:
    VorbisStream();
    ~VorbisStream();
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    // Starts on `bytes`, which must stay as they are while the stream plays; false when they are
    // not an Ogg Vorbis file this decoder can play.
    bool Open(std::string_view bytes);
    void Close();
    bool isOpen() const { return m_vorbis != nullptr; }
    int rate() const { return m_rate; }

    // Up to `frames` interleaved stereo frames (a mono file on both sides); at the end of the file
    // it starts over when `loop`. Returns the frames written: fewer only at the end of a file
    // that does not loop.
    int Read(int16_t* out, int frames, bool loop);

    // Whether `bytes` can be streamed into a mix of `rate` frames a second.
    static bool Playable(std::string_view bytes, int rate);

private:
    // Not cleared: a stream never opened leaves its pages untouched.
    std::unique_ptr<char[]> m_room;
    stb_vorbis* m_vorbis = nullptr;
    int m_rate = 0;
};

}  // namespace eng
