#pragma once
// Sprites by name: PNG files below <assets>/sprites, loaded once and kept, pictures made in
// code, and a magenta square that stands in for missing art where showing something is better
// than showing nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteShapeProfile.h"

namespace eng {

class AssetLibrary {
public:
    AssetLibrary();
    AssetLibrary(const AssetLibrary&) = delete;
    AssetLibrary& operator=(const AssetLibrary&) = delete;

    void SetFolder(std::string assetsFolder) { m_folder = std::move(assetsFolder); }
    // The name that begins its messages on stderr.
    void SetProgram(std::string program) { m_program = std::move(program); }
    const std::string& folder() const { return m_folder; }

    // "blocks/wood" loads <assets>/sprites/blocks/wood.png; null with a message naming the file.
    const Sprite* LoadSprite(const std::string& name, std::string* error);
    // The sprite, or the fallback square when it cannot be loaded (the reason goes to stderr once).
    const Sprite* GetSprite(const std::string& name);
    const Sprite* fallback() const { return &m_fallback->sprite; }
    // The pictures whose files were decoded so far, by name, in the order read (again each time
    // a picture's pixels are asked for after they were let go).
    const std::vector<std::string>& decoded() const { return m_decoded; }
    // A sprite from pixels made in code; replaces an earlier one of the same name.
    const Sprite* AddSprite(const std::string& name, Bitmap image, float pixelsPerUnit = 100,
                            Vec2 pivot = {0.5f, 0.5f});

    // Materials and shape profiles by name, made on first use and kept as long as the library,
    // so renderers can point at them.
    Material& GetMaterial(const std::string& name);
    SpriteShapeProfile& GetProfile(const std::string& name);

private:
    struct Entry {
        Bitmap image;
        Sprite sprite;
    };
    static std::unique_ptr<Entry> MakeEntry(const std::string& name, Bitmap image, float ppu,
                                            Vec2 pivot);

    std::string m_folder = "assets";
    std::string m_program = "game";
    std::map<std::string, std::unique_ptr<Entry>> m_sprites;
    std::map<std::string, std::string> m_failures;
    std::unique_ptr<Entry> m_fallback;
    std::vector<std::string> m_decoded;
    std::map<std::string, std::unique_ptr<Material>> m_materials;
    std::map<std::string, std::unique_ptr<SpriteShapeProfile>> m_profiles;
};

}  // namespace eng
