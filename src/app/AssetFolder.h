#pragma once
// Where the game's content (catalogue, levels, pictures, sounds) lives.
//
// A folder named by the player (TIRACHINAS_ASSETS) is the only one tried: it is used, or the game
// says why it cannot be and stops. Otherwise the installed content beside the program is used
// (<prefix>/share/tirachinas/assets for <prefix>/bin/tirachinas or <prefix>/games/tirachinas).
// Only a program that runs from the build folder it was built in falls back to the source tree's
// assets: an installed copy lies outside that folder and never reads a build tree.

#include <string>
#include <vector>

namespace app {

struct AssetFolderSearch {
    std::string found;                  // empty when no usable folder was found
    std::vector<std::string> looked;    // every folder tried, in order
    // The folder named by TIRACHINAS_ASSETS cannot be used: why ("holds no catalogue.json").
    std::string namedFolderProblem;
};

// The places the content may be, before any of them is checked; empty strings are skipped.
struct AssetFolderPlaces {
    std::string environment;    // $TIRACHINAS_ASSETS: when given, the only place tried
    std::string programFolder;  // the folder of the running program
    std::string sourceTree;     // the source tree's assets, for a program run from its build tree
};

// The places for this run of the program.
AssetFolderPlaces CurrentAssetFolderPlaces();

// Whether `path` is `folder` or lies below it (both made canonical first, so links and ".."
// cannot fool it).
bool IsInsideFolder(const std::string& path, const std::string& folder);

// Tries the environment's folder alone when there is one; otherwise the installed share folder
// beside the program, then the source tree. A folder counts when it holds catalogue.json.
AssetFolderSearch FindAssetFolder(const AssetFolderPlaces& places);
AssetFolderSearch FindAssetFolder();

// What to tell the player when the search found nothing: why the named folder cannot be used, or
// every folder tried; and how to fix it.
std::string MissingAssetFolderMessage(const AssetFolderSearch& search);

}  // namespace app
