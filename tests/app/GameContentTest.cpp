// Pictures and sounds that content names but that cannot be loaded: each broken file is said
// once, with why and the content fields that name it; the game goes on with a stand-in picture
// or silence.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/GameContent.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

TEST(GameContent, BrokenPicturesAndSoundsAreReportedWithTheFieldsThatNameThem) {
    testing_support::TempFolder t;
    const std::string assets = t.File("assets");
    fs::copy(std::string(TIRACHINAS_SOURCE_DIR) + "/assets", assets, fs::copy_options::recursive);
    std::ofstream(assets + "/sounds/wood_break.wav", std::ios::trunc) << "not a sound";
    std::ofstream(assets + "/sprites/blocks/debris_glass.png", std::ios::trunc) << "not a picture";
    std::ofstream(assets + "/music/menu.ogg", std::ios::trunc) << "not music";
    eng::EngineOptions o;
    o.headless = true;
    o.assetFolder = assets;
    eng::Engine engine(o);

    testing::internal::CaptureStderr();
    const ContenedorDatos& c = GameContent::Load(engine);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("sound file " + assets +
                       "/sounds/wood_break.wav: not a WAV or Ogg Vorbis "
                       "file (named by catalogue.json: audiosEfectos["),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("cannot read the picture " + assets + "/sprites/blocks/debris_glass.png"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("(named by catalogue.json: framesets.debris.fondos[2])"), std::string::npos)
        << err;
    // One line per broken file.
    EXPECT_EQ(err.find("wood_break"), err.rfind("wood_break")) << err;
    EXPECT_EQ(c.framesets.at("debris").fondos[2].sprite, engine.renderer->assets.fallback());

    testing::internal::CaptureStderr();
    EXPECT_EQ(GameContent::Music(engine, "menu"), nullptr);
    EXPECT_EQ(GameContent::Music(engine, "menu"), nullptr);
    const std::string music = testing::internal::GetCapturedStderr();
    EXPECT_EQ(music, "tirachinas: sound file " + assets +
                         "/music/menu.ogg: not a WAV or Ogg Vorbis file\n");
}

}  // namespace
