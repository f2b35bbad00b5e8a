// The progress store: first-run values, the save file written and read back, damaged files
// kept aside, and the duplicate brought by a later scene.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>

#include "content/ContenedorDatos.h"
#include "content/TempFolder.h"
#include "engine/Engine.h"
#include "engine/ads/RewardedVideo.h"
#include "engine/core/Files.h"
#include "engine/physics/PhysicsWorld.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"
#include "progress/SaveFileFormat.h"
#include "support/OrdinaryUser.h"

namespace {
// The largest memory this process has held so far.
long PeakMemoryKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // On Linux this is the high-water mark in kilobytes. It never goes down, so the difference
    // between two calls shows how much the peak grew, not what is held now.
    return usage.ru_maxrss;
}

// Each test gets a folder of its own. The engine is declared after the folder, so it is also
// destroyed before it, even if TearDown did not run.
struct AdsFixture : ::testing::Test {
    TempFolder data;
    std::unique_ptr<eng::Engine> engine;

    // The balance is static and outlives engines and tests. Without this, the coins of one test
    // would be the starting balance of the next.
    void SetUp() override { LevelManager::coins = 0; }
    void TearDown() override {
        // Destroying the engine destroys its world and the store in it. The static pointer must be
        // null afterwards, or the next test would start with a pointer to a dead object.
        engine.reset();
        EXPECT_EQ(Ads::instance, nullptr);
    }

    // A program start: a new engine whose first scene holds the progress object.
    Ads& Start() {
        // The old engine must go before the new one is built: the assignment below alone would
        // create the second engine while the first still lived. References returned by an earlier
        // Start dangle from here on.
        engine.reset();
        engine = std::make_unique<eng::Engine>(eng::EngineOptions{true, data.str(), 1});
        engine->world.RegisterScene("Menu", [](eng::World& w) {
            w.CreateObject("Ads").AddComponent<Ads>();
        });
        // This scene brings a store too, so loading it while the first store lives creates the
        // duplicate.
        engine->world.RegisterScene("Juego", [](eng::World& w) {
            w.CreateObject("Ads").AddComponent<Ads>();
        });
        // This load happens at once, unlike LoadScene, which waits for the end of a frame. The
        // save has therefore been read, or refused, by the time the store is returned.
        engine->world.LoadSceneNow(0);
        return *Ads::instance;
    }
    std::string SavePath() const { return data.str() + "/12122222.yin"; }

    // Settings the store applies to the engine when it is created. They must hold whatever became
    // of the save: absent, damaged or reloaded by a duplicate.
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
    for (const auto& f : std::filesystem::directory_iterator(data.str())) {
        const std::string name = f.path().filename().string();
        EXPECT_TRUE(name == "12122222.yin" || name == "storage.lock") << "left behind: " << name;
    }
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
    // Integers are stored little-endian in four bytes: 120 is 0x78, so the coins at offset 300
    // read 78 00 00 00, and a 2 follows at offset 304. The length 8 is given because the literal
    // holds zero bytes and would otherwise end after the first character.
    EXPECT_EQ(bytes.substr(300, 8), std::string("\x78\0\0\0\x02\0\0\0", 8));

