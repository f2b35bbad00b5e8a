/*
 * Builds one line of text naming SDL, its companion libraries and Box2D with their version
 * numbers.
 */
#include "engine/platform/Versions.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/b2_common.h>

namespace eng {

namespace {
std::string Text(const char* name, int major, int minor, int patch) {
    return std::string(name) + " " + std::to_string(major) + "." + std::to_string(minor) + "." +
           std::to_string(patch);
}
}  // namespace

std::string LibraryVersions() {
    SDL_version sdl;
    SDL_GetVersion(&sdl);
    // These calls report the library in use at run time, which can differ from the headers
    // compiled against. The pointers refer to data the libraries own, so nothing is freed.
    const SDL_version* image = IMG_Linked_Version();
    const SDL_version* mixer = Mix_Linked_Version();
    const SDL_version* ttf = TTF_Linked_Version();
    return Text("SDL", sdl.major, sdl.minor, sdl.patch) + ", " +
           Text("SDL_image", image->major, image->minor, image->patch) + ", " +
           Text("SDL_mixer", mixer->major, mixer->minor, mixer->patch) + ", " +
           Text("SDL_ttf", ttf->major, ttf->minor, ttf->patch) + ", " +
           Text("Box2D", b2_version.major, b2_version.minor, b2_version.revision);
}

}  // namespace eng
