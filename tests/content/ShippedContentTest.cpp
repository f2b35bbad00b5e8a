// The content the game ships with loads clean and holds what the game's rules need.

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Reglas.h"
#include "content/CatalogueValidator.h"
#include "content/ContentFixture.h"
#include "engine/core/Files.h"
#include "engine/render/Sprite.h"

namespace {
TEST(ShippedContent, LoadsCleanAndHoldsEveryLevel) {
    const CatalogueLoad load = LoadCatalogue(ShippedAssets(), LoadOptions{false});
    ASSERT_TRUE(load.ok()) << load.error;
    const ContenedorDatos& c = *load.catalogue;
    ASSERT_EQ(c.botones.size(), 2u);
    EXPECT_EQ(c.botones[1].requisitoStarts, 60);
    ASSERT_EQ(c.niveles.size(), 84u);
    EXPECT_TRUE(c.niveles.back().ultimoNivel);
    EXPECT_EQ(c.niveles[0].spriteTutorial.name, "ui/tutorial_inicio");
    EXPECT_EQ(c.niveles[42].nivelMapa, "Mapa 2 - Nivel 1");
    EXPECT_EQ(c.nivelString, "Niveles");
    EXPECT_EQ(c.scoreString, "scorestart");
    EXPECT_EQ(c.mejorasLaser.cantidadDots, (std::vector<int>{10, 15, 20}));
    EXPECT_EQ(c.personajes[0].velocidadMaxima, (std::vector<float>{1.6f, 1.9f, 2.2f}));
    // Every name reference is linked to its description.
    EXPECT_EQ(c.prefapsObjectos[0].desc->name, "bloque");
    EXPECT_EQ(c.ObjectDictonary[3].prefap.desc->name, "efecto_escombros");
    EXPECT_EQ(c.materialDissolve.desc->floats.at("_Dissolve"), 0.0f);
    EXPECT_EQ(DebrisPictureCount(c), 4u);
}

// With the pictures and sounds in place, every name the content gives is a file that exists.
TEST(ShippedContent, EveryNamedFileExists) {
    if (!eng::FileExists(ShippedAssets() + "/sprites/ui/tutorial_aim.png"))
        GTEST_SKIP() << "the pictures are not in this checkout";
    const CatalogueLoad load = LoadCatalogue(ShippedAssets());
    EXPECT_TRUE(load.ok()) << load.error;
}

// The authored levels keep every free piece resting exactly on what holds it: for each pair of
// axis-aligned pieces (blocks, enemies as their bounding squares, tanks) the overlap is never
// positive, and each piece's bottom lies on the ground or on the top of another piece.
struct Box {
    float x0, x1, y0, y1;
    bool Overlaps(const Box& o) const {
        return std::min(x1, o.x1) - std::max(x0, o.x0) > 1e-4f &&
               std::min(y1, o.y1) - std::max(y0, o.y0) > 1e-4f;
    }
};

Box BlockBox(const ContenedorDatos& c, const PosicionesBloques& b) {
    const BloquesSo& t = c.contenedorTipoBloques[static_cast<size_t>(b.tipoDeBloque)];
    eng::Vec2 size = t.circleColider ? eng::Vec2{1, 1} : t.boxColiderSize;
    if (static_cast<int>(b.rotacionesObjectosZ) % 180 != 0) size = {size.y, size.x};
    const eng::Vec3 p = b.posicionesBloques;
    return {p.x - size.x / 2, p.x + size.x / 2, p.y - size.y / 2, p.y + size.y / 2};
}

std::vector<Box> PieceBoxes(const ContenedorDatos& c, const NivelesSo& lv) {
    std::vector<Box> boxes;
    for (const auto& b : lv.posicionesBloques) boxes.push_back(BlockBox(c, b));
    for (const auto& e : lv.posicionesEnemigos) {
        const float r = c.contenedorTipoEnemigos[static_cast<size_t>(e.tipoDeEnemigo)].sizeCollider;
        const eng::Vec3 p = e.posicionesEnemigos;
        boxes.push_back({p.x - r, p.x + r, p.y - r, p.y + r});
    }
    for (const auto& t : lv.posicionesTanques)
        boxes.push_back({t.posicionesTanques.x - 0.4f, t.posicionesTanques.x + 0.4f,
                         t.posicionesTanques.y - 0.5f, t.posicionesTanques.y + 0.5f});
    return boxes;
}

// True when a ground collider runs level at height y under the whole of [x0, x1].
bool OnFlatGround(const NivelesSo& lv, float x0, float x1, float y) {
    for (const auto& shape : lv.posicionesSpriteShapes) {
        const auto& e = shape.colliderEdges;
        for (size_t k = 0; k + 1 < e.size(); ++k) {
            if (e[k].x <= x0 + 1e-4f && x1 <= e[k + 1].x + 1e-4f && std::abs(e[k].y - y) < 1e-4f &&
                std::abs(e[k + 1].y - y) < 1e-4f)
                return true;
        }
    }
    return false;
}

TEST(ShippedContent, AuthoredPiecesRestWithoutGapOrOverlap) {
    const CatalogueLoad load = LoadCatalogue(ShippedAssets(), LoadOptions{false});
    ASSERT_TRUE(load.ok()) << load.error;
    const ContenedorDatos& c = *load.catalogue;
    for (size_t n = 0; n < c.niveles.size(); ++n) {
        const NivelesSo& lv = c.niveles[n];
        const std::vector<Box> boxes = PieceBoxes(c, lv);
        const size_t blocks = lv.posicionesBloques.size();
        for (size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            bool supported = (i < blocks && lv.posicionesBloques[i].isKinematic) ||
                             OnFlatGround(lv, a.x0, a.x1, a.y0);
            for (size_t j = 0; j < boxes.size(); ++j) {
                if (i == j) continue;
                const Box& b = boxes[j];
                EXPECT_FALSE(i < j && a.Overlaps(b)) << "level " << n + 1 << " pieces " << i << ", " << j;
                const float ox = std::min(a.x1, b.x1) - std::max(a.x0, b.x0);
                if (ox > 1e-4f && std::abs(a.y0 - b.y1) < 1e-4f) supported = true;
            }
            EXPECT_TRUE(supported) << "level " << n + 1 << " piece " << i << " does not rest on anything";
        }
    }
}

// The width and height of a PNG file, from its header.
eng::Vec2 PngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    auto be = [&](int at) { return static_cast<float>((h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]); };
    return {be(16), be(20)};
}