    // The static balance would survive the restart, so it is cleared: 120 can then come only from
    // the file.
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
    saved.nivelMejoraPotencia = 3;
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

// Each damaged file is kept under a name of its own: a later one never replaces an earlier copy.
TEST_F(AdsFixture, AFileThatIsNotTheRecordIsKeptAsideAndChangesNothing) {
    const std::string good = SaveFileFormat::Encode(DatosAGuardar{});
    std::string wrongMember = good;
    // The length stays 341, so the size check passes and only the comparison of the member names
    // can refuse the file.
    wrongMember[150] = 'Z';
    const std::pair<std::string, const char*> cases[] = {
        {"", "too short: 0 bytes"},
        {good.substr(0, 200), "too short: 200 bytes"},
        {std::string("{\"coins\": 1000000}"), "too short"},
        {std::string(341, 'x'), "in the serialization header"},
        {wrongMember, "in the member names"},
        {good + "x", "342 bytes long, more than 341"},
    };
    int kept = 0;
    for (const auto& [bytes, fault] : cases) {
        SCOPED_TRACE(fault);
        ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), bytes));
        // A balance that is neither 0 nor a stored value shows that a refused file leaves the
        // coins alone instead of resetting them.
        LevelManager::coins = 7;
        testing::internal::CaptureStderr();
        Ads& ads = Start();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LevelManager::coins, 7);
        EXPECT_EQ(ads.potenciaHondaMaxima, 22.0f);
        EXPECT_EQ(ads.nivelMejoraLaser, 1);
        ExpectCreationSettings();
        EXPECT_FALSE(eng::FileExists(SavePath()));
        std::string aside = SavePath() + ".damaged";
        // The first copy has no number. From the second on, the count is already raised when it is
        // appended, giving .damaged, .damaged-2, .damaged-3 and so on to .damaged-6.
        if (kept++ > 0) {
            aside += '-';
            aside += std::to_string(kept);
        }
        EXPECT_EQ(eng::ReadFile(aside), bytes);
        EXPECT_NE(err.find(SavePath()), std::string::npos) << err;
        EXPECT_NE(err.find(fault), std::string::npos) << err;
        EXPECT_NE(err.find("kept as " + aside), std::string::npos) << err;
        // The first and last occurrences coincide only when the report is not repeated.
        EXPECT_EQ(err.find("progress:"), err.rfind("progress:")) << "reported more than once: " << err;
        // The next save writes a good file beside the kept one.
        EXPECT_TRUE(Ads::Guardar());
        EXPECT_TRUE(SaveFileFormat::Decode(*eng::ReadFile(SavePath()), nullptr));
        std::filesystem::remove(SavePath());
    }
    // Every copy is still there as it was.
    EXPECT_EQ(eng::ReadFile(SavePath() + ".damaged"), cases[0].first);
    EXPECT_EQ(eng::ReadFile(SavePath() + ".damaged-2"), cases[1].first);
}

// One value out of range costs that value only: the others are loaded, the file as it was is
// kept, and the repaired record is saved at once.
TEST_F(AdsFixture, ARecordWithAValueOutOfRangeKeepsTheOthers) {
    struct Case {
        const char* fault;
        // A plain function pointer is enough because the lambdas capture nothing, and it can be
        // compared later to tell the cases apart.
        void (*spoil)(DatosAGuardar&);
    };
    const Case cases[] = {
        {"nivelMejoraLaser is 7", [](DatosAGuardar& d) { d.nivelMejoraLaser = 7; }},
        {"potenciaMejora is 3e+38", [](DatosAGuardar& d) { d.potenciaMejora = 3e38f; }},
        {"potenciaMejora is -1e+30", [](DatosAGuardar& d) { d.potenciaMejora = -1e30f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The name is freed so that every case finds its copy under .damaged, without a number.
        std::filesystem::remove(SavePath() + ".damaged");
        DatosAGuardar saved;
        saved.coins = 120;
        saved.nivelMejoraPotencia = 3;
        saved.nivelMejoraLaser = 2;
        saved.nivelPersonaje2 = 3;
        saved.potenciaMejora = 26;
        saved.potenciaMassPersonaje = 1.7f;
        // Spoiling comes last, on an otherwise valid record, so exactly one field is out of range.
        // Encode writes it as it stands.
        c.spoil(saved);
        const std::string bytes = SaveFileFormat::Encode(saved);
        ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), bytes));
        testing::internal::CaptureStderr();
        Ads& ads = Start();
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(LevelManager::coins, 120);
        EXPECT_EQ(ads.nivelMejoraPotencia, 3);
        // Only the first case spoils the laser level: 7 falls back to 1, while the other two cases
        // keep the saved 2.
        EXPECT_EQ(ads.nivelMejoraLaser, c.spoil == cases[0].spoil ? 1 : 2);
        EXPECT_EQ(ads.nivelPersonaje[1], 3);
        // In the first case 26 is read from the file. In the others the stored power is unusable
        // and is derived from power level 3, which also gives 26, so one expectation serves all.
        EXPECT_EQ(ads.potenciaHondaMaxima, 26.0f) << "the power of power level 3";
        EXPECT_NE(err.find(c.fault), std::string::npos) << err;
        EXPECT_NE(err.find("kept as " + SavePath() + ".damaged"), std::string::npos) << err;
        EXPECT_EQ(eng::ReadFile(SavePath() + ".damaged"), bytes);
        auto now = SaveFileFormat::Decode(*eng::ReadFile(SavePath()), nullptr);
        ASSERT_TRUE(now);
        // Repair lists what it had to change, so an empty result means that the record on disk is
        // already within range.
        EXPECT_TRUE(SaveFileFormat::Repair(*now).empty()) << "the repaired record is saved";
        EXPECT_EQ(now->coins, 120);
    }
}

