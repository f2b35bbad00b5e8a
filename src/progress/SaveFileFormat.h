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

    static std::string Encode(const DatosAGuardar& datos);
    // The record's values as they stand in the file, or nothing with `why` saying which part of
    // the layout differs.
    static std::optional<DatosAGuardar> Decode(std::string_view bytes, std::string* why);
    // The values the progress can reach are those of the upgrade rules (reglas::mejoras): upgrade
    // and character levels 1 to the top level, coins from 0, the slingshot's power and the
    // character mass of a power level.
    // Puts every value that the progress cannot reach back to its first-run value and says, one
    // line per value, what it was; the power and the mass must be those of the record's (good)
    // power level, and are put back to them. Empty when every value is good.
    static std::vector<std::string> Repair(DatosAGuardar& datos);
};
