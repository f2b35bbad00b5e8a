#include "app/AssetFolder.h"

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {
std::string ProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}

std::string Tidy(const std::string& folder) {
    std::error_code ec;
    std::string tidy = std::filesystem::weakly_canonical(folder, ec).string();
    return ec ? folder : tidy;
}
}  // namespace

AssetFolderPlaces CurrentAssetFolderPlaces() {
    AssetFolderPlaces places;
    if (const char* env = std::getenv("TIRACHINAS_ASSETS"); env) places.environment = env;
    places.programFolder = ProgramFolder();
    places.sourceTree = TIRACHINAS_ASSET_DIR;
    return places;
}

AssetFolderSearch FindAssetFolder(const AssetFolderPlaces& places) {
    std::vector<std::string> candidates;
    if (!places.environment.empty()) candidates.push_back(places.environment);
    if (!places.programFolder.empty())
        candidates.push_back(places.programFolder + "/../share/tirachinas/assets");
    if (!places.sourceTree.empty()) candidates.push_back(places.sourceTree);
    AssetFolderSearch search;
    for (const std::string& c : candidates) {
        std::string folder = Tidy(c);
        search.looked.push_back(folder);
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder + "/catalogue.json", ec)) {
            search.found = folder;
            break;
        }
    }
    return search;
}

AssetFolderSearch FindAssetFolder() { return FindAssetFolder(CurrentAssetFolderPlaces()); }

std::string MissingAssetFolderMessage(const AssetFolderSearch& search) {
    std::string message = "cannot find the game's content (a folder holding catalogue.json); looked in:";
    for (const std::string& folder : search.looked) message += "\n  " + folder;
    message += "\nreinstall the game, or set TIRACHINAS_ASSETS to the folder that holds catalogue.json";
    return message;
}

}  // namespace app
