#pragma once
// The save file's bytes: one DatosAGuardar in the .NET binary remoting record format — header,
// library, class with member names and types, the ten values, message end — 341 bytes with the
// values at offsets 300 to 339. The reader accepts exactly this layout.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "progress/DatosAGuardar.h"

class SaveFileFormat {
public:
    static constexpr size_t kSize = 341;
    static constexpr size_t kValuesOffset = 300;

    static std::string Encode(const DatosAGuardar& datos);
    // The record, or nothing with `why` saying what is wrong (the part of the layout that
    // differs, or the member whose value cannot be a saved value).
    static std::optional<DatosAGuardar> Decode(std::string_view bytes, std::string* why);
};
