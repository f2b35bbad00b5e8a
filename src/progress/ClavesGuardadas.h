#pragma once
// The keys of the settings store and the stars that a best score is worth.

#include <string>

struct ContenedorDatos;

inline constexpr const char* kClaveMusica = "Musica";
inline constexpr const char* kClaveSonidos = "Sonidos";

// nivelString + n ("Niveles5"): 1 when level n is open.
std::string ClaveNivelDesbloqueado(const ContenedorDatos& c, int nivel);
// nivelString + n + scoreString ("Niveles5scorestart"): the best score of level n.
std::string ClaveMejorPuntuacion(const ContenedorDatos& c, int nivel);
// 3 above 49999, 2 above 39999, 1 above 0, else 0.
int EstrellasDePuntuacion(int puntuacion);
