/*
 * Gathers the places where the content may lie, then tests them in order until one passes
 * ContentProblem. Gathering reads the environment and the running program, while the search works
 * only on the AssetFolderPlaces it is given, so it can be run on any set of places. Each folder
 * tried is recorded in AssetFolderSearch, from which the message for the player is built.
 */
#include "app/AssetFolder.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>

namespace app {

namespace fs = std::filesystem;

namespace {
std::string ProgramFolder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    // An empty result rules out both the installed folder and the source tree, since
    // IsInsideFolder refuses an empty path.
    return ec ? std::string() : exe.parent_path().string();
}

std::string Tidy(const std::string& folder) {
    std::error_code ec;
    std::string tidy = fs::weakly_canonical(folder, ec).string();
    // Resolves links and ".." even when the last parts do not exist; if that fails, the folder is
    // kept as it was given.
    return ec ? folder : tidy;
}

// Empty when `folder` holds the content; otherwise what is wrong with it.
std::string ContentProblem(const std::string& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "does not exist";
    if (!fs::is_directory(status)) return "is not a folder";
    const std::string catalogue = folder + "/catalogue.json";
    const fs::file_status file = fs::status(catalogue, ec);
    if (!fs::exists(file)) return "holds no catalogue.json";
    if (fs::is_directory(file))
        return "holds a folder named catalogue.json, not the catalogue file";
    if (!fs::is_regular_file(file)) return "holds a catalogue.json that is not a regular file";
    // Existence and type say nothing about permission, so reading is asked about separately.
    if (::access(catalogue.c_str(), R_OK) != 0) return "holds a catalogue.json that cannot be read";
    return {};
}
}  // namespace

bool IsInsideFolder(const std::string& path, const std::string& folder) {
    if (path.empty() || folder.empty()) return false;
    std::error_code ec;
    const fs::path p = fs::weakly_canonical(path, ec);
    if (ec) return false;
    const fs::path f = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // Compares whole path parts, not characters: /opt/game2 is not inside /opt/game, though the
    // text begins the same. The path is inside when all parts of the folder were matched.
    auto [end, rest] = std::mismatch(f.begin(), f.end(), p.begin(), p.end());
    // A trailing separator makes an empty last part.
    return end == f.end() || (std::next(end) == f.end() && end->empty());
}

AssetFolderPlaces CurrentAssetFolderPlaces() {
    AssetFolderPlaces places;
    if (const char* env = std::getenv("TIRACHINAS_ASSETS"); env) places.environment = env;
    places.programFolder = ProgramFolder();
    if (IsInsideFolder(places.programFolder, TIRACHINAS_BUILD_DIR))
        places.sourceTree = TIRACHINAS_ASSET_DIR;
    return places;
}

AssetFolderSearch FindAssetFolder(const AssetFolderPlaces& places) {
    AssetFolderSearch search;
    if (!places.environment.empty()) {
        const std::string folder = Tidy(places.environment);
        search.looked.push_back(folder);
        search.namedFolderProblem = ContentProblem(folder);
        if (search.namedFolderProblem.empty()) search.found = folder;
        // Returns even when the folder failed, so a mistyped name is reported and not hidden by
        // the installed content.
        return search;
    }
    std::vector<std::string> candidates;
    // A program in /usr/bin gives /usr/bin/../share/tirachinas/assets, which Tidy turns into
    // /usr/share/tirachinas/assets.
    if (!places.programFolder.empty())
        candidates.push_back(places.programFolder + "/../share/tirachinas/assets");
    if (!places.sourceTree.empty()) candidates.push_back(places.sourceTree);
    for (const std::string& c : candidates) {
        std::string folder = Tidy(c);
        search.looked.push_back(folder);
        // The reason is dropped here; for these places the message lists only the folders.
        if (ContentProblem(folder).empty()) {
            search.found = folder;
            break;
        }
    }
    return search;
}

AssetFolderSearch FindAssetFolder() { return FindAssetFolder(CurrentAssetFolderPlaces()); }

std::string MissingAssetFolderMessage(const AssetFolderSearch& search) {
    // A problem is set only after its folder was put in `looked`, so front() has an element.
    if (!search.namedFolderProblem.empty()) {
        return "TIRACHINAS_ASSETS names " + search.looked.front() + ", which " +
               search.namedFolderProblem +
               "; point it at the folder that holds the game's catalogue.json, or unset it to "
               "play with the installed content";
    }
    std::string message = "cannot find the game's content (a folder holding catalogue.json); looked in:";
    for (const std::string& folder : search.looked) message += "\n  " + folder;
    message += "\nreinstall the game, or set TIRACHINAS_ASSETS to the folder that holds catalogue.json";
    return message;
}

}  // namespace app
