// The save-file reader: any bytes give a record or a reason, and a record it accepts is one the
// writer would write byte for byte; its repair leaves only values the progress can hold, puts
// back exactly the values it names, and has nothing left to do the second time.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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
    DatosAGuardar repaired = *datos;
    const std::vector<std::string> lines = SaveFileFormat::Repair(repaired);
    const std::string after = SaveFileFormat::Encode(repaired);
    size_t changed = 0;
    for (size_t v = SaveFileFormat::kValuesOffset; v < SaveFileFormat::kSize - 1; v += 4)
        changed += after.compare(v, 4, bytes, v, 4) != 0 ? 1 : 0;
    FUZZ_CHECK(changed == lines.size(), "every value named is put back, and only those");
    FUZZ_CHECK(SaveFileFormat::Repair(repaired).empty(), "a repaired record needs no repair");
    return 0;
}
