/*
 * Asks SDL for the preference path, copies it before freeing SDL's buffer and strips trailing
 * slashes.
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace eng {

std::string DefaultDataFolder() {
    char* path = SDL_GetPrefPath("Tirachinas", "tirachinas");
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace eng
