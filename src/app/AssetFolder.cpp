#include "app/AssetFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace app {

namespace {
std::string ProgramFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.parent_path().string();
}
}  // namespace

AssetFolderSearch FindAssetFolder() {
    AssetFolderSearch search;
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("TIRACHINAS_ASSETS"); env && *env) candidates.push_back(env);
    std::string bin = ProgramFolder();
    if (!bin.empty()) candidates.push_back(bin + "/../share/tirachinas/assets");
    candidates.push_back(TIRACHINAS_ASSET_DIR);
    for (const std::string& c : candidates) {
        std::error_code ec;
        std::string folder = std::filesystem::weakly_canonical(c, ec).string();
        if (ec) folder = c;
        search.looked.push_back(folder);
        if (std::filesystem::is_regular_file(folder + "/catalogue.json", ec)) {
            search.found = folder;
            break;
        }
    }
    return search;
}

}  // namespace app
