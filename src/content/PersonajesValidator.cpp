/*
 * Checks the character types and upgrade tables of the catalogue before the game indexes them by
 * type and level. ValidatePersonajes first settles that there are exactly five types, then uses
 * each position as the type number that tells Ability which arrays to check. The small helpers
 * test length or values, and the length test goes first because a value loop finds nothing wrong
 * in an empty list.
 */
#include "content/PersonajesValidator.h"

#include "content/ContentFault.h"

namespace {
template <class T>
void Levels(const std::vector<T>& v, const std::string& path) {
    if (v.size() != 3)
        Fault(path, "needs one entry per character level (3), has " + std::to_string(v.size()));
}

// Two entries are the minimum, for going from level 1 to 2 and from 2 to 3. Longer lists are
// accepted, as with the default of three zeros, but every entry present must be 0 or more.
void Prices(const std::vector<int>& v, const std::string& path) {
    if (v.size() < 2)
        Fault(path, "needs the prices of upgrading from levels 1 and 2, has " +
                        std::to_string(v.size()) + " entries");
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] < 0) Fault(ElementPath(path, i), "a price must not be negative");
    }
}

void Positive(const std::vector<float>& v, const std::string& path) {
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] <= 0) Fault(ElementPath(path, i), "must be above 0");
    }
}

void Bananas(const Personajes& p, const std::string& path) {
    Levels(p.habilidad3Bananas, path + ".habilidad3Bananas");
    for (size_t i = 0; i < p.habilidad3Bananas.size(); ++i) {
        const HabilidadMono3& h = p.habilidad3Bananas[i];
        const std::string at = ElementPath(path + ".habilidad3Bananas", i);
        // Must precede the cast below: a count of -1 would become a huge size_t and be reported as
        // missing offsets.
        if (h.cantidadBananas < 1) Fault(at + ".cantidadBananas", "must be at least 1");
        // Extra offsets are accepted: three bananas need at least three entries in direccionY, and
        // four pass as well.
        if (h.direccionY.size() < static_cast<size_t>(h.cantidadBananas))
            Fault(at + ".direccionY", "needs an offset for each of the " +
                                          std::to_string(h.cantidadBananas) + " bananas, has " +
                                          std::to_string(h.direccionY.size()));
    }
}

// `type` is the index in `personajes`, which equals the PersonajeEnum value. Only the arrays of
// that type's ability are checked, so the others may stay empty.
void Ability(const Personajes& p, size_t type, const std::string& path) {
    switch (type) {
        case 0: Levels(p.velocidadMaxima, path + ".velocidadMaxima");
                Positive(p.velocidadMaxima, path + ".velocidadMaxima"); break;
        case 1: Levels(p.sizeExplosion, path + ".sizeExplosion");
                Positive(p.sizeExplosion, path + ".sizeExplosion"); break;
        case 2: Bananas(p, path); break;
        case 3:
            Levels(p.cantidadVueltas, path + ".cantidadVueltas");
            // The sizes are checked for their number alone; the turns also get a lower bound,
            // below.
            Levels(p.sizePersonaje, path + ".sizePersonaje");
            for (size_t i = 0; i < p.cantidadVueltas.size(); ++i) {
                if (p.cantidadVueltas[i] < 1)
                    Fault(ElementPath(path + ".cantidadVueltas", i), "must be at least 1");
            }
            break;
        // Stands for type 4 alone, because the caller has already required exactly five types; a
        // sixth type would need its own case.
        default: Levels(p.sizeExplosionHabilidad5, path + ".sizeExplosionHabilidad5");
                 Positive(p.sizeExplosionHabilidad5, path + ".sizeExplosionHabilidad5"); break;
    }
}
}  // namespace

void ValidatePersonajes(const ContenedorDatos& c) {
    if (c.personajes.size() != 5)
        Fault("personajes", "needs five character types (Aveja, PajaroAzul, Mono, Erizo, Cerdo), has " +
                                std::to_string(c.personajes.size()));
    for (size_t t = 0; t < c.personajes.size(); ++t) {
        const Personajes& p = c.personajes[t];
        const std::string path = ElementPath("personajes", t);
        // A minimum, unlike the exact count of types above: pictures 0 to 4 must exist, and
        // further ones are allowed.
        if (p.sprites.size() < 5)
            Fault(path + ".sprites", "needs the five character pictures 0 to 4, has " +
                                         std::to_string(p.sprites.size()));
        Prices(p.preciosMejoras, path + ".preciosMejoras");
        Ability(p, t, path);
    }
    Prices(c.mejorasPotenciaHonda.preciosMejorasPotencia, "mejorasPotenciaHonda.preciosMejorasPotencia");
    Prices(c.mejorasLaser.preciosMejorasLaser, "mejorasLaser.preciosMejorasLaser");
    const auto& dots = c.mejorasLaser.cantidadDots;
    // Dot counts belong to the levels themselves, so three are needed, whereas prices belong to
    // the steps between levels and two are enough.
    if (dots.size() != 3)
        Fault("mejorasLaser.cantidadDots", "needs the dot count of aiming levels 1 to 3, has " +
                                               std::to_string(dots.size()));
    for (size_t i = 0; i < dots.size(); ++i) {
        if (dots[i] < 2) Fault(ElementPath("mejorasLaser.cantidadDots", i), "must be at least 2");
    }
}
