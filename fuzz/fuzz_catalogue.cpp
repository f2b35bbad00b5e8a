// The catalogue loader: any catalogue.json beside the shipped level files gives a catalogue or
// one message naming the file, and never throws or crashes.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ContentTree.h"
#include "FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const ContentTree tree;
    tree.Write("catalogue.json", std::string_view(reinterpret_cast<const char*>(data), size));
    const CatalogueLoad load = tree.Load();
    FUZZ_CHECK(load.ok() == load.error.empty(), "a load gives a catalogue or a message, not both");
    FUZZ_CHECK(load.ok() || load.error.find("catalogue.json") != std::string::npos ||
                   load.error.find("levels/") != std::string::npos,
               "the message names the faulty file");
    return 0;
}
