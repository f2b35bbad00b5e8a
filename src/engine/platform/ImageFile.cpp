/*
 * Moves pictures between files and RGBA bitmaps through SDL surfaces, which are freed before each
 * function returns; failures come back as false, with a message if error is given.
 */
#include "engine/platform/ImageFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace eng {

bool LoadImageFile(const std::string& path, Bitmap* out, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error) *error = "cannot read the picture " + path + ": " + IMG_GetError();
        return false;
    }
    // Whatever the file's own format, this yields four bytes a pixel in R, G, B, A order, which
    // the row copy below relies on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot convert the picture " + path + ": " + SDL_GetError();
        return false;
    }
    *out = Bitmap(rgba->w, rgba->h);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are copied one at a time because pitch, the surface's bytes per row, may be larger
        // than width * 4.
        std::memcpy(out->At(0, y), src + y * rgba->pitch, static_cast<size_t>(rgba->w * 4));
    }
    SDL_FreeSurface(rgba);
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
    // The surface only borrows the bitmap's pixels, so freeing it leaves them alone.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace eng
