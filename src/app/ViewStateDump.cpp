/*
 * Builds a JSON account of where things stand on screen from the live game objects, changing none
 * of them. ViewStateJson finds the camera and the match through their static pointers, makes one
 * CameraView and hands it to the helpers, so the world rectangles of a dump share the same view.
 * World things become screen points that Take gathers into a growing rectangle, while HUD
 * rectangles come straight from their RectTransform.
 */
#include "app/ViewStateDump.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/StateDump.h"
#include "camera/Camara.h"
#include "content/NivelesSo.h"
#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "level/ObjectPool.h"
#include "match/CanvasGameManager.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/TanqueExplosivo.h"

namespace app {

namespace {

using nlohmann::json;

// What lies over the level while it is played: the score panel, the pause button, the level's
// caption and the character bar's buttons.
constexpr const char* kHud[] = {"HudScore",        "BotonPausa",      "PlacaNivel",
                                "BotonPersonaje1", "BotonPersonaje2", "BotonPersonaje3",
                                "BotonPersonaje4", "BotonPersonaje5", "BotonPersonaje6"};

// Rounds to a tenth: 12.34 becomes 123.4, then 123, then 12.3. It works in double because a float
// 12.3 widened as it is would print stray digits.
json Pixels(double v) {
    return std::round(v * 10) / 10;
}
json Units(double v) {
    return std::round(v * 1000) / 1000;
}
// Written in the order x, y, width, height. The four are rounded apart, so x plus width can miss
// the true right edge by up to a tenth.
json RectJson(eng::Rect r) {
    return {Pixels(r.x), Pixels(r.y), Pixels(r.width), Pixels(r.height)};
}

// Extends `r` to take in `p`; an empty rectangle (width below 0) takes `p` alone.
void Take(eng::Rect& r, eng::Vec2 p) {
    if (r.width < 0) {
        r = {p.x, p.y, 0, 0};
        return;
    }
    // The far edges are taken before r.x and r.y move, since width and height count from the old
    // corner. With x 10 and width 5, a point at 8 gives a right edge of 15, then x 8 and width 7.
    const float x1 = std::max(r.x + r.width, p.x), y1 = std::max(r.y + r.height, p.y);
    r.x = std::min(r.x, p.x);
    r.y = std::min(r.y, p.y);
    r.width = x1 - r.x;
    r.height = y1 - r.y;
}

// The screen rectangle that holds the renderer's picture as it is drawn, turn included.
eng::Rect Drawn(const eng::SpriteRenderer& r, const eng::CameraView& view) {
    const eng::Vec2 size = r.WorldSize();
    const eng::Vec2 pivot = r.sprite() ? r.sprite()->pivot : eng::Vec2{0.5f, 0.5f};
    // The corners turn about the pivot, which sits at the object's position. For a 2 by 1 picture
    // with a centred pivot, the corner (-1, 0.5) turned by 90 degrees lands at (-0.5, -1).
    const float a = r.transform().rotation() * eng::kDegToRad, c = std::cos(a), s = std::sin(a);
    const eng::Vec2 at = r.transform().position().xy();
    eng::Rect out{0, 0, -1, -1};
    for (float u : {0.0f, 1.0f}) {
        for (float v : {0.0f, 1.0f}) {
            const eng::Vec2 local{(u - pivot.x) * size.x, (v - pivot.y) * size.y};
            Take(out, view.WorldToScreen(
                          at + eng::Vec2{local.x * c - local.y * s, local.x * s + local.y * c}));
        }
    }
    return out;
}

bool Shown(const eng::SpriteRenderer* r) {
    return r && r->isActiveAndEnabled() && r->alpha() > 0.002f;
}

// The frame, the head and the pouch as drawn, with the circle a finger grabs the pouch by.
eng::Rect Slingshot(const eng::GameObject& honda, const eng::CameraView& view) {
    eng::Rect out{0, 0, -1, -1};
    // A lambda cannot call itself by name, so walk receives itself as self. If nothing is found,
    // out keeps its width of -1.
    auto walk = [&](const auto& self, const eng::Transform& t) -> void {
        const eng::GameObject& o = t.gameObject();
        if (const auto* r = o.GetComponent<eng::SpriteRenderer>(); Shown(r)) {
            const eng::Rect d = Drawn(*r, view);
            Take(out, {d.x, d.y});
            Take(out, {d.x + d.width, d.y + d.height});
        }
        // The grab circle counts even where the renderer is not shown. Two opposite corners of the
        // square around it are enough for Take.
        if (const auto* grab = o.GetComponent<eng::CircleCollider2D>()) {
            const eng::Vec2 c = t.position().xy();
            const eng::Vec2 reach{grab->radius(), grab->radius()};
            Take(out, view.WorldToScreen(c - reach));
            Take(out, view.WorldToScreen(c + reach));
        }
        for (const eng::Transform* child : t.children()) self(self, *child);
    };
    walk(walk, honda.transform());
    return out;
}

json Piece(const char* kind, size_t index, const eng::SpriteRenderer& r,
           const eng::CameraView& view) {
    return {{"kind", kind}, {"index", index}, {"rect", RectJson(Drawn(r, view))}};
}

// The level's blocks, enemies and tanks still in play: a broken block stops being drawn, a
// knocked-out enemy leaves the enemies' container, a spent tank is switched off.
json Pieces(const CanvasGameManager& gm, const eng::CameraView& view) {
    json pieces = json::array();
    if (!gm.objectPooling) return pieces;
    const ObjectPool& pool = *gm.objectPooling;
    const NivelesSo& nivel = gm.NivelActual();
    // The smaller count keeps i valid in both lists: 30 pooled blocks and 12 positions visit 0 to
    // 11. A piece's index is its place in the list, so it does not shift when others drop out.
    for (size_t i = 0; i < std::min(pool.listBloques.size(), nivel.posicionesBloques.size()); ++i) {
        const Bloques* b = pool.listBloques[i];
        if (b->gameObject().activeInHierarchy() && b->spriteRenderer &&
            b->spriteRenderer->enabled())
            pieces.push_back(Piece("block", i, *b->spriteRenderer, view));
    }
    for (size_t i = 0; i < std::min(pool.listEnemigos.size(), nivel.posicionesEnemigos.size());
         ++i) {
        const Enemy* e = pool.listEnemigos[i];
        // Without the null test, an enemy with no parent would match a missing container and be
        // reported.
        if (gm.enemigos && e->transform().parent() == gm.enemigos && e->spriteRenderer)
            pieces.push_back(Piece("enemy", i, *e->spriteRenderer, view));
    }
    for (size_t i = 0; i < std::min(pool.listaTanques.size(), nivel.posicionesTanques.size());
         ++i) {
        const TanqueExplosivo* t = pool.listaTanques[i];
        if (t->gameObject().activeInHierarchy() && t->spriteRenderer)
            pieces.push_back(Piece("tank", i, *t->spriteRenderer, view));
    }
    return pieces;
}

}  // namespace

json ViewStateJson(const eng::Engine& engine) {
    const eng::Vec2 screen = engine.renderer->screenSize();
    json out = {{"screen", {screen.x, screen.y}}};
    const CanvasGameManager* gm = CanvasGameManager::gm;
    // Without a camera or a match, the result holds the screen size alone.
    if (!Camara::camara || !Camara::camara->mainCamera || !gm) return out;
    const eng::CameraView view = Camara::camara->mainCamera->View();
    out["camera"] = {{"position", {Units(view.position.x), Units(view.position.y)}},
                     {"orthographicSize", Units(view.orthographicSize)},
                     {"rect", RectJson(view.PixelRect())}};
    // Made an object at once, so that finding no element gives an empty object and not null.
    json hud = json::object();
    for (const char* name : kHud) {
        const eng::GameObject* o = engine.world.Find(name);
        const auto* rect = o ? o->GetComponent<eng::RectTransform>() : nullptr;
        if (rect && o->activeInHierarchy()) hud[name] = RectJson(rect->ScreenRect());
    }
    out["hud"] = hud;
    if (gm->honda) out["slingshot"] = RectJson(Slingshot(*gm->honda, view));
    out["pieces"] = Pieces(*gm, view);
    return out;
}

// The lambda keeps a pointer to the engine, so the engine must outlive the dumps that run it.
void AddViewStateDumpSection(const eng::Engine& engine) {
    AddStateDumpSection("view", [e = &engine] { return ViewStateJson(*e); });
}

}  // namespace app
