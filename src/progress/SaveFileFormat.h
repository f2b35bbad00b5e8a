#pragma once
// The save file's bytes: one DatosAGuardar in the .NET binary remoting record format — header,
// library, class with member names and types, the ten values, message end — 341 bytes with the
// values at offsets 300 to 339. The reader accepts exactly this layout; the values it reads are
// checked apart (Repair), so that one value out of range costs the player that value only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/DatosAGuardar.h"

class SaveFileFormat {
public:
    static constexpr size_t kSize = 341;
    static constexpr size_t kValuesOffset = 300;

    // The values the progress can reach: upgrade and character levels 1 to 3, coins from 0, the
    // slingshot's power 22 (+2 per power level) and the character mass 1.3 (+0.2 per level).
    static constexpr int kNivelMaximo = 3;
    static constexpr float kPotenciaInicial = 22;
    static constexpr float kPotenciaPorNivel = 2;
    static constexpr float kMasaInicial = 1.3f;
    static constexpr float kMasaPorNivel = 0.2f;

    static std::string Encode(const DatosAGuardar& datos);
    // The record's values as they stand in the file, or nothing with `why` saying which part of
    // the layout differs.
    static std::optional<DatosAGuardar> Decode(std::string_view bytes, std::string* why);
    // Puts every value that the progress cannot reach back to its first-run value and says, one
    // line per value, what it was; the power and the mass must be those of the record's (good)
    // power level, and are put back to them. Empty when every value is good.
    static std::vector<std::string> Repair(DatosAGuardar& datos);
};
