/*
 * Moves pictures between files and a Bitmap of packed RGBA pixels, four bytes each. Loading
 * decodes through SDL_image and converts to that layout, saving lends the bitmap's own pixels to a
 * surface, and the size check parses a PNG's first 24 bytes itself. Failures return false, with a
 * message if the caller passed a string, and leave the other outputs untouched.
 */
#include "engine/platform/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>

namespace eng {

bool LoadImageFile(const std::string& path, Bitmap* out, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = "cannot read the picture " + path + ": " + IMG_GetError();
        return false;
    }
    // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, whatever format the
    // file had.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot convert the picture " + path + ": " + SDL_GetError();
        return false;
    }
    *out = Bitmap(rgba->w, rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(out->At(0, y), src + y * rgba->pitch, static_cast<size_t>(rgba->w * 4));
    }
    SDL_FreeSurface(rgba);
    return true;
}

bool ReadPngSize(const std::string& path, int* width, int* height, std::string* error) {
    // The signature, then the IHDR chunk: its length, its name, the width and the height.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // Zeroed so that number() reads defined bytes even from a shorter file, which the gcount test
    // then refuses.
    unsigned char head[24] = {};
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read the picture " + path + ": no such file";
        return false;
    }
    in.read(reinterpret_cast<char*>(head), sizeof head);
    // PNG integers are big-endian: bytes 0, 0, 1, 64 give 256 + 64 = 320.
    auto number = [&](int at) {
        return static_cast<uint32_t>(head[at]) << 24 | static_cast<uint32_t>(head[at + 1]) << 16 |
               static_cast<uint32_t>(head[at + 2]) << 8 | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t w = number(16), h = number(20);
    // Sides from 1 to 32768 pass, so the casts to int below cannot overflow.
    if (in.gcount() != sizeof head || std::memcmp(head, kSignature, 8) != 0 ||
        std::memcmp(head + 12, "IHDR", 4) != 0 || w == 0 || h == 0 || w > 1u << 15 || h > 1u << 15) {
        if (error) *error = "cannot read the picture " + path + ": not a PNG picture";
        return false;
    }
    *width = static_cast<int>(w);
    *height = static_cast<int>(h);
    return true;
}

bool SavePngFile(const std::string& path, const Bitmap& image, std::string* error) {
    if (image.empty()) {
        if (error) *error = "there is no picture to save";
        return false;
    }
    // SDL only reads the pixels through the surface; the cast drops const for its signature.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(image.rgba.data()), image.width, image.height, 32, image.width * 4,
        SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        if (error) *error = SDL_GetError();
        return false;
    }
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok && error) *error = "cannot write " + path + ": " + IMG_GetError();
    // This frees the surface alone; the pixels still belong to the image.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
