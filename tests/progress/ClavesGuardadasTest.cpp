// Keys of the settings store formed from the catalogue's strings, and stars from a score.

#include <gtest/gtest.h>

#include "content/ContenedorDatos.h"
#include "progress/ClavesGuardadas.h"

namespace {
TEST(ClavesGuardadas, FormKeysWithNoSeparators) {
    ContenedorDatos c;   // a new catalogue holds "Niveles" and "scorestart"
    EXPECT_EQ(ClaveNivelDesbloqueado(c, 5), "Niveles5");
    EXPECT_EQ(ClaveMejorPuntuacion(c, 5), "Niveles5scorestart");
    EXPECT_EQ(ClaveMejorPuntuacion(c, 84), "Niveles84scorestart");
    c.nivelString.assign("Level");
    c.scoreString.assign("best");
    EXPECT_EQ(ClaveMejorPuntuacion(c, 12), "Level12best");
    EXPECT_STREQ(kClaveMusica, "Musica");
    EXPECT_STREQ(kClaveSonidos, "Sonidos");
}

TEST(ClavesGuardadas, StarsFromAScore) {
    const std::pair<int, int> cases[] = {{0, 0}, {-5, 0}, {1, 1}, {39999, 1}, {40000, 2},
                                         {49999, 2}, {50000, 3}, {51699, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(EstrellasDePuntuacion(score), stars) << score;
}
}  // namespace
