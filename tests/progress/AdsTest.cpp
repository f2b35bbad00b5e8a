// The progress store: first-run values, the save file written and read back, damaged files
// kept aside, and the duplicate brought by a later scene.

#include <gtest/gtest.h>

#include <memory>

#include "content/TempFolder.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"
#include "progress/SaveFileFormat.h"

namespace {
struct AdsFixture : ::testing::Test {
    TempFolder data;
    std::unique_ptr<eng::Engine> engine;

    void SetUp() override { LevelManager::coins = 0; }
    void TearDown() override {
        engine.reset();
        EXPECT_EQ(Ads::instance, nullptr);
    }

    // A program start: a new engine whose first scene holds the progress object.
    Ads& Start() {
        engine.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineOptions{true, data.str(), 1});
        engine->world.RegisterScene("Menu", [](eng::World& w) {
            w.CreateObject("Ads").AddComponent<Ads>();
        });
        engine->world.RegisterScene("Juego", [](eng::World& w) {
            w.CreateObject("Ads").AddComponent<Ads>();
        });
        engine->world.LoadSceneNow(0);
        return *Ads::instance;
    }
    std::string SavePath() const { return data.str() + "/12122222.yin"; }

    void ExpectCreationSettings() const {
        EXPECT_FALSE(engine->time.vSync);
        EXPECT_EQ(engine->time.targetFrameRate, 999);
        EXPECT_EQ(engine->physics->simulationMode(), eng::SimulationMode::Script);
    }
};

TEST_F(AdsFixture, FirstRunHasTheInitialValuesAndNoSaveFile) {
    Ads& ads = Start();
    EXPECT_EQ(LevelManager::nivel, 1);
    EXPECT_EQ(LevelManager::coins, 0);
    EXPECT_EQ(ads.potenciaHondaMaxima, 22.0f);
    EXPECT_EQ(ads.potenciaMassPersonaje, 1.3f);
    EXPECT_EQ(ads.nivelMejoraPotencia, 1);
    EXPECT_EQ(ads.nivelMejoraLaser, 1);
    EXPECT_EQ(ads.nivelPersonaje, (std::array<int, 5>{1, 1, 1, 1, 1}));
    EXPECT_TRUE(ads.gameObject().keepOnSceneLoad);
    ExpectCreationSettings();
    EXPECT_FALSE(eng::FileExists(SavePath()));
    EXPECT_TRUE(Ads::Guardar());
    EXPECT_EQ(eng::ReadFile(SavePath())->size(), 341u);
    EXPECT_FALSE(eng::FileExists(SavePath() + ".tmp"));
}

TEST_F(AdsFixture, ProgressComesBackAtTheNextStartMassIncluded) {
    Ads& ads = Start();
    LevelManager::coins = 120;
    ads.nivelMejoraPotencia = 2;
    ads.potenciaHondaMaxima = 24;
    ads.potenciaMassPersonaje = 1.5f;
    ads.nivelMejoraLaser = 3;
    ads.nivelPersonaje = {1, 2, 1, 3, 1};
    ASSERT_TRUE(Ads::Guardar());
    const std::string bytes = *eng::ReadFile(SavePath());
    EXPECT_EQ(bytes.substr(300, 8), std::string("\x78\0\0\0\x02\0\0\0", 8));

    LevelManager::coins = 0;
    Ads& again = Start();
    EXPECT_EQ(LevelManager::coins, 120);
    EXPECT_EQ(again.nivelMejoraPotencia, 2);
    EXPECT_EQ(again.potenciaHondaMaxima, 24.0f);
    EXPECT_EQ(again.potenciaMassPersonaje, 1.5f);
    EXPECT_EQ(again.nivelMejoraLaser, 3);
    EXPECT_EQ(again.nivelPersonaje, (std::array<int, 5>{1, 2, 1, 3, 1}));
}

TEST_F(AdsFixture, ADuplicateInALaterSceneReloadsTheSaveIntoTheFirstAndGoes) {
    Ads& first = Start();
    DatosAGuardar saved;
    saved.coins = 45;
    saved.nivelMejoraLaser = 2;
    saved.potenciaMejora = 26;
    saved.potenciaMassPersonaje = 1.7f;
    ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), SaveFileFormat::Encode(saved)));
    first.potenciaHondaMaxima = 99;
    engine->physics->SetSimulationMode(eng::SimulationMode::Automatic);

    ASSERT_TRUE(engine->world.LoadScene("Juego"));
    engine->Frame(1.0f / 60);   // the scene loads at the end of this frame
    engine->Frame(1.0f / 60);   // and the duplicate is gone at the end of the next
    EXPECT_EQ(Ads::instance, &first);
    int stores = 0;
    for (const auto& o : engine->world.objects()) stores += o->GetComponent<Ads>() ? 1 : 0;
    EXPECT_EQ(stores, 1);
    EXPECT_EQ(LevelManager::coins, 45);
    EXPECT_EQ(first.potenciaHondaMaxima, 26.0f);
    EXPECT_EQ(first.potenciaMassPersonaje, 1.7f);
    EXPECT_EQ(first.nivelMejoraLaser, 2);
    ExpectCreationSettings();
}

TEST_F(AdsFixture, AFileThatIsNotTheRecordIsKeptAsideAndChangesNothing) {
    const std::string good = SaveFileFormat::Encode(DatosAGuardar{});
    std::string wrongMember = good;
    wrongMember[150] = 'Z';
    std::string badLevel = good;
    badLevel[308] = 7;
    std::string nanPower = good;
    nanPower[335] = '\x7f';
    nanPower[334] = '\xc0';
    const std::pair<std::string, const char*> cases[] = {
        {"", "too short: 0 bytes"},
        {good.substr(0, 200), "too short: 200 bytes"},
        {std::string("{\"coins\": 1000000}"), "too short"},
        {std::string(341, 'x'), "in the serialization header"},
        {wrongMember, "in the member names"},
        {badLevel, "nivelMejoraLaser is 7"},
        {nanPower, "not a finite number"},
    };
    for (const auto& [bytes, fault] : cases) {
        SCOPED_TRACE(fault);
        std::filesystem::remove(SavePath() + ".damaged");
        ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), bytes));
        LevelManager::coins = 7;
        testing::internal::CaptureStderr();
        Ads& ads = Start();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LevelManager::coins, 7);
        EXPECT_EQ(ads.potenciaHondaMaxima, 22.0f);
        EXPECT_EQ(ads.nivelMejoraLaser, 1);
        ExpectCreationSettings();
        EXPECT_FALSE(eng::FileExists(SavePath()));
        EXPECT_EQ(eng::ReadFile(SavePath() + ".damaged"), bytes);
        EXPECT_NE(err.find(SavePath()), std::string::npos) << err;
        EXPECT_NE(err.find(fault), std::string::npos) << err;
        EXPECT_EQ(err.find("progress:"), err.rfind("progress:")) << "reported more than once: " << err;
        // The next save writes a good file beside the kept one.
        EXPECT_TRUE(Ads::Guardar());
        EXPECT_TRUE(SaveFileFormat::Decode(*eng::ReadFile(SavePath()), nullptr));
    }
}

TEST_F(AdsFixture, WithoutADataFolderNothingIsReadOrWritten) {
    engine = std::make_unique<eng::Engine>(eng::EngineOptions{true, "", 1});
    engine->world.CreateObject("Ads").AddComponent<Ads>();
    EXPECT_EQ(Ads::RutaArchivo(), "");
    EXPECT_FALSE(Ads::Guardar());
    ExpectCreationSettings();
}
}  // namespace