// A folder, or a file far too long to be a save, stands where the save should be: it is moved
// aside unread, and the saves of the run work.
TEST_F(AdsFixture, AFolderOrAHugeFileAtTheSavePathIsMovedAsideUnread) {
    // This makes the save path itself a folder. The entry inside shows later that it was moved
    // with its contents.
    std::filesystem::create_directories(SavePath() + "/inside");
    testing::internal::CaptureStderr();
    Start();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("it is a folder"), std::string::npos) << err;
    EXPECT_TRUE(std::filesystem::is_directory(SavePath() + ".damaged/inside"));
    EXPECT_TRUE(Ads::Guardar());
    EXPECT_EQ(eng::ReadFile(SavePath())->size(), 341u);

    // The good save just written has to make way for the huge file at the same path.
    std::filesystem::remove(SavePath());
    constexpr size_t kGiga = size_t{1} << 30;
    { std::ofstream huge(SavePath(), std::ios::binary); }
    std::filesystem::resize_file(SavePath(), kGiga);  // sparse: no disk, no memory
    const long before = PeakMemoryKb();
    testing::internal::CaptureStderr();
    Start();
    err = testing::internal::GetCapturedStderr();
    // Reading the file whole would raise the peak by about 1 GiB, far above the 64 MiB allowed
    // here.
    EXPECT_LT(PeakMemoryKb() - before, 64 * 1024) << "the file was read";
    EXPECT_NE(err.find("1073741824 bytes long"), std::string::npos) << err;
    // The folder from the first half still holds .damaged, so this copy takes the next number.
    EXPECT_EQ(std::filesystem::file_size(SavePath() + ".damaged-2"), kGiga);
    EXPECT_TRUE(Ads::Guardar());
}

