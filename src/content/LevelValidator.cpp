/*
 * Checks a parsed level and reports through Fault with the JSON path of the offending value.
 * ValidateNivelesSo starts with catalogue indexes and counts, goes on to the ground arrays, then
 * to positions and sizes against LevelLimits, and ends with the caption, the last-level flag and
 * the pictures. CheckGround leans on CheckShapes having run before it. The small helpers extend
 * the path as they descend, so a fault can name a single element or component.
 */
#include "content/LevelValidator.h"

#include <cmath>

#include "content/ContentFault.h"

namespace {
std::string N(size_t n) { return std::to_string(n); }

// Entries run from 0 to count - 1, so an empty list accepts no index; with three entries 2 passes
// and 3 faults.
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
        // Mode and tangents belong to the point at the same index, so a shape with three points
        // needs three entries in each of these arrays.
        if (p.shapeTangentMode.size() != count)
            Fault(at + ".shapeTangentMode", "needs one entry per point (" + N(count) + ")");
        if (p.leftTangent.size() != count)
            Fault(at + ".leftTangent", "needs one entry per point (" + N(count) + ")");
        if (p.rightTangent.size() != count)
            Fault(at + ".rightTangent", "needs one entry per point (" + N(count) + ")");
    }
}

using L = LevelLimits;

