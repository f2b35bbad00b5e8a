// Names in content stay inside the assets folder, and with the file check on they must name
// files that exist.

#include <gtest/gtest.h>

#include "content/AssetFiles.h"
#include "content/ContentFixture.h"

namespace {
// Checks the rule for content names on its own, then the loader's search for the files behind
// those names. The validator returns an empty string for a good name and an explanation otherwise.
// The second test builds a folder of empty files from the shipped catalogue's own names, so it is
// their presence and not their content that counts. It then removes or moves one file at a time,
// compares the error, and puts the file back before the next step.
TEST(ContentNames, OnlyRelativeNamesInsideTheFolderPass) {
    // Each pair holds a name and a part of the expected explanation; an empty second string means
    // the name must pass.
    const std::pair<const char*, const char*> cases[] = {
        {"blocks/wood_square", ""},
        {"ui/stars_0", ""},
        {"", "empty"},
        {"/etc/passwd", "absolute"},
        {"..", "leaves the assets folder"},
        {"ui/../../secret", "leaves the assets folder"},
        {"ui\\button", "backslash"},
        {"ui//button", "empty path part"},
        {"ui/", "empty path part"},
        {"./ui/button", "\".\" path part"},
        {"C:/x", "':'"},
        {"ui/bu\ttton", "control character"},
    };
    for (const auto& [name, problem] : cases) {
        const std::string got = ContentNameProblem(name);
        // A good name needs its own branch: searching for an empty string succeeds in every text,
        // so find would accept a wrong refusal.
        if (*problem == '\0') {
            EXPECT_EQ(got, "") << name;
        } else {
            EXPECT_NE(got.find(problem), std::string::npos) << name << " -> " << got;
        }
    }
}

// A small assets tree holding exactly the files the shipped content names: it loads with the
// check on; take one picture or sound away and the fault names the field that needs it.
TEST(AssetFileCheck, EveryNamedPictureAndSoundMustExist) {
    CatalogueLoad names = LoadCatalogue(ShippedAssets(), LoadOptions{false});
    ASSERT_TRUE(names.ok()) << names.error;
    ContentFixture f;
    f.Write();
    names.catalogue->ForEachSprite([&](SpriteRef& s, const std::string&) {
        if (!s.empty()) WriteText(f.dir / ("sprites/" + s.name + ".png"), "");
    });
    // Template parameters name pictures too.
    for (const char* extra : {"fx/smoke", "fx/splash", "fx/spark", "fx/bomb", "fx/banana", "fx/trail",
                              "ui/map_1", "ui/lock", "ui/level_open", "ui/stars_0",
                              "characters/aveja_0", "scenery/ground_fill", "scenery/ground_edge_grass",
                              "blocks/debris_wood", "blocks/ice_pillar", "enemies/enemy_small_body",
                              "enemies/enemy_small_eyes1", "tank/tank"})
        WriteText(f.dir / ("sprites/" + std::string(extra) + ".png"), "");
    names.catalogue->ForEachSound([&](SoundRef& s, const std::string&) {
        WriteText(f.dir / ("sounds/" + s.name + ".wav"), "");
    });
    names.catalogue->ForEachMusic([&](const std::string& name, const std::string&) {
        WriteText(f.dir / ("music/" + name + ".ogg"), "");
    });
    for (const auto& [name, mezcla] : names.catalogue->sonidos)
        for (const std::string& v : mezcla.variantes) WriteText(f.dir / ("sounds/" + v + ".wav"), "");
    CatalogueLoad load = LoadCatalogue(f.dir.str());
    ASSERT_TRUE(load.ok()) << load.error;

    // A map's music must be music, and a further recording of a sound must be there.
    std::filesystem::rename(f.dir / "music/winter.ogg", f.dir / "sounds/winter.wav");
    load = LoadCatalogue(f.dir.str());
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: musicaMapas[1]: no music music/winter.ogg in the assets folder");
    std::filesystem::rename(f.dir / "sounds/winter.wav", f.dir / "music/winter.ogg");
    std::filesystem::remove(f.dir / "sounds/ice_break_3.wav");
    load = LoadCatalogue(f.dir.str());
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: sonidos.ice_break.variantes[1]: no sound "
                                        "sounds/ice_break_3.wav or music/ice_break_3.ogg in the assets folder");
    WriteText(f.dir / "sounds/ice_break_3.wav", "");

    std::filesystem::remove(f.dir / "sprites/ui/tutorial_inicio.png");
    load = LoadCatalogue(f.dir.str());
    EXPECT_EQ(load.error, f.dir.str() + "/levels/001.json: niveles[0].spriteTutorial: no picture "
                                        "sprites/ui/tutorial_inicio.png in the assets folder");
    EXPECT_TRUE(LoadCatalogue(f.dir.str(), LoadOptions{false}).ok());
    WriteText(f.dir / "sprites/ui/tutorial_inicio.png", "");

    std::filesystem::remove(f.dir / "sprites/fx/smoke.png");
    load = LoadCatalogue(f.dir.str());
    EXPECT_EQ(load.error.rfind(f.dir.str() + "/catalogue.json: templates[2].children[0].components[0].params.sprites[0]: no picture", 0), 0u)
        << load.error;
    WriteText(f.dir / "sprites/fx/smoke.png", "");

    // A sound may also be a music file.
    std::filesystem::remove(f.dir / "sounds/ui_lost.wav");
    load = LoadCatalogue(f.dir.str());
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: audios[4]: no sound sounds/ui_lost.wav or "
                                        "music/ui_lost.ogg in the assets folder");
    WriteText(f.dir / "music/ui_lost.ogg", "");
    EXPECT_TRUE(LoadCatalogue(f.dir.str()).ok());

    // A map's own recording of a sound is a file like any other.
    std::filesystem::remove(f.dir / "sounds/win_2_winter.wav");
    load = LoadCatalogue(f.dir.str());
    EXPECT_EQ(load.error, f.dir.str() + "/catalogue.json: audiosMapas[1].win_2: no sound sounds/win_2_winter.wav or "
                                        "music/win_2_winter.ogg in the assets folder");
}
}  // namespace
