// Every fault of content must stop loading with a message naming the file, the field's JSON path
// and what is wrong.

#include <gtest/gtest.h>

#include <functional>

#include "content/ContentFixture.h"

using nlohmann::json;

namespace {
// One way to break content: a change to the fixture's JSON and three pieces of the message it must
// bring. The test joins file and path into the exact start of the message and looks for the last
// piece inside it.
struct FaultCase {
    // Becomes the test's name once each character that is not a letter or digit is turned into an
    // underscore. Two rows must still differ after that, as googletest refuses duplicate names in
    // a suite.
    const char* name;
    // Should break one rule only: the message is checked from its first character, so a second
    // fault met earlier would be the one named and the row would fail.
    std::function<void(ContentFixture&)> change;
    // Level files count from 1 while niveles counts from 0, so a change to Level(f, 3) is expected
    // under levels/004.json with a path that starts with niveles[3].
    const char* file;   // below the assets folder
    // Must be the whole path, as the test puts a colon and a space on both sides of it. A template
    // that lacks a part can be reported at the field that refers to it: taking the polygon from
    // templates[4] is expected at prefapsObjectos[0].
    const char* path;
    // Looked for anywhere in the message, so it should be words that the path does not already
    // hold; otherwise the check adds nothing.
    const char* what;   // part of the explanation
};

// Gives the fixture's own JSON, not a copy, so edits last. On a non-const nlohmann json,
// operator[] with a key that is not there adds it as null. The misspelt-field rows rely on this,
// and a slip in the spelling of a key in another row adds a field too instead of failing on the
// spot.
json& Cat(ContentFixture& f) { return f.catalogue; }
// The index counts from 0, in step with the niveles paths in the messages. This is a level's
// content; the list of level file names is separate and stands in Cat(f)["niveles"].
json& Level(ContentFixture& f, size_t i) { return f.levels[i]; }
// Reaches only a template's own components; those of child objects are reached through Cat and the
// children lists. Both numbers are places in the fixture's catalogue, so moving a template or
// component there changes what the rows break.
json& Component(ContentFixture& f, size_t tmpl, size_t comp) {
    return f.catalogue["templates"][tmpl]["components"][comp];
}

// Positions and counts rest on the fixture's content: erasing entry 83 takes the last of 84 level
// files, and 83 is not 2 maps times 42. Several values stand one past a limit, such as colour 256
// against 255, 201 blocks against 200 and x 66 against 65. In nlohmann json a braced list becomes
// an object if each element is a pair that starts with a string, otherwise an array:
// {{"prioridad", 1}} is an object, {"Humo", "Confeti"} an array of two names.
const FaultCase kCases[] = {
    {"four characters", [](auto& f) { Cat(f)["personajes"].erase(4); },
     "catalogue.json", "personajes", "five character types"},
    {"bee with two speed factors", [](auto& f) { Cat(f)["personajes"][0]["velocidadMaxima"].erase(2); },
     "catalogue.json", "personajes[0].velocidadMaxima", "one entry per character level"},
    {"fewer banana offsets than bananas",
     [](auto& f) { Cat(f)["personajes"][2]["habilidad3Bananas"][1]["direccionY"] = {0, 1}; },
     "catalogue.json", "personajes[2].habilidad3Bananas[1].direccionY", "each of the 4 bananas"},
    {"effect kind twice", [](auto& f) { Cat(f)["ObjectDictonary"][4]["tag"] = 3; },
     "catalogue.json", "ObjectDictonary[4].tag", "second entry for effect kind 3"},
    {"banana entry out of place",
     [](auto& f) { std::swap(Cat(f)["ObjectDictonary"][1], Cat(f)["ObjectDictonary"][2]); },
     "catalogue.json", "ObjectDictonary[2].tag", "must stand at position 2"},
    {"effect kind 5", [](auto& f) { Cat(f)["ObjectDictonary"][0]["tag"] = 5; },
     "catalogue.json", "ObjectDictonary[0].tag", "0 to 4"},
    {"no character bursts", [](auto& f) { Cat(f)["ObjectDictonary"][4]["size"] = 0; },
     "catalogue.json", "ObjectDictonary[4].size", "effect kind 4 is shown in play and needs at least 1"},
    {"one map", [](auto& f) { Cat(f)["botones"].erase(1); },
     "catalogue.json", "botones", "at least 2 maps"},
    {"five level-button pictures", [](auto& f) { Cat(f)["spritesBotones"].erase(5); },
     "catalogue.json", "spritesBotones", "needs 6 entries"},
    {"five bar places", [](auto& f) { Cat(f)["botonesPersonajes"].erase(5); },
     "catalogue.json", "botonesPersonajes", "at least 6"},
    {"five coin places", [](auto& f) { Cat(f)["posicionesCoinsIniciales"].erase(0); },
     "catalogue.json", "posicionesCoinsIniciales", "at least 6"},
    {"83 levels for two maps", [](auto& f) { Cat(f)["niveles"].erase(83); },
     "catalogue.json", "niveles", "42 levels for each of the 2 maps"},
    {"two dot counts", [](auto& f) { Cat(f)["mejorasLaser"]["cantidadDots"].erase(2); },
     "catalogue.json", "mejorasLaser.cantidadDots", "aiming levels 1 to 3"},
    {"one power price", [](auto& f) { Cat(f)["mejorasPotenciaHonda"]["preciosMejorasPotencia"] = {30}; },
     "catalogue.json", "mejorasPotenciaHonda.preciosMejorasPotencia", "levels 1 and 2"},
    {"debris picture outside the frames", [](auto& f) { Cat(f)["contenedorTipoBloques"][0]["spriteParticula"] = 4; },
     "catalogue.json", "contenedorTipoBloques[0].spriteParticula", "hold 4 pictures"},
    {"weightless stone", [](auto& f) { Cat(f)["contenedorTipoBloques"][5]["densidad"] = 0; },
     "catalogue.json", "contenedorTipoBloques[5].densidad", "density must be above 0"},
    {"negative grip", [](auto& f) { Cat(f)["contenedorTipoBloques"][15]["friccion"] = -0.1; },
     "catalogue.json", "contenedorTipoBloques[15].friccion", "must not be negative"},
    {"impact sound outside the list", [](auto& f) { Cat(f)["contenedorTipoBloques"][3]["audioImpacto"] = 23; },
     "catalogue.json", "contenedorTipoBloques[3].audioImpacto", "no sound effect 23"},
    {"enemy with two pictures", [](auto& f) { Cat(f)["contenedorTipoEnemigos"][1]["spriteEnemigos"].erase(2); },
     "catalogue.json", "contenedorTipoEnemigos[1].spriteEnemigos", "at least 3"},
    {"colour channel 256", [](auto& f) { Cat(f)["contenedorTipoEnemigos"][0]["colorExplosion"][1] = 256; },
     "catalogue.json", "contenedorTipoEnemigos[0].colorExplosion[1]", "0 to 255"},
    {"empty key string", [](auto& f) { Cat(f)["nivelString"] = ""; },
     "catalogue.json", "nivelString", "must not be empty"},
    {"control character in a key string", [](auto& f) { Cat(f)["scoreString"] = "score\nstart"; },
     "catalogue.json", "scoreString", "control characters"},
    {"missing field", [](auto& f) { Cat(f).erase("rewardID"); },
     "catalogue.json", "rewardID", "missing"},
    {"misspelt field", [](auto& f) { Cat(f)["audiosEfecto"] = json::array(); },
     "catalogue.json", "audiosEfecto", "unknown field"},
    {"unknown material", [](auto& f) { Cat(f)["materialAgua"] = "mar"; },
     "catalogue.json", "materialAgua", "no material \"mar\""},
    {"unknown template", [](auto& f) { Cat(f)["prefaps"][2] = "nadie"; },
     "catalogue.json", "prefaps[2]", "no template \"nadie\""},
    {"unknown component type", [](auto& f) { Component(f, 4, 0)["type"] = "SpriteRender"; },
     "catalogue.json", "templates[4].components[0].type", "unknown component type \"SpriteRender\""},
    {"unknown component parameter", [](auto& f) { Component(f, 4, 1)["params"]["masa"] = 1; },
     "catalogue.json", "templates[4].components[1].params.masa", "unknown parameter of Rigidbody2D"},
    {"parameter of the wrong kind", [](auto& f) { Component(f, 4, 1)["params"]["mass"] = "heavy"; },
     "catalogue.json", "templates[4].components[1].params.mass", "expected a number"},
    {"missing required parameter", [](auto& f) { Component(f, 4, 3)["params"].erase("radius"); },
     "catalogue.json", "templates[4].components[3].params.radius", "CircleCollider2D needs"},
    {"unknown frame set", [](auto& f) { Component(f, 4, 5)["params"]["spritesDeParticulas"] = "polvo"; },
     "catalogue.json", "templates[4].components[5].params.spritesDeParticulas", "no frame set \"polvo\""},
    {"choice outside its list", [](auto& f) { Component(f, 4, 1)["params"]["bodyType"] = "floaty"; },
     "catalogue.json", "templates[4].components[1].params.bodyType", "not one of dynamic"},
    {"block template without its polygon",
     [](auto& f) { Cat(f)["templates"][4]["components"].erase(2); },
     "catalogue.json", "prefapsObjectos[0]", "needs a PolygonCollider2D"},
    {"enemy template without eyes",
     [](auto& f) { Cat(f)["templates"][5].erase("children"); },
     "catalogue.json", "prefapsObjectos[1]", "SpriteRenderer on a child object"},
    {"level file leaving the folder", [](auto& f) { Cat(f)["niveles"][0] = "../001.json"; },
     "catalogue.json", "niveles[0]", "leaves the assets folder"},
    {"absolute level file", [](auto& f) { Cat(f)["niveles"][0] = "/etc/001.json"; },
     "catalogue.json", "niveles[0]", "absolute path"},
    {"backslash in a level file", [](auto& f) { Cat(f)["niveles"][0] = "sub\\001.json"; },
     "catalogue.json", "niveles[0]", "backslash"},
    {"missing level file", [](auto& f) { Cat(f)["niveles"][5] = "999.json"; },
     "catalogue.json", "niveles[5]", "no level file levels/999.json"},
    {"picture leaving the folder", [](auto& f) { Cat(f)["spritesBotones"][0] = "ui/../../x"; },
     "catalogue.json", "spritesBotones[0]", "leaves the assets folder"},
    {"empty picture", [](auto& f) { Cat(f)["botones"][1]["spriteBoton"] = ""; },
     "catalogue.json", "botones[1].spriteBoton", "a picture is required"},
    {"empty sound", [](auto& f) { Cat(f)["audios"][0] = ""; },
     "catalogue.json", "audios[0]", "the name is empty"},
    {"seven characters", [](auto& f) { Level(f, 3)["tipoDePersonajes"] = json::parse(R"([
        {"tipoDePersonaje":0},{"tipoDePersonaje":0},{"tipoDePersonaje":0},{"tipoDePersonaje":0},
        {"tipoDePersonaje":0},{"tipoDePersonaje":0},{"tipoDePersonaje":0}])"); },
     "levels/004.json", "niveles[3].tipoDePersonajes", "one to six characters, has 7"},
    {"no characters", [](auto& f) { Level(f, 3)["tipoDePersonajes"] = json::array(); },
     "levels/004.json", "niveles[3].tipoDePersonajes", "has 0"},
    {"character type 5", [](auto& f) { Level(f, 0)["tipoDePersonajes"][1]["tipoDePersonaje"] = 5; },
     "levels/001.json", "niveles[0].tipoDePersonajes[1].tipoDePersonaje", "0 to 4"},
    {"no enemy", [](auto& f) { Level(f, 0)["posicionesEnemigos"] = json::array(); },
     "levels/001.json", "niveles[0].posicionesEnemigos", "at least one enemy"},
    {"six ground shapes", [](auto& f) {
         // A reference, so that the pushes below change the fixture's level and not a copy of it.
         auto& l = Level(f, 1);
         // Entry 0 is there to be copied, so the level has at least one shape, and five more make
         // at least six against the limit of five.
         for (int i = 0; i < 5; ++i) {
             // Both lists grow together. Each shape needs a look, and too few looks have a message
             // of their own, which could come up in place of the limit.
             l["posicionesSpriteShapes"].push_back(l["posicionesSpriteShapes"][0]);
             l["posicionesSpriteShapePoints"].push_back(l["posicionesSpriteShapePoints"][0]);
         } },
     "levels/002.json", "niveles[1].posicionesSpriteShapePoints", "at most five"},
    {"ground shape without a look", [](auto& f) { Level(f, 0)["posicionesSpriteShapes"] = json::array(); },
     "levels/001.json", "niveles[0].posicionesSpriteShapes", "look for each of the 1"},
    {"tangent array shorter", [](auto& f) { Level(f, 0)["posicionesSpriteShapePoints"][0]["leftTangent"].erase(0); },
     "levels/001.json", "niveles[0].posicionesSpriteShapePoints[0].leftTangent", "one entry per point (4)"},
    {"tangent mode 3", [](auto& f) { Level(f, 0)["posicionesSpriteShapePoints"][0]["shapeTangentMode"][1] = 3; },
     "levels/001.json", "niveles[0].posicionesSpriteShapePoints[0].shapeTangentMode[1]", "0, 1 or 2"},
    {"block type outside the list", [](auto& f) { Level(f, 3)["posicionesBloques"][2]["tipoDeBloque"] = 20; },
     "levels/004.json", "niveles[3].posicionesBloques[2].tipoDeBloque", "20 is not an entry of contenedorTipoBloques"},
    {"block type not whole", [](auto& f) { Level(f, 3)["posicionesBloques"][2]["tipoDeBloque"] = 1.5; },
     "levels/004.json", "niveles[3].posicionesBloques[2].tipoDeBloque", "whole number"},
    {"enemy type -1", [](auto& f) { Level(f, 2)["posicionesEnemigos"][1]["tipoDeEnemigo"] = -1; },
     "levels/003.json", "niveles[2].posicionesEnemigos[1].tipoDeEnemigo", "contenedorTipoEnemigos"},
    {"last-level flag too early", [](auto& f) { Level(f, 9)["ultimoNivel"] = true; },
     "levels/010.json", "niveles[9].ultimoNivel", "only the last level"},
    {"last level without its flag", [](auto& f) { Level(f, 83)["ultimoNivel"] = false; },
     "levels/084.json", "niveles[83].ultimoNivel", "must set ultimoNivel"},
    {"number too large for a float", [](auto& f) { Level(f, 0)["sizeCamera"] = 1e39; },
     "levels/001.json", "niveles[0].sizeCamera", "not finite"},
    {"empty caption", [](auto& f) { Level(f, 4)["nivelMapa"] = ""; },
     "levels/005.json", "niveles[4].nivelMapa", "must not be empty"},
    {"tutorial picture with a backslash", [](auto& f) { Level(f, 0)["spriteTutorial"] = "ui\\tutorial_aim"; },
     "levels/001.json", "niveles[0].spriteTutorial", "backslash"},
    {"record that is not an object", [](auto& f) { Cat(f)["personajes"][1] = 1; },
     "catalogue.json", "personajes[1]", "expected an object, found number"},
    {"list that is not an array", [](auto& f) { Cat(f)["templates"] = json::object(); },
     "catalogue.json", "templates", "expected an array, found object"},
    {"frame sets as a list", [](auto& f) { Cat(f)["framesets"] = json::array(); },
     "catalogue.json", "framesets", "expected an object of named frame sets"},
    {"no effect entries", [](auto& f) { Cat(f)["ObjectDictonary"] = json::array(); },
     "catalogue.json", "ObjectDictonary", "no entry for effect kind 0"},
    {"template name with a backslash", [](auto& f) { Cat(f)["templates"][7]["name"] = "efecto\\x"; },
     "catalogue.json", "templates[7].name", "backslash"},
    {"negative frame time", [](auto& f) { Cat(f)["framesets"]["explosion_tank"]["velociadExplosion"] = -0.1; },
     "catalogue.json", "framesets.explosion_tank.velociadExplosion", "must not be negative"},
    {"a shake past the screen", [](auto& f) { Cat(f)["framesets"]["explosion_tank"]["sacudida"] = {0.5, 0.4}; },
     "catalogue.json", "framesets.explosion_tank.sacudida", "strength 0 to 0.1"},
    {"a burst of an effect the tank lacks",
     [](auto& f) { Cat(f)["framesets"]["explosion_tank"]["efectos"] = {"Humo", "Confeti"}; },
     "catalogue.json", "templates[6].components[5].params.spritesAnim", "\"Confeti\", which template \"tanque\""},
    // What the game looks up by name: a frame set it plays, the effects those frame sets burst on
    // the objects they play on, a template's children.
    {"no burst of a knocked-out enemy", [](auto& f) { Cat(f)["framesets"].erase("explosion_character"); },
     "catalogue.json", "framesets", "needs the frame set \"explosion_character\""},
    {"no pig's blast", [](auto& f) { Cat(f)["framesets"].erase("explosion_pig"); },
     "catalogue.json", "framesets", "needs the frame set \"explosion_pig\""},
    {"a burst the enemy lacks",
     [](auto& f) { Cat(f)["framesets"]["explosion_character"]["efectos"] = {"Destellos", "Humo"}; },
     "catalogue.json", "prefaps[2]", "\"Humo\", which template \"personaje\" lacks"},
    {"a burst the pig lacks",
     [](auto& f) { Cat(f)["framesets"]["explosion_pig"]["efectos"] = {"HumoCerdo", "Destellos2"}; },
     "catalogue.json", "prefaps[2]", "\"Destellos2\", which template \"personaje\" lacks"},
    {"enemy without the knocked-out burst",
     [](auto& f) { Cat(f)["templates"][5]["children"].erase(1); },
     "catalogue.json", "prefapsObjectos[1]", "\"Destellos\", which template \"enemigo\" lacks"},
    {"block template without pillars", [](auto& f) { Cat(f)["templates"][4].erase("children"); },
     "catalogue.json", "prefapsObjectos[0]", "needs a child \"Pilares\""},
    {"block template with one pillar",
     [](auto& f) { Cat(f)["templates"][4]["children"][0]["children"].erase(1); },
     "catalogue.json", "prefapsObjectos[0]", "two children with a SpriteRenderer (the pillars)"},
    {"map button without its locked count",
     [](auto& f) { Cat(f)["templates"][0]["children"][2].erase("children"); },
     "catalogue.json", "prefaps[0]", "needs a child \"estrellasBloqueo\" with a Text"},
    {"level button number as a picture",
     [](auto& f) { Cat(f)["templates"][1]["children"][0]["components"][0] = {{"type", "Image"}}; },
     "catalogue.json", "prefaps[1]", "needs a child \"numero\" with a Text"},
    // And what the code takes by type: each would crash in play.
    {"character without its tap area",
     [](auto& f) { Cat(f)["templates"][2]["components"].erase(3); },
     "catalogue.json", "prefaps[2]", "needs a trigger CircleCollider2D"},
    {"pig without its push", [](auto& f) { Cat(f)["templates"][2]["components"].erase(4); },
     "catalogue.json", "prefaps[2]", "needs a PointEffector2D"},
    {"bomb without a body", [](auto& f) { Cat(f)["templates"][8]["components"].erase(1); },
     "catalogue.json", "ObjectDictonary[1].prefap", "needs a Rigidbody2D"},
    {"banana without a trail", [](auto& f) { Cat(f)["templates"][9]["components"].erase(3); },
     "catalogue.json", "ObjectDictonary[2].prefap", "needs a TrailRenderer"},
    {"map button that cannot be pressed", [](auto& f) { Cat(f)["templates"][0]["components"].erase(1); },
     "catalogue.json", "prefaps[0]", "needs a Button"},
    {"vector with two numbers", [](auto& f) { Level(f, 0)["posicionHonda"] = {-25, -6}; },
     "levels/001.json", "niveles[0].posicionHonda", "3D vector"},
    {"music for one map of two", [](auto& f) { Cat(f)["musicaMapas"].erase(1); },
     "catalogue.json", "musicaMapas", "one music for each of the 2 maps in botones, lists 1"},
    {"two win stings", [](auto& f) { Cat(f)["audiosVictoria"].erase(2); },
     "catalogue.json", "audiosVictoria", "needs 3 entries (one, two and three stars)"},
    {"own sounds for one map of two", [](auto& f) { Cat(f)["audiosMapas"].erase(1); },
     "catalogue.json", "audiosMapas", "one entry for each of the 2 maps in botones, lists 1"},
    {"a map's own recording of a sound no list plays", [](auto& f) { Cat(f)["audiosMapas"][1]["win_4"] = "win_3_winter"; },
     "catalogue.json", "audiosMapas[1].win_4", "no sound list plays a sound named \"win_4\""},
    {"a map's own sounds as a list", [](auto& f) { Cat(f)["audiosMapas"][0] = json::array(); },
     "catalogue.json", "audiosMapas[0]", "expected an object of sound names"},
    {"mix entry for a sound no list plays", [](auto& f) { Cat(f)["sonidos"]["bum"] = {{"prioridad", 1}}; },
     "catalogue.json", "sonidos.bum", "no sound list plays a sound named \"bum\""},
    {"priority 4", [](auto& f) { Cat(f)["sonidos"]["explosion"]["prioridad"] = 4; },
     "catalogue.json", "sonidos.explosion.prioridad", "0 (gives way first) to 3"},
    {"misspelt mix field", [](auto& f) { Cat(f)["sonidos"]["explosion"]["variante"] = json::array(); },
     "catalogue.json", "sonidos.explosion.variante", "unknown field"},
    {"a sound as its own recording", [](auto& f) { Cat(f)["sonidos"]["wood_impact"]["variantes"][0] = "wood_impact"; },
     "catalogue.json", "sonidos.wood_impact.variantes[0]", "not a further recording of itself"},
    // What a level may hold and where: pieces beyond the play area leave play or never can.
    {"201 blocks", [](auto& f) { Level(f, 3)["posicionesBloques"] = json(std::vector<json>(201, Level(f, 3)["posicionesBloques"][0])); },
     "levels/004.json", "niveles[3].posicionesBloques", "at most 200 blocks, has 201"},
    {"51 enemies", [](auto& f) { Level(f, 3)["posicionesEnemigos"] = json(std::vector<json>(51, Level(f, 3)["posicionesEnemigos"][0])); },
     "levels/004.json", "niveles[3].posicionesEnemigos", "at most 50 enemies, has 51"},
    {"enemy far below the sea", [](auto& f) { Level(f, 0)["posicionesEnemigos"][0]["posicionesEnemigos"][1] = -1e9; },
     "levels/001.json", "niveles[0].posicionesEnemigos[0].posicionesEnemigos", "outside the play area (x from -65 to 65, y from -25 to 55"},
    {"block beyond the right edge", [](auto& f) { Level(f, 3)["posicionesBloques"][1]["posicionesBloques"][0] = 66; },
     "levels/004.json", "niveles[3].posicionesBloques[1].posicionesBloques", "outside the play area"},
    {"tank turned 1e30 degrees", [](auto& f) { Level(f, 11)["posicionesTanques"][0]["rotacionTanques"] = 1e30; },
     "levels/012.json", "niveles[11].posicionesTanques[0].rotacionTanques", "a rotation is from -360 to 360"},
    {"free block on pillars", [](auto& f) { Level(f, 0)["posicionesBloques"][0]["colgado"] = true; },
     "levels/001.json", "niveles[0].posicionesBloques[0].colgado", "only a held block (isKinematic) can stand on pillars"},
    {"slingshot outside the play area", [](auto& f) { Level(f, 0)["posicionHonda"][0] = -100; },
     "levels/001.json", "niveles[0].posicionHonda", "outside the play area"},
    {"camera size 1e30", [](auto& f) { Level(f, 0)["sizeCamera"] = 1e30; },
     "levels/001.json", "niveles[0].sizeCamera", "the camera size is from 5 to 30"},
    {"ground point 1e20 high", [](auto& f) { Level(f, 0)["posicionesSpriteShapePoints"][0]["posiciones"][1][1] = 1e20; },
     "levels/001.json", "niveles[0].posicionesSpriteShapePoints[0].posiciones[1][1]", "a ground point is from -200 to 200"},
    {"65 spline points", [](auto& f) {
         // The four arrays of one shape run side by side, with one entry in each for every spline
         // point.
         json& p = Level(f, 0)["posicionesSpriteShapePoints"][0];
         // Each array becomes 65 copies of its own first entry, one past the limit of 64; the
         // copies are made before the old array is replaced. Lengthening posiciones alone would
         // also break the rule of one entry per point, which is the fault of the row with the
         // shorter tangent array.
         for (const char* field : {"shapeTangentMode", "posiciones", "leftTangent", "rightTangent"})
             p[field] = json(std::vector<json>(65, p[field][0]));
     },
     "levels/001.json", "niveles[0].posicionesSpriteShapePoints[0].posiciones", "at most 64 spline points"},
};

// googletest finds this function by argument-dependent lookup, so it must stay in the namespace of
// FaultCase. Without it a row would be printed as the raw bytes of the struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

// Holds no state. Each row builds its own ContentFixture in the test body, so a change made for
// one row does not reach the next.
class CatalogueFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(CatalogueFaults, StopsLoadingAndNamesFileFieldAndFault) {
    ContentFixture f;
    // Has to come before Load, so that the folder is read with the fault in it.
    GetParam().change(f);
    const CatalogueLoad load = f.Load();
    // Ends the row here if the content loaded after all, since there is then no message for the
    // checks below to compare.
    ASSERT_FALSE(load.ok());
    // A refused load hands out no catalogue at all, so a caller cannot go on with a partly filled
    // one.
    EXPECT_EQ(load.catalogue, nullptr);
    // For the row with seven characters this is the folder followed by "/levels/004.json:
    // niveles[3].tipoDePersonajes: ". The closing colon matters: without it, a fault reported
    // deeper, at niveles[3].tipoDePersonajes[1], would match as well.
    const std::string prefix = f.dir.str() + "/" + GetParam().file + ": " + GetParam().path + ": ";
    // With position 0, rfind can match only at the very start, so a result of 0 means that the
    // message begins with the prefix; a prefix standing further in gives npos.
    EXPECT_EQ(load.error.rfind(prefix, 0), 0u) << load.error;
    EXPECT_NE(load.error.find(GetParam().what), std::string::npos) << load.error;
}

// ValuesIn makes one test of each row, so a new row in the table needs no other code. The lambda
// names the test after the row, where googletest would otherwise give it a running number.
INSTANTIATE_TEST_SUITE_P(Table, CatalogueFaults, ::testing::ValuesIn(kCases),
                         [](const auto& p) {
                             // A copy, because the loop below rewrites characters and the row's
                             // own name is a string literal, which must not be changed.
                             std::string n = p.param.name;
                             // googletest takes only letters, digits and underscores here. "enemy
                             // type -1" becomes enemy_type__1, one underscore for the space and
                             // one for the minus. The cast is needed because isalnum is undefined
                             // for a negative char.
                             for (char& ch : n) if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// Broken syntax and repeated fields cannot be held in the fixture's JSON values, so this test
// writes raw text over the files and loads the folder itself. What one step writes stays there for
// the next, so the order of the steps counts.
TEST(CatalogueFiles, BrokenOrMissingFilesAreReportedNotThrown) {
    ContentFixture f;
    // Puts a full set of content files in place first; written later, it would cover the broken
    // ones.
    f.Write();
    // The array and the object are left open, so the parser runs into the end of the text. The
    // catalogue is still good, which is why loading gets as far as this level file.
    WriteText(f.dir / "levels/002.json", "{ \"posicionesBloques\": [ ");
    // The false turns off the check that named pictures and sounds exist, so the outcome depends
    // on the JSON files alone.
    CatalogueLoad load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    ASSERT_FALSE(load.ok());
    // Only the start is compared; how the explanation goes on after "not valid JSON" is left open.
    EXPECT_EQ(load.error.rfind(f.dir.str() + "/levels/002.json: not valid JSON", 0), 0u) << load.error;

    // A field given twice keeps only one value in JSON: always a mistake in content.
    WriteText(f.dir / "levels/002.json",
              R"({"a": [1, "x", {"b": 1, "c": [{"d": 1}, [], {"e": 2, "d": 2, "d": 3}]}], "f": 0})");
    // Here a[2] is the object with b and c, and c[2] is the one that holds d twice. The d in c[0]
    // belongs to another object and is no repeat. The text also lacks what a level needs, such as
    // its enemies, yet the repeat is what gets reported, so repeats are looked for before the
    // fields are checked.
    load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    EXPECT_EQ(load.error, f.dir.str() + "/levels/002.json: a[2].c[2].d: the field is given twice");

    // The level file still has its repeated field from the step above. The catalogue's fault is
    // the one reported, as the names of the level files come from the catalogue.
    WriteText(f.dir / "catalogue.json", "[1, 2");
    load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    EXPECT_EQ(load.error.rfind(f.dir.str() + "/catalogue.json: not valid JSON", 0), 0u) << load.error;

    // A folder that does not exist fails at its catalogue.json, and this too comes back as an
    // error text and not as an exception.
    load = LoadCatalogue(f.dir.str() + "/nowhere", LoadOptions{false});
    EXPECT_EQ(load.error, f.dir.str() + "/nowhere/catalogue.json: cannot read the file");

    // Too deep to copy safely, or too long to be content: refused before parsing.
    WriteText(f.dir / "catalogue.json", std::string(100000, '[') + std::string(100000, ']'));
    // The nesting is 100000 deep against a limit of 64. All the brackets match, so it is the depth
    // that is reported and not the syntax.
    load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: nested more than 64 deep");
    // 5u << 20 is 5242880 letters; two quotes and two brackets bring the file to 5242884 bytes.
    // The limit of 4194304 is 4 << 20. The text is valid JSON and one level deep, so neither
    // syntax nor depth can be what is refused.
    WriteText(f.dir / "catalogue.json", "[\"" + std::string(5u << 20, 'x') + "\"]");
    load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: 5242884 bytes long, more than 4194304 "
                                        "(no content file is that long)");

    // A duplicate found deep in a wide file still has its whole path.
    std::string wide = "{\"a\": " + std::string(60, '[') + "{";
    // The keys k0 to k19999 all differ. An entry takes at most 13 bytes, so the text stays at
    // about 260000 bytes, far below the length limit. The outer object, 60 arrays and the inner
    // object nest 62 deep, within the 64 allowed. Going over either limit would bring that message
    // instead of the repeat.
    for (int k = 0; k < 20000; ++k) wide += "\"k" + std::to_string(k) + "\": 0, ";
    // The loop's last entry ends with a comma, so this second k7 completes the object as valid
    // JSON. Between it and the first k7 stand 19992 other keys, so comparing neighbours would not
    // find the repeat.
    wide += "\"k7\": 1}" + std::string(60, ']') + "}";
    WriteText(f.dir / "catalogue.json", wide);
    load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    std::string path = "a";
    // Each of the 60 arrays holds a single element, so each adds one [0] to the path between a and
    // k7.
    for (int k = 0; k < 60; ++k) path += "[0]";
    // The whole message is compared, so a path cut short or missing a level would fail.
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: " + path + ".k7: the field is given twice");

    // Valid JSON of the wrong kind. The fault lies in the document itself and not in a field, so
    // (top) stands where the path would be.
    WriteText(f.dir / "catalogue.json", "[]");
    load = LoadCatalogue(f.dir.str(), LoadOptions{false});
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: (top): expected an object, found array");
}
}  // namespace
