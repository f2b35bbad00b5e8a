#pragma once
// Prices of the aiming upgrade and the number of trajectory dots of each aiming level.

#include <vector>

struct MejorasLaser {
    std::vector<int> preciosMejorasLaser;
    std::vector<int> cantidadDots;
};