// A save the player may not read (its permissions) still holds the progress: it is left as it is,
// and no save of the run replaces it.
TEST_F(AdsFixture, AnUnreadableSaveIsLeftAsItIsAndNeverSavedOver) {
    DatosAGuardar saved;
    saved.coins = 900;
    const std::string bytes = SaveFileFormat::Encode(saved);
    ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), bytes));
    ::chmod(SavePath().c_str(), 0);
    // The folder is opened for writing, so a refused save below comes from the store's own rule
    // and not from the folder's permissions.
    testing_support::OpenFolderTo(data.str(), true);
    const testing_support::ChildRun run = testing_support::RunAsOrdinaryUser([&] {
        Start();
        // The result is a set of bits returned as the exit code: 1 if the start changed the coins,
        // 2 if a save claimed to succeed, 3 for both.
        int faults = LevelManager::coins == 0 ? 0 : 1;
        // 5 differs from the stored 900, so a save that did go through would also show in the
        // bytes compared afterwards.
        LevelManager::coins = 5;
        faults |= Ads::Guardar() ? 2 : 0;
        engine.reset();
        return faults;
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(SavePath() + " cannot be read (Permission denied)"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("nothing is saved over the file"), std::string::npos) << run.err;
    EXPECT_EQ(eng::ReadFile(SavePath()), bytes);
    EXPECT_FALSE(eng::FileExists(SavePath() + ".damaged"));
}

// In a data folder the player may not write, a damaged save cannot be moved aside: it is
// reported once for the run, not at every scene that brings a progress object.
TEST_F(AdsFixture, AReadOnlyDataFolderReportsADamagedSaveOnce) {
    ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), "not a save"));
    testing_support::OpenFolderTo(data.str(), false);
    const testing_support::ChildRun run = testing_support::RunAsOrdinaryUser([&] {
        Start();
        for (int scene = 0; scene < 3; ++scene) {
            engine->world.LoadScene(scene % 2 ? "Menu" : "Juego");
            engine->Frame(1.0f / 60);
            engine->Frame(1.0f / 60);
        }
        Ads::Guardar();
        Ads::Guardar();
        engine.reset();
        return 0;
    });
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto count = [&](const std::string& what) {
        size_t n = 0;
        for (size_t at = run.err.find(what); at != std::string::npos; at = run.err.find(what, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count("progress:"), 1u) << "the damaged file once:\n" << run.err;
    EXPECT_EQ(count("storage:"), 1u) << "the save that cannot be made once:\n" << run.err;
    EXPECT_NE(run.err.find("cannot keep it as"), std::string::npos) << run.err;
    EXPECT_EQ(eng::ReadFile(SavePath()), "not a save");
}

// Power 26 at power level 1: each value alone is in range, but two purchases from there would
// store power 30 and mass 2.1, which the next start calls out of range. The pair follows the
// level at once, and the purchases store the top pair.
TEST_F(AdsFixture, APowerThatDisagreesWithItsLevelIsRepairedBeforeAnyPurchase) {
    DatosAGuardar saved;
    saved.coins = 500;
    saved.potenciaMejora = 26;
    saved.potenciaMassPersonaje = 1.7f;
    ASSERT_TRUE(eng::WriteFileAtomic(SavePath(), SaveFileFormat::Encode(saved)));
    ContenedorDatos c;
    c.mejorasPotenciaHonda.preciosMejorasPotencia = {10, 20};
    testing::internal::CaptureStderr();
    Ads& ads = Start();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("potenciaMejora is 26, not 22 as power level 1 gives"), std::string::npos)
        << err;
    ads.contenedorDatos = &c;
    ads.CompraMejoraPotencia();
    ads.CompraMejoraPotencia();
    auto stored = SaveFileFormat::Decode(*eng::ReadFile(SavePath()), nullptr);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(SaveFileFormat::Repair(*stored).empty());
    EXPECT_EQ(stored->nivelMejoraPotencia, 3);
    EXPECT_FLOAT_EQ(stored->potenciaMejora, 26);
    EXPECT_FLOAT_EQ(stored->potenciaMassPersonaje, 1.7f);
    EXPECT_EQ(stored->coins, 470);
}

TEST_F(AdsFixture, RewardedCoinsStopAtTheLargestBalance) {
    Ads& ads = Start();
    // Only 30 coins fit below the limit. The first reward must stop at the limit instead of
    // overflowing, and the second must leave a full balance unchanged.
    LevelManager::coins = std::numeric_limits<int>::max() - 30;
    ads.HandleRewardBasedVideoRewarded({});
    EXPECT_EQ(LevelManager::coins, std::numeric_limits<int>::max());
    ads.HandleRewardBasedVideoRewarded({});
    EXPECT_EQ(LevelManager::coins, std::numeric_limits<int>::max());
    // Guardar is not called in this test: the reward handler has saved by itself. Clearing the
    // balance before the restart proves that the value comes from that file.
    LevelManager::coins = 0;
    Start();
    EXPECT_EQ(LevelManager::coins, std::numeric_limits<int>::max()) << "saved and read back whole";
}

TEST_F(AdsFixture, WithoutADataFolderNothingIsReadOrWritten) {
    // The engine is built here because Start would give it the fixture's folder. The store is
    // added straight to the world, with no scene, and must still apply its settings.
    engine = std::make_unique<eng::Engine>(eng::EngineOptions{true, "", 1});
    engine->world.CreateObject("Ads").AddComponent<Ads>();
    EXPECT_EQ(Ads::RutaArchivo(), "");
    EXPECT_FALSE(Ads::Guardar());
    ExpectCreationSettings();
}
}  // namespace
