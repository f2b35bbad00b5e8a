#include "content/LevelValidator.h"

#include "content/ContentFault.h"

namespace {
std::string N(size_t n) { return std::to_string(n); }

void CheckIndex(int index, size_t count, const std::string& path, const char* list) {
    if (index < 0 || static_cast<size_t>(index) >= count)
        Fault(path, std::to_string(index) + " is not an entry of " + list + " (it has " + N(count) +
                        ")");
}

void CheckShapes(const NivelesSo& n, const std::string& path) {
    const size_t shapes = n.posicionesSpriteShapePoints.size();
    if (shapes > 5)
        Fault(path + ".posicionesSpriteShapePoints",
              "at most five ground shapes, has " + N(shapes));
    if (n.posicionesSpriteShapes.size() < shapes)
        Fault(path + ".posicionesSpriteShapes",
              "needs a look for each of the " + N(shapes) + " ground shapes, has " +
                  N(n.posicionesSpriteShapes.size()));
    for (size_t i = 0; i < shapes; ++i) {
        const auto& p = n.posicionesSpriteShapePoints[i];
        const std::string at = ElementPath(path + ".posicionesSpriteShapePoints", i);
        const size_t count = p.posiciones.size();
        if (count < 2) Fault(at + ".posiciones", "a ground shape needs at least two points");
        if (p.shapeTangentMode.size() != count)
            Fault(at + ".shapeTangentMode", "needs one entry per point (" + N(count) + ")");
        if (p.leftTangent.size() != count)
            Fault(at + ".leftTangent", "needs one entry per point (" + N(count) + ")");
        if (p.rightTangent.size() != count)
            Fault(at + ".rightTangent", "needs one entry per point (" + N(count) + ")");
    }
}

void CheckPlacements(const NivelesSo& n, const std::string& path, const ContenedorDatos& c) {
    if (n.posicionesEnemigos.empty())
        Fault(path + ".posicionesEnemigos", "a level needs at least one enemy");
    for (size_t i = 0; i < n.posicionesBloques.size(); ++i)
        CheckIndex(n.posicionesBloques[i].tipoDeBloque, c.contenedorTipoBloques.size(),
                   ElementPath(path + ".posicionesBloques", i) + ".tipoDeBloque",
                   "contenedorTipoBloques");
    for (size_t i = 0; i < n.posicionesEnemigos.size(); ++i)
        CheckIndex(n.posicionesEnemigos[i].tipoDeEnemigo, c.contenedorTipoEnemigos.size(),
                   ElementPath(path + ".posicionesEnemigos", i) + ".tipoDeEnemigo",
                   "contenedorTipoEnemigos");
    const size_t queue = n.tipoDePersonajes.size();
    if (queue < 1 || queue > 6)
        Fault(path + ".tipoDePersonajes", "the queue holds one to six characters, has " + N(queue));
}
}  // namespace

void ValidateNivelesSo(NivelesSo& n, const std::string& path, bool isLast,
                       const ContenedorDatos& c, const AssetFiles& files) {
    CheckPlacements(n, path, c);
    CheckShapes(n, path);
    if (n.sizeCamera <= 0) Fault(path + ".sizeCamera", "the camera size must be above 0");
    CheckText(n.nivelMapa, path + ".nivelMapa");
    if (n.ultimoNivel != isLast)
        Fault(path + ".ultimoNivel", isLast ? "the last level must set ultimoNivel"
                                            : "only the last level may set ultimoNivel");
    ForEachSprite(n, path, [&](SpriteRef& s, const std::string& at) {
        files.RequireSprite(s.name, at, at.ends_with(".spriteTutorial"));
    });
}
