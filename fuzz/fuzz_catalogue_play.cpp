// A catalogue that the loader accepts is played: any catalogue.json beside the shipped levels is
// refused with a message or loaded, and a loaded one plays a level with all five characters —
// held blocks on ropes, enemies, tanks — each launched and its ability fired, until the first
// ones are retired. Whatever the catalogue holds, the game never crashes, never puts an object
// at a position that is not finite, and stores only good records.

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ContentTree.h"
#include "GamePlay.h"
#include "app/GameContent.h"

namespace {
// Level 47 (held blocks, enemies, tanks) with one character of each type in its bar.
std::string EveryCharacterLevel() {
    std::ifstream in(std::string(TIRACHINAS_ASSET_DIR) + "/levels/047.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["tipoDePersonajes"] = nlohmann::json::array();
    for (int t = 0; t < 5; ++t) level["tipoDePersonajes"].push_back({{"tipoDePersonaje", t}});
    level["ultimoNivel"] = false;
    return level.dump();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentTree tree(ContentTree::kWithArt);
    static const GamePlay game(tree.folder());
    static const std::string shots = [] {
        tree.Write(tree.LevelFile(0), EveryCharacterLevel());
        // The bar is back 2.35 s after each launch.
        return GamePlay::ShotsWithEachButton(5, 2.5, 0.6);
    }();
    tree.Write("catalogue.json", std::string_view(reinterpret_cast<const char*>(data), size));
    const CatalogueLoad load = tree.Load();
    if (!load.ok()) {
        FUZZ_CHECK(load.error.find("catalogue.json") != std::string::npos ||
                       load.error.find("levels/") != std::string::npos,
                   "the message names the faulty file");
        return 0;
    }
    game.ClearData();
    // The pig fires at 14 s; the first character launched is retired at 15.65 s.
    game.Play(1, shots, 16.5);
    GameContent::Forget(tree.folder());
    return 0;
}
