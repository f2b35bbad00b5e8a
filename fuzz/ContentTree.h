#pragma once
// A temporary copy of the shipped content (the catalogue and its level files) that a fuzz target
// overwrites one file of before each load; with the art (pictures, sounds, music) linked in when
// the game is to play it, and then loaded as the game loads it. Removed when the program ends
// normally.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "content/CatalogueLoader.h"

class ContentTree {
public:
    static constexpr bool kWithArt = true;

    explicit ContentTree(bool withArt = false) : m_withArt(withArt) {
        namespace fs = std::filesystem;
        m_dir = fs::temp_directory_path() / ("tirachinas-fuzz-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "levels");
        const fs::path shipped = TIRACHINAS_ASSET_DIR;
        fs::copy_file(shipped / "catalogue.json", m_dir / "catalogue.json");
        for (const auto& entry : fs::directory_iterator(shipped / "levels"))
            fs::copy_file(entry.path(), m_dir / "levels" / entry.path().filename());
        if (withArt) {
            for (const char* art : {"sprites", "sounds", "music"})
                fs::create_directory_symlink(shipped / art, m_dir / art);
        }
    }
    ~ContentTree() {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    ContentTree(const ContentTree&) = delete;
    ContentTree& operator=(const ContentTree&) = delete;

    std::string folder() const { return m_dir.string(); }
    // "levels/<name>" of the catalogue's level i.
    std::string LevelFile(size_t i) const {
        std::ifstream in(m_dir / "catalogue.json");
        return "levels/" + nlohmann::json::parse(in)["niveles"][i].get<std::string>();
    }

    void Write(const std::string& relative, std::string_view bytes) const {
        std::ofstream(m_dir / relative, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // The loader as the game runs it; without the art, without asking for its files. A tree
    // with the art asks for them as the game does, so that what this load takes the game's own
    // load (which ends the program on a fault) takes too.
    CatalogueLoad Load() const {
        LoadOptions options;
        options.checkAssetFiles = m_withArt;
        return LoadCatalogue(m_dir.string(), options);
    }

private:
    bool m_withArt;
    std::filesystem::path m_dir;
};