std::string Num(float v) {
    std::string text = std::to_string(v);
    // std::to_string writes six decimals, so 65 arrives as 65.000000 and is cut to "65." and then
    // to 65, while 0.5 ends as 0.5. The point stops the trimming, which keeps the zeros of 200.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

template <class T>
void AtMost(const std::vector<T>& v, size_t most, const std::string& path, const char* what) {
    if (v.size() > most) Fault(path, "at most " + N(most) + " " + what + ", has " + N(v.size()));
}

void InPlayArea(eng::Vec3 p, const std::string& path) {
    // The edges themselves are inside. Height is the one range not centred on zero: y = -25 passes
    // and y = -26 faults, whereas x and z are compared by magnitude.
    if (std::fabs(p.x) > L::kAreaX || p.y < L::kAreaAbajo || p.y > L::kAreaArriba ||
        std::fabs(p.z) > L::kProfundidad)
        Fault(path, "lies outside the play area (x from -" + Num(L::kAreaX) + " to " +
                        Num(L::kAreaX) + ", y from " + Num(L::kAreaAbajo) + " to " +
                        Num(L::kAreaArriba) + ", z from -" + Num(L::kProfundidad) + " to " +
                        Num(L::kProfundidad) + ")");
}

// Accepts -most to most, both included. `what` starts the message and has to end in a verb: "a
// rotation is" with 400 gives "a rotation is from -360 to 360, is 400".
void Within(float v, float most, const std::string& path, const char* what) {
    if (std::fabs(v) > most)
        Fault(path,
              std::string(what) + " from -" + Num(most) + " to " + Num(most) + ", is " + Num(v));
}

void Within(eng::Vec2 v, float most, const std::string& path, const char* what) {
    Within(v.x, most, ElementPath(path, 0), what);
    Within(v.y, most, ElementPath(path, 1), what);
}

void Within(eng::Vec3 v, float most, const std::string& path, const char* what) {
    Within(eng::Vec2{v.x, v.y}, most, path, what);
    Within(v.z, most, ElementPath(path, 2), what);
}

template <class T, class F>
void Each(const std::vector<T>& list, const std::string& path, F&& check) {
    for (size_t i = 0; i < list.size(); ++i) check(list[i], ElementPath(path, i));
}

void CheckPieces(const NivelesSo& n, const std::string& path) {
    AtMost(n.posicionesBloques, L::kBloques, path + ".posicionesBloques", "blocks");
    AtMost(n.posicionesEnemigos, L::kEnemigos, path + ".posicionesEnemigos", "enemies");
    AtMost(n.posicionesTanques, L::kTanques, path + ".posicionesTanques", "tanks");
    Each(n.posicionesBloques, path + ".posicionesBloques",
         [](const PosicionesBloques& b, const std::string& at) {
             InPlayArea(b.posicionesBloques, at + ".posicionesBloques");
             Within(b.rotacionesObjectosZ, L::kGiro, at + ".rotacionesObjectosZ", "a rotation is");
             if (b.colgado && !b.isKinematic)
                 Fault(at + ".colgado", "only a held block (isKinematic) can stand on pillars");
         });
    Each(n.posicionesEnemigos, path + ".posicionesEnemigos",
         [](const PosicionesEnemigos& e, const std::string& at) {
             InPlayArea(e.posicionesEnemigos, at + ".posicionesEnemigos");
         });
    Each(n.posicionesTanques, path + ".posicionesTanques",
         [](const PosicionesTanques& t, const std::string& at) {
             InPlayArea(t.posicionesTanques, at + ".posicionesTanques");
             Within(t.rotacionTanques, L::kGiro, at + ".rotacionTanques", "a rotation is");
         });
}

void CheckGround(const NivelesSo& n, const std::string& path) {
    // The auto parameter lets one lambda serve the Vec2 collider points and the Vec3 spline data;
    // the Within overload is picked by type, so z is bounded for the latter too.
    auto point = [](auto v, const std::string& at) {
        Within(v, L::kSuelo, at, "a ground point is");
    };
    Each(n.posicionesSpriteShapes, path + ".posicionesSpriteShapes",
         [&](const PosicionesSpriteShape& s, const std::string& at) {
             AtMost(s.colliderEdges, L::kBordesSuelo, at + ".colliderEdges", "collider points");
             Each(s.colliderEdges, at + ".colliderEdges", point);
         });
    Each(n.posicionesSpriteShapePoints, path + ".posicionesSpriteShapePoints",
         [&](const PosicionesSpriteShapePoint& p, const std::string& at) {
             // The tangent arrays need no limit of their own: CheckShapes has already made them as
             // long as `posiciones`, so 64 holds for them as well.
             AtMost(p.posiciones, L::kPuntosSuelo, at + ".posiciones", "spline points");
             Each(p.posiciones, at + ".posiciones", point);
             Each(p.leftTangent, at + ".leftTangent", point);
             Each(p.rightTangent, at + ".rightTangent", point);
         });
}

void CheckView(const NivelesSo& n, const std::string& path) {
    InPlayArea(n.posicionHonda, path + ".posicionHonda");
    if (n.sizeCamera < L::kCamaraMinima || n.sizeCamera > L::kCamaraMaxima)
        Fault(path + ".sizeCamera", "the camera size is from " + Num(L::kCamaraMinima) + " to " +
                                        Num(L::kCamaraMaxima) + ", is " + Num(n.sizeCamera));
    Within(n.posicionTutorial, L::kSuelo, path + ".posicionTutorial", "a tutorial position is");
}

void CheckPlacements(const NivelesSo& n, const std::string& path, const ContenedorDatos& c) {
    if (n.posicionesEnemigos.empty())
        Fault(path + ".posicionesEnemigos", "a level needs at least one enemy");
    // The types index the catalogue's lists, so a level is only valid together with the catalogue
    // it is checked against; shortening a list there can make a level fail here.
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

// `n` is not const because ForEachSprite hands out a mutable SpriteRef; the check itself only
// reads the name.
void ValidateNivelesSo(NivelesSo& n, const std::string& path, bool isLast,
                       const ContenedorDatos& c, const AssetFiles& files) {
    CheckPlacements(n, path, c);
    CheckShapes(n, path);
    CheckPieces(n, path);
    CheckGround(n, path);
    CheckView(n, path);
    CheckText(n.nivelMapa, path + ".nivelMapa");
    // Compared both ways, so a missing flag on the last level faults as well as a stray one
    // earlier: if niveles[9] is the last, it alone may and must set the flag.
    if (n.ultimoNivel != isLast)
        Fault(path + ".ultimoNivel", isLast ? "the last level must set ultimoNivel"
                                            : "only the last level may set ultimoNivel");
    ForEachSprite(n, path, [&](SpriteRef& s, const std::string& at) {
        // The path's ending singles out the optional tutorial picture, so this text must follow
        // the path ForEachSprite builds for that field.
        files.RequireSprite(s.name, at, at.ends_with(".spriteTutorial"));
    });
}