// A tutorial picture stands where the opening view shows it whole on a 16:9 screen, beside the
// slingshot and clear of it, of the ground and of every piece, so that it covers no play.
TEST(ShippedContent, TutorialPicturesStandBesideTheSlingshotClearOfPlay) {
    const CatalogueLoad load = LoadCatalogue(ShippedAssets(), LoadOptions{false});
    ASSERT_TRUE(load.ok()) << load.error;
    const ContenedorDatos& c = *load.catalogue;
    int shown = 0;
    for (size_t n = 0; n < c.niveles.size(); ++n) {
        const NivelesSo& lv = c.niveles[n];
        if (lv.spriteTutorial.empty()) continue;
        ++shown;
        const eng::Vec2 size = PngSize(ShippedAssets() + "/sprites/" + lv.spriteTutorial.name + ".png") / 100;
        ASSERT_GT(size.x, 0) << lv.spriteTutorial.name;
        const eng::Vec2 at = lv.posicionTutorial;
        const Box picture{at.x - size.x / 2, at.x + size.x / 2, at.y - size.y / 2, at.y + size.y / 2};
        const float centre = lv.posicionHonda.x + reglas::camara::kDesdeHonda;
        const float halfWidth = lv.sizeCamera * 16 / 9;
        EXPECT_GE(picture.x0, centre - halfWidth) << "level " << n + 1;
        const float top = 2 * lv.sizeCamera + reglas::camara::kBordeInferior;
        EXPECT_LE(picture.y1, top) << "level " << n + 1;
        // The slingshot's head reaches 1.07 above its frame and spans 0.8 to 2.4 right of it.
        EXPECT_LT(picture.x0, lv.posicionHonda.x + 2.4f) << "level " << n + 1 << ": beside the slingshot";
        EXPECT_GT(picture.y0, lv.posicionHonda.y + 1.07f) << "level " << n + 1 << ": above the slingshot";
        for (const auto& shape : lv.posicionesSpriteShapes) {
            for (const eng::Vec2& p : shape.colliderEdges) {
                if (p.x >= picture.x0 && p.x <= picture.x1)
                    EXPECT_GT(picture.y0, p.y) << "level " << n + 1 << ": the picture dips into the ground";
            }
        }
        for (const Box& b : PieceBoxes(c, lv)) EXPECT_FALSE(picture.Overlaps(b)) << "level " << n + 1;
    }
    EXPECT_EQ(shown, 6) << "the first level and the first level of each character";
}

