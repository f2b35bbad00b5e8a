#pragma once
// Where the game's content (catalogue, levels, pictures, sounds) lives.

#include <string>
#include <vector>

namespace app {

struct AssetFolderSearch {
    std::string found;                  // empty when none of the candidates holds the content
    std::vector<std::string> looked;    // every folder tried, in order
};

// The places the content may be, before any of them is checked; empty strings are skipped.
struct AssetFolderPlaces {
    std::string environment;    // $TIRACHINAS_ASSETS
    std::string programFolder;  // the folder of the running program
    std::string sourceTree;     // the assets folder of the source tree the program was built from
};

// The places for this run of the program.
AssetFolderPlaces CurrentAssetFolderPlaces();

// Tries, in order: the environment's folder, the installed share folder beside the program
// (<prefix>/share/tirachinas/assets for <prefix>/bin/tirachinas), then the source tree.
// A folder counts when it holds catalogue.json.
AssetFolderSearch FindAssetFolder(const AssetFolderPlaces& places);
AssetFolderSearch FindAssetFolder();

// What to tell the player when the search found nothing: every folder tried and how to fix it.
std::string MissingAssetFolderMessage(const AssetFolderSearch& search);

}  // namespace app
