// The save-file reader: any bytes give a record or a reason, and a record it accepts is one the
// writer would write byte for byte.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "progress/SaveFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto datos = SaveFileFormat::Decode(bytes, &why);
    FUZZ_CHECK(datos.has_value() == SaveFileFormat::Decode(bytes, nullptr).has_value(),
               "the verdict does not depend on asking why");
    if (!datos) {
        FUZZ_CHECK(!why.empty(), "a refused file has a reason");
        return 0;
    }
    FUZZ_CHECK(SaveFileFormat::Encode(*datos) == bytes, "an accepted file is what the writer writes");
    return 0;
}
