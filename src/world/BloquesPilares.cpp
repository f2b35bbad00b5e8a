// The pillars of a held block that rests on nothing: two columns of ice frozen up from what lies
// beneath it (the sea, the ground, or a block at rest), each where no other piece is in the way,
// so that the player sees what holds the block and nothing is crossed. As the level comes down
// around it they look again at what they stand on.

#include <algorithm>
#include <vector>

#include "content/BloquesSo.h"
#include "content/ContenedorDatos.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "world/Bloques.h"

namespace {

constexpr float kAnchoPilar = 0.28f;
// Where along the block's width a pillar may stand, from its end inward, tried in turn.
constexpr float kSitios[] = {0.07f, 0.12f, 0.17f, 0.22f, 0.27f, 0.32f, 0.37f, 0.42f, 0.47f};
// Far enough to meet the sea from the highest block.
constexpr float kHondo = 60;
// A pillar that stands in the sea goes on under its surface, so its foot is hidden.
constexpr float kBajoElAgua = 0.5f;
// How often the pillars look again at what they stand on and what comes in their way.
constexpr float kRevision = 0.25f;
// A block moving faster than this (squared) is no footing: it is falling, or knocked away.
constexpr float kQuieto = 0.25f;

// The box that holds the block's shapes, in the world's axes.
void Contorno(const Bloques& b, const BloquesSo& tipo, eng::Vec2& bajo, eng::Vec2& alto) {
    std::vector<eng::Vec2> esquinas;
    if (tipo.boxColider) {
        const eng::Vec2 m = tipo.boxColiderSize * 0.5f;
        esquinas.insert(esquinas.end(), {-m, m, {-m.x, m.y}, {m.x, -m.y}});
    }
    if (tipo.circleColider) {
        const float r = tipo.circleColiderSize;
        esquinas.insert(esquinas.end(), {{-r, -r}, {r, r}, {-r, r}, {r, -r}});
    }
    if (tipo.polyColider) {
        const auto& p = b.polygonCollider->points();
        esquinas.insert(esquinas.end(), p.begin(), p.end());
    }
    bajo = {1e9f, 1e9f};
    alto = {-1e9f, -1e9f};
    const eng::Transform& t = b.transform();
    for (eng::Vec2 e : esquinas) {
        const eng::Vec2 p = t.TransformPoint(e);
        bajo = {std::min(bajo.x, p.x), std::min(bajo.y, p.y)};
        alto = {std::max(alto.x, p.x), std::max(alto.y, p.y)};
    }
}

const Bloques* BloqueDe(const eng::Collider2D& c) {
    return c.gameObject().GetComponent<Bloques>();
}

}  // namespace

// Whoever stood on this block's hold looks for another footing: the block has been freed or
// has left, and is no support any more.
void Bloques::SoltarSosten() {
    for (eng::SpriteRenderer* p : pilar)
        if (p) p->SetEnabled(false);
    m_apoyos[0] = m_apoyos[1] = nullptr;
    m_pilaresPuestos = false;
    if (!m_sostenido) return;
    m_sostenido = false;
    const CanvasGameManager* gm = CanvasGameManager::gm;
    if (!gm || !gm->objectPooling) return;
    for (Bloques* b : gm->objectPooling->listBloques) {
        if (b == this || !b->m_sostenido) continue;
        if (b->m_apoyos[0] == this || b->m_apoyos[1] == this) b->ColocarPilares(this);
    }
}

void Bloques::OnUpdate() {
    if (!m_pilaresPuestos || engine().time.time < m_revision) return;
    ColocarPilares(nullptr);
}

// `caido` is a block that has just stopped holding: it is looked through.
void Bloques::ColocarPilares(const Bloques* caido) {
    if (!pilar[0] || !pilar[1]) return;
    m_revision = engine().time.time + kRevision;
    for (int lado = 0; lado < 2; ++lado) pilar[lado]->SetEnabled(ColocarPilar(lado, caido));
}

// The first place from the block's end inward where a pillar finds a footing.
bool Bloques::ColocarPilar(int lado, const Bloques* caido) {
    eng::Vec2 bajo, alto;
    Contorno(*this, tipo(), bajo, alto);
    m_apoyos[lado] = nullptr;
    for (float sitio : kSitios) {
        const float f = lado == 0 ? sitio : 1 - sitio;
        const eng::Vec2 pie{bajo.x + (alto.x - bajo.x) * f, bajo.y};
        float y = 0;
        const Bloques* sobre = nullptr;
        if (!BuscarApoyo(pie, caido, y, sobre)) continue;
        m_apoyos[lado] = sobre;
        eng::SpriteRenderer& p = *pilar[lado];
        p.transform().SetPosition({pie.x, (pie.y + y) / 2, 0});
        p.transform().SetRotation(0);
        p.drawSize = {kAnchoPilar, pie.y - y};
        return true;
    }
    return false;
}

// Straight down from `desde`, over the pillar's whole width: the first thing met must be the
// sea, a ground line or a block at rest, never an enemy, a tank or a character. `y` is where the
// pillar's foot goes, `sobre` the block it stands on (or null).
bool Bloques::BuscarApoyo(eng::Vec2 desde, const Bloques* caido, float& y, const Bloques*& sobre) {
    static std::vector<eng::RaycastHit> hits;
    eng::PhysicsWorld& fisica = *engine().physics;
    for (float dx : {0.0f, -kAnchoPilar / 2, kAnchoPilar / 2}) {
        const eng::Vec2 a{desde.x + dx, desde.y - 0.01f};
        hits.clear();
        fisica.Raycast(a, {a.x, a.y - kHondo}, hits);
        const eng::RaycastHit* primero = nullptr;
        for (const eng::RaycastHit& h : hits) {
            const Bloques* b = BloqueDe(*h.collider);
            if (b == this || (b && b == caido)) continue;
            if (h.collider->isTrigger() && h.collider->gameObject().tag != "Water") continue;
            primero = &h;
            break;
        }
        if (!primero) return false;
        const Bloques* b = BloqueDe(*primero->collider);
        const bool agua = primero->collider->isTrigger();
        const bool suelo = !b && !primero->collider->attachedRigidbody();
        const bool quieto = b && (b->m_sostenido || b->rb->velocity().SqrMagnitude() < kQuieto);
        if (!agua && !suelo && !quieto) return false;
        if (dx == 0) {
            y = agua ? primero->point.y - kBajoElAgua : primero->point.y;
            sobre = b;
        }
    }
    return true;
}
