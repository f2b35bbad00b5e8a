/*
 * Turns SDL's preference path for a product into a string of its own, trimming trailing slashes
 * but keeping a lone "/".
 */
#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace eng {

std::string DefaultDataFolder(const Product& product, std::string* why) {
    char* path = SDL_GetPrefPath(product.title.c_str(), product.program.c_str());
    if (!path) {
        if (why) *why = std::string("no data folder could be found or made: ") + SDL_GetError();
        return {};
    }
    std::string folder(path);
    // SDL allocated the path, so it is freed once copied.
    SDL_free(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace eng
