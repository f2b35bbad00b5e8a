/*
 * Builds settings keys by joining the catalogue's text and the level number, and grades scores
 * from the highest threshold down: 40000 earns two stars.
 */
#include "progress/ClavesGuardadas.h"

#include "content/ContenedorDatos.h"

std::string ClaveNivelDesbloqueado(const ContenedorDatos& c, int nivel) {
    return c.nivelString + std::to_string(nivel);
}

std::string ClaveMejorPuntuacion(const ContenedorDatos& c, int nivel) {
    return c.nivelString + std::to_string(nivel) + c.scoreString;
}

int EstrellasDePuntuacion(int puntuacion) {
    if (puntuacion > 49999) return 3;
    if (puntuacion > 39999) return 2;
    if (puntuacion > 0) return 1;
    return 0;
}
