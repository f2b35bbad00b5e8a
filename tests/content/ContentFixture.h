/*
 * Reads the shipped catalogue and each level it lists into memory, where a test can edit them,
 * then writes the result to a private folder and runs the real loader on that copy. Edits reach
 * the loader through Write(), which Load() calls first, so a test need not call it itself.
 */
#pragma once
// The shipped content copied into a temporary assets folder, as JSON that a test may change
// before loading it.

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/CatalogueLoader.h"
#include "content/TempFolder.h"

inline std::string ShippedAssets() { return std::string(TIRACHINAS_SOURCE_DIR) + "/assets"; }

inline nlohmann::json ReadJsonFile(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

struct ContentFixture {
    TempFolder dir;
    nlohmann::json catalogue = ReadJsonFile(ShippedAssets() + "/catalogue.json");
    std::vector<nlohmann::json> levels;
    std::vector<std::string> levelFiles;   // where Write() puts each level, whatever the catalogue says

    ContentFixture() {
        for (const auto& name : catalogue["niveles"]) {
            levelFiles.push_back(name.get<std::string>());
            levels.push_back(ReadJsonFile(ShippedAssets() + "/levels/" + levelFiles.back()));
        }
    }

    // levels and levelFiles are matched by index: a test that appends a level must append its file
    // name too, or the loop reads past the end of levelFiles.
    void Write() const {
        WriteText(dir / "catalogue.json", catalogue.dump(1));
        for (size_t i = 0; i < levels.size(); ++i)
            WriteText(dir / ("levels/" + levelFiles[i]), levels[i].dump(1));
    }

    // File checks are off by default because Write() puts JSON in the folder and no pictures or
    // sounds.
    CatalogueLoad Load(bool checkFiles = false) const {
        Write();
        LoadOptions o;
        o.checkAssetFiles = checkFiles;
        return LoadCatalogue(dir.str(), o);
    }
};
