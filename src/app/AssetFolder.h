#pragma once
// Where the game's content (catalogue, levels, pictures, sounds) lives.

#include <string>
#include <vector>

namespace app {

struct AssetFolderSearch {
    std::string found;                  // empty when none of the candidates holds the content
    std::vector<std::string> looked;    // every folder tried, in order
};

// Tries, in order: $TIRACHINAS_ASSETS, the installed share folder beside the program
// (<prefix>/share/tirachinas/assets for <prefix>/bin/tirachinas), then the source tree the
// program was built from. A folder counts when it holds catalogue.json.
AssetFolderSearch FindAssetFolder();

}  // namespace app
