#pragma once
// Prices of the slingshot power upgrade: entry L - 1 raises level L to L + 1.

#include <vector>

struct MejorasPotenciaHonda {
    std::vector<int> preciosMejorasPotencia;
};
