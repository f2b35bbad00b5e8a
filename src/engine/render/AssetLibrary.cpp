/*
 * Keeps sprites, materials and shape profiles by name and owns them, handing out pointers and
 * references that stay good as long as the library. A sprite file passes through two stages:
 * LoadSprite reads its size, and the callbacks it stores in the sprite fetch and drop the pixels
 * later. Failures are remembered too, so a bad name costs one attempt.
 */
#include "engine/render/AssetLibrary.h"

#include <cstdio>

#include "engine/platform/ImageFile.h"

namespace eng {

AssetLibrary::AssetLibrary() {
    Bitmap square(32, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) square.Set(x, y, 255, 0, 255, 255);
    }
    // 32 pixels at 32 to the unit make a square one unit wide.
    m_fallback = MakeEntry("missing", std::move(square), 32, {0.5f, 0.5f});
}

std::unique_ptr<AssetLibrary::Entry> AssetLibrary::MakeEntry(const std::string& name, Bitmap image,
                                                             float ppu, Vec2 pivot) {
    auto e = std::make_unique<Entry>();
    e->image = std::move(image);
    e->sprite.name = name;
    e->sprite.width = e->image.width;
    e->sprite.height = e->image.height;
    e->sprite.pixelsPerUnit = ppu;
    e->sprite.pivot = pivot;
    // Points into the same entry. Entries live on the heap and are moved by pointer alone, so this
    // address holds.
    e->sprite.image = &e->image;
    return e;
}

// Only the file's header is read now; its pixels when the sprite is first drawn (or prepared for
// a window), and let go once its texture is made. A file that fails then is named once and the
// fallback square stands in for it.
const Sprite* AssetLibrary::LoadSprite(const std::string& name, std::string* error) {
    if (auto it = m_sprites.find(name); it != m_sprites.end()) return &it->second->sprite;
    if (auto it = m_failures.find(name); it != m_failures.end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    std::string reason;
    std::string path = m_folder + "/sprites/" + name + ".png";
    int width = 0, height = 0;
    // Any ".." is refused, even inside a name such as "a..b", so that no name leads out of the
    // folder.
    if (name.empty() || name.find("..") != std::string::npos) {
        reason = "the sprite name \"" + name + "\" does not name a file below " + m_folder;
    } else if (ReadPngSize(path, &width, &height, &reason)) {
        auto entry = MakeEntry(name, Bitmap(), 100, {0.5f, 0.5f});
        entry->sprite.width = width;
        entry->sprite.height = height;
        entry->sprite.image = nullptr;
        // Captures addresses in this entry and this library, so the sprite must not be decoded
        // after the library is gone.
        entry->sprite.decode = [image = &entry->image, path, fallback = &m_fallback->image,
                                read = &m_decoded, name] {
            // Noted before the read, so a file that fails is listed as well.
            read->push_back(name);
            std::string why;
            if (LoadImageFile(path, image, &why)) return static_cast<const Bitmap*>(image);
            std::fprintf(stderr, "tirachinas: %s\n", why.c_str());
            return static_cast<const Bitmap*>(fallback);
        };
        // Frees the pixels but leaves the sprite's width and height, which came from the header.
        entry->sprite.release = [image = &entry->image] { *image = Bitmap(); };
        const Sprite* s = &entry->sprite;
        m_sprites[name] = std::move(entry);
        return s;
    }
    m_failures[name] = reason;
    if (error) *error = reason;
    return nullptr;
}

const Sprite* AssetLibrary::GetSprite(const std::string& name) {
    // Asked before LoadSprite, which records a failure itself; afterwards each failure would look
    // known and none be printed.
    bool known = m_failures.count(name) != 0;
    std::string error;
    if (const Sprite* s = LoadSprite(name, &error)) return s;
    if (!known) std::fprintf(stderr, "%s: %s\n", m_program.c_str(), error.c_str());
    return fallback();
}

const Sprite* AssetLibrary::AddSprite(const std::string& name, Bitmap image, float pixelsPerUnit,
                                      Vec2 pivot) {
    auto entry = MakeEntry(name, std::move(image), pixelsPerUnit, pivot);
    const Sprite* s = &entry->sprite;
    m_failures.erase(name);
    // An earlier sprite of the name may still be pointed at; keep it alive under a new key.
    if (auto it = m_sprites.find(name); it != m_sprites.end()) {
        // The map grows with each replacement, so the number differs: with 5 sprites "logo" moves
        // to "~replaced~logo5", the next time to "~replaced~logo6".
        m_sprites["~replaced~" + name + std::to_string(m_sprites.size())] = std::move(it->second);
    }
    m_sprites[name] = std::move(entry);
    return s;
}

Material& AssetLibrary::GetMaterial(const std::string& name) {
    auto& slot = m_materials[name];
    if (!slot) slot = std::make_unique<Material>(name);
    return *slot;
}

SpriteShapeProfile& AssetLibrary::GetProfile(const std::string& name) {
    auto& slot = m_profiles[name];
    if (!slot) slot = std::make_unique<SpriteShapeProfile>();
    return *slot;
}

}  // namespace eng
