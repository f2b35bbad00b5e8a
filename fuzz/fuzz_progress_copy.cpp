// A copy of the progress that a player loads: any bytes are read as a copy or refused with a
// reason. A copy read holds a save record whose values the progress can reach, and settings that
// read back as a store with nothing left out; written again, it reads back the same.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/core/Settings.h"
#include "progress/CopiaDeProgreso.h"
#include "progress/SaveFileFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string why;
    std::optional<CopiaDeProgreso::Copia> copia = CopiaDeProgreso::Leer(text, &why);
    if (!copia) {
        FUZZ_CHECK(!why.empty(), "a refused copy has a reason");
        return 0;
    }
    FUZZ_CHECK(copia->partida.size() == SaveFileFormat::kSize, "the record is a save file's");
    DatosAGuardar datos = copia->datos;
    FUZZ_CHECK(SaveFileFormat::Repair(datos).empty(), "the record's values are all in range");
    eng::Settings ajustes;
    std::vector<std::string> dropped;
    FUZZ_CHECK(ajustes.Parse(copia->ajustes, &why, &dropped) && dropped.empty(),
               "the settings are a store with nothing left out");
    std::optional<CopiaDeProgreso::Copia> again =
        CopiaDeProgreso::Leer(CopiaDeProgreso::Escribir(copia->datos, ajustes), &why);
    FUZZ_CHECK(again && again->partida == copia->partida && again->ajustes == copia->ajustes &&
                   again->avisos.empty(),
               "a copy written again reads back the same");
    return 0;
}
