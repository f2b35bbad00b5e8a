// The level loader: with the shipped catalogue, any first level file is refused with a message
// naming it, or read, and then the load goes on to the second level and stops there: that one is
// left empty on purpose, so that each run reads two levels, not all of them. Never a throw or a
// crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ContentTree.h"
#include "FuzzCheck.h"

namespace {
const ContentTree& Tree() {
    static const ContentTree tree;
    static const bool secondEmptied = (tree.Write(tree.LevelFile(1), ""), true);
    (void)secondEmptied;
    return tree;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string first = Tree().LevelFile(0), second = Tree().LevelFile(1);
    Tree().Write(first, std::string_view(reinterpret_cast<const char*>(data), size));
    const CatalogueLoad load = Tree().Load();
    FUZZ_CHECK(!load.ok() && !load.error.empty(), "the empty second level is always refused");
    FUZZ_CHECK(load.error.find(first) != std::string::npos ||
                   load.error.find(second + ": not valid JSON") != std::string::npos,
               "the message names the faulty file");
    return 0;
}
