#pragma once
// The character types; the value is also the index into the catalogue's `personajes`.

#include <cstdint>

enum class PersonajeEnum : int32_t {
    Aveja = 0,
    PajaroAzul = 1,
    Mono = 2,
    Erizo = 3,
    Cerdo = 4,
};

inline constexpr int kCantidadPersonajes = 5;