TEST(ShippedContent, ResolveHooksReachEverySpriteAndSound) {
    CatalogueLoad load = LoadCatalogue(ShippedAssets(), LoadOptions{false});
    ASSERT_TRUE(load.ok()) << load.error;
    ContenedorDatos& c = *load.catalogue;
    std::set<std::string> asked;
    std::vector<std::unique_ptr<eng::Sprite>> made;
    c.ResolveSprites([&](const std::string& name) {
        asked.insert(name);
        made.push_back(std::make_unique<eng::Sprite>());
        made.back()->name = name;
        return made.back().get();
    });
    EXPECT_TRUE(asked.count("ui/level_locked"));
    EXPECT_TRUE(asked.count("fx/explosion_tank_5"));
    EXPECT_TRUE(asked.count("scenery/ground_edge_snow"));
    EXPECT_EQ(c.personajes[3].sprites[4].sprite->name, "characters/erizo_4");
    EXPECT_EQ(c.FindFondos("debris")->fondos[2].sprite->name, "blocks/debris_glass");
    EXPECT_EQ(c.niveles[4].spriteTutorial.sprite->name, "ui/tutorial_abeja");
    EXPECT_EQ(c.niveles[2].spriteTutorial.sprite, nullptr);   // no tutorial: stays empty
    EXPECT_FALSE(asked.count(""));

    int sounds = 0;
    c.ResolveSounds([&](const std::string&) {
        ++sounds;
        return nullptr;
    });
    EXPECT_EQ(sounds, 6 + 23 + 3 + 5);  // interface, effects, stings, the second map's stings; the music is loaded when played
}
}  // namespace

namespace {
TEST(ShippedContent, TemplatesCarryTheirTunableValues) {
    const CatalogueLoad load = LoadCatalogue(ShippedAssets(), LoadOptions{false});
    ASSERT_TRUE(load.ok()) << load.error;
    const TemplateDesc& block = *load.catalogue->prefapsObjectos[0].desc;
    const ComponentDesc* polygon = block.Find("PolygonCollider2D");
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(polygon->Points("points"),
              (std::vector<eng::Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}}));
    EXPECT_FALSE(polygon->Bool("enabled", true));
    EXPECT_EQ(block.Find("Bloques")->String("spritesDeParticulas"), "debris");

    const TemplateDesc& tank = *load.catalogue->prefapsObjectos[2].desc;
    EXPECT_EQ(tank.Find("BoxCollider2D")->Vec2("size", {}), (eng::Vec2{0.8f, 1.0f}));
    EXPECT_TRUE(tank.Find("CircleCollider2D")->Bool("usedByEffector", false));
    EXPECT_GT(tank.Find("PointEffector2D")->Number("forceMagnitude", 0), 0.0f);
    EXPECT_EQ(tank.Find("Rigidbody2D")->Number("linearDrag", 0.25f), 0.25f);   // left out

    const TemplateDesc& enemy = *load.catalogue->prefapsObjectos[1].desc;
    ASSERT_EQ(enemy.children.size(), 2u);  // the eyes, then the sparkles of its knock-out
    EXPECT_EQ(enemy.children[0].Find("SpriteRenderer")->String("sprite"), "enemies/enemy_small_eyes1");
    EXPECT_EQ(enemy.children[1].name, "Destellos");
    EXPECT_EQ(load.catalogue->prefaps[2].desc->tag, "Explosiones");
    EXPECT_EQ(load.catalogue->ObjectDictonary[0].prefap.desc->Find("ParticleSystem")->Strings("sprites"),
              (std::vector<std::string>{"fx/splash"}));
}
}  // namespace
