/*
 * Replaces the ground of one level with that of another in a timed routine: the old shapes sink,
 * the slots are rebuilt while inactive, the slingshot travels, and the new shapes rise. A dissolve
 * value on a material runs to 0 at the start and to 1 at the end. The steps share the level number
 * in LevelManager, so the first must run before that number is raised and the later ones after it.
 */
#include "match/CanvasGameManager.h"

#include <algorithm>

#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteShape.h"
#include "engine/tween/TransformTweens.h"
#include "level/ObjectPool.h"
#include "menu/LevelManager.h"
#include "play/Honda.h"

namespace {

constexpr int kFormas = 5;
constexpr float kHundida = -25;

size_t Indice(int i) { return static_cast<size_t>(i); }

// Read afresh at every step: the next-level action raises the level number between steps.
const NivelesSo& Nivel(const ObjectPool& pool) {
    // Levels count from 1, so level 1 reads element 0. With nivel at 0, as Salir leaves it, the
    // index would wrap to a huge value: call this only with a level in play.
    return pool.niveles->niveles[Indice(LevelManager::nivel - 1)];
}

// The points list sets the count for both lists, so posicionesSpriteShapes needs at least as many
// entries.
int CantidadFormas(const ObjectPool& pool) {
    return static_cast<int>(Nivel(pool).posicionesSpriteShapePoints.size());
}

void Disolver(CanvasGameManager& gm, float valor) {
    eng::Material* material = gm.contenedorInfo->materialDissolve.material;
    const int id = gm.dissolve;
    gm.engine()
        .tweens
        .To([material, id] { return material->GetFloat(id); },
            [material, id](float v) { material->SetFloat(id, v); }, valor, 1.0f)
        .SetTarget(&gm.gameObject());
}

// Shapes already on their way down (or sunk) are left where they are.
void HundirFormas(CanvasGameManager& gm, int x) {
    for (int i = 0; i < x; ++i) {
        eng::Transform& t = gm.spriteShape[Indice(i)]->transform();
        // A raised shape rests at exactly 0, so the test must include it; one caught at -10 gets
        // no second tween.
        if (t.position().y >= 0) eng::MoveY(gm.engine().tweens, t, kHundida, 0.7f);
    }
}

// Clearing first lets each insertion at k append. Tangents follow the insertion because they
// address an existing point, and the mode and tangent lists must be as long as posiciones.
void Reconstruir(CanvasGameManager& gm, int i, const PosicionesSpriteShapePoint& p,
                 const PosicionesSpriteShape& s) {
    eng::SpriteShape& forma = *gm.spriteShape[Indice(i)];
    forma.Clear();
    forma.SetProfile(s.spriteShapeRender.profile);
    for (size_t k = 0; k < p.posiciones.size(); ++k) {
        const int ki = static_cast<int>(k);
        forma.InsertPointAt(ki, p.posiciones[k]);
        forma.SetTangentMode(ki, p.shapeTangentMode[k]);
        // Every point gets both tangents, whatever its mode.
        forma.SetLeftTangent(ki, p.leftTangent[k]);
        forma.SetRightTangent(ki, p.rightTangent[k]);
    }
    eng::EdgeCollider2D& borde = *gm.spriteShapeEdgesColliders[Indice(i)];
    // An edge needs two points; with fewer, the previous level's outline must not stay solid.
    if (s.colliderEdges.size() >= 2) {
        borde.SetEnabled(true);
        borde.SetPoints(s.colliderEdges);
    } else {
        borde.SetEnabled(false);
        borde.Reset();
    }
}

// The anchor is recorded only once the frame stands at its new place.
void MoverHonda(CanvasGameManager& gm, eng::Vec3 destino) {
    eng::Move(gm.engine().tweens, gm.honda->transform(), destino, 1.5f).OnComplete([] {
        Honda::honda->ActualizarPosicionAnchor();
    });
}

void SubirFormas(CanvasGameManager& gm, int x) {
    const NivelesSo& nivel = Nivel(*gm.objectPooling);
    for (int i = 0; i < x; ++i) {
        eng::SpriteShape& forma = *gm.spriteShape[Indice(i)];
        forma.sortingOrder = nivel.posicionesSpriteShapes[Indice(i)].sortingOrder;
        forma.gameObject().SetActive(true);
        eng::MoveY(gm.engine().tweens, forma.transform(), 0, 0.7f);
    }
}

}  // namespace

eng::Routine CanvasGameManager::CorutinaSpriteShape() {
    // Step 0: the shapes of the level being left sink out of view.
    Disolver(*this, 0);
    int x = CantidadFormas(*objectPooling);
    HundirFormas(*this, x);
    co_await eng::WaitSeconds{1.0f};

    // Step 1: rebuilt from the new level while hidden; the slingshot travels to its place.
    Tutoriales();
    // Hides every slot, not just x: going from four shapes to two, slots 2 and 3 must stay hidden.
    for (int i = 0; i < kFormas; ++i) spriteShape[Indice(i)]->gameObject().SetActive(false);
    x = CantidadFormas(*objectPooling);
    const NivelesSo& nivel = Nivel(*objectPooling);
    for (int i = 0; i < x; ++i)
        Reconstruir(*this, i, nivel.posicionesSpriteShapePoints[Indice(i)],
                    nivel.posicionesSpriteShapes[Indice(i)]);
    // This 1.5 s move outlasts the remaining waits (0.7 + 0.75 = 1.45 s), so the routine can end
    // just before the anchor is recorded.
    MoverHonda(*this, nivel.posicionHonda);
    co_await eng::WaitSeconds{0.7f};

    // Step 2: the new shapes rise into view.
    SubirFormas(*this, x);
    co_await eng::WaitSeconds{0.75f};

    // Step 3.
    Disolver(*this, 1);
}

// Each slot takes its own maximum: levels with 10, 30 and 20 points in slot 0 reserve 30.
void CanvasGameManager::ReservarFormas() {
    for (size_t i = 0; i < spriteShape.size(); ++i) {
        size_t puntos = 0, bordes = 0;
        for (const NivelesSo& n : contenedorInfo->niveles) {
            if (i < n.posicionesSpriteShapePoints.size())
                puntos = std::max(puntos, n.posicionesSpriteShapePoints[i].posiciones.size());
            if (i < n.posicionesSpriteShapes.size())
                bordes = std::max(bordes, n.posicionesSpriteShapes[i].colliderEdges.size());
        }
        spriteShape[i]->ReservePoints(puntos);
        spriteShapeEdgesColliders[i]->Reserve(bordes);
    }
}

void CanvasGameManager::AnimacionesSpriteShapeArriba() { IniciarTerreno(); }

// Reiniciar and SiguienteNivel stop all routines first, so two sequences never work on the same
// shapes.
void CanvasGameManager::IniciarTerreno() { m_terreno = StartRoutine(CorutinaSpriteShape()); }
