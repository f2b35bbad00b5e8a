// A level file that the loader accepts is played: with the shipped catalogue and the other
// levels, any first level file is refused with a message or loaded, and a loaded one is started
// and shot at by every character of its bar for a few seconds. Whatever values it holds, the
// game never crashes, never puts an object at a position that is not finite, and stores only
// good records.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ContentTree.h"
#include "GamePlay.h"
#include "app/GameContent.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentTree tree(ContentTree::kWithArt);
    static const GamePlay game(tree.folder());
    static const std::string first = tree.LevelFile(0),
                             shots = GamePlay::ShotsWithEachButton(6, 1.2, 0.8);
    tree.Write(first, std::string_view(reinterpret_cast<const char*>(data), size));
    const CatalogueLoad load = tree.Load();
    if (!load.ok()) {
        FUZZ_CHECK(load.error.find(first) != std::string::npos, "the message names the level file");
        return 0;
    }
    game.ClearData();
    game.Play(1, shots, 11);
    GameContent::Forget(tree.folder());
    return 0;
}
