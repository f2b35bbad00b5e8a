// The level loader: the shipped catalogue with any first level file gives a catalogue or one
// message naming that file, and never throws or crashes. The second level file is left empty
// on purpose: the load stops there, so each run reads two levels instead of all of them.

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "ContentTree.h"
#include "FuzzCheck.h"

namespace {
std::string LevelName(size_t i) {
    std::ifstream in(std::string(TIRACHINAS_ASSET_DIR) + "/catalogue.json");
    return "levels/" + nlohmann::json::parse(in)["niveles"][i].get<std::string>();
}

const ContentTree& Tree() {
    static const ContentTree tree;
    static const bool secondEmptied = (tree.Write(LevelName(1), ""), true);
    (void)secondEmptied;
    return tree;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string first = LevelName(0), second = LevelName(1);
    Tree().Write(first, std::string_view(reinterpret_cast<const char*>(data), size));
    const CatalogueLoad load = Tree().Load();
    FUZZ_CHECK(!load.ok() && !load.error.empty(), "the empty second level is always refused");
    FUZZ_CHECK(load.error.find(first) != std::string::npos ||
                   load.error.find(second + ": not valid JSON") != std::string::npos,
               "the message names the faulty file");
    return 0;
}
