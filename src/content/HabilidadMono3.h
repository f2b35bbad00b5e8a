#pragma once
// One banana set of the monkey's ability: how many bananas and the height offset of each.

#include <vector>

struct HabilidadMono3 {
    int cantidadBananas = 0;
    std::vector<float> direccionY;
};
