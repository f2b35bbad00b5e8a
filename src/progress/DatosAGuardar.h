/*
 * Plain carrier of eight 32-bit integers and two floats, 40 bytes in the file, which the codec
 * copies member by member.
 */
#pragma once
// The save record, members in file order.

#include <cstdint>

struct DatosAGuardar {
    int32_t coins = 0;
    int32_t nivelMejoraPotencia = 1;
    int32_t nivelMejoraLaser = 1;
    int32_t nivelPersonaje1 = 1;
    int32_t nivelPersonaje2 = 1;
    int32_t nivelPersonaje3 = 1;
    int32_t nivelPersonaje4 = 1;
    int32_t nivelPersonaje5 = 1;
    float potenciaMejora = 23;
    float potenciaMassPersonaje = 1.3f;
};
