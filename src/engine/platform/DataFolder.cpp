#include "engine/platform/DataFolder.h"

#include <SDL.h>

namespace eng {

std::string DefaultDataFolder(const Product& product) {
    char* path = SDL_GetPrefPath(product.title.c_str(), product.program.c_str());
    if (!path) return {};
    std::string folder(path);
    SDL_free(path);
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace eng
