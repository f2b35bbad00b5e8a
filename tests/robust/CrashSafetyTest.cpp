// A save cut short by a kill at any moment leaves the old file or the new one, whole: the
// progress file written by Ads::Guardar and the settings store, each saved over and over by a
// child process that is killed at a random point of its loop, a few hundred times.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "KillDuringSave.h"
#include "content/TempFolder.h"
#include "engine/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "menu/LevelManager.h"
#include "progress/Ads.h"
#include "progress/SaveFileFormat.h"

namespace robust_test {
namespace {

constexpr int kKills = 300;

// Counts the kills that fell inside a save (its temporary file was left behind) and clears it
// for the next round.
bool KilledMidSave(const std::string& file) {
    const std::filesystem::path path(file);
    const std::string prefix = path.filename().string() + ".tmp-";
    bool left = false;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
        left = true;
        std::filesystem::remove(entry.path());
    }
    return left;
}

// The game as it starts on the folder: the first scene holds the progress store, which reads
// the save file.
std::unique_ptr<eng::Engine> StartGame(const std::string& folder) {
    auto engine = std::make_unique<eng::Engine>(eng::EngineOptions{true, folder, 1});
    engine->world.RegisterScene("Menu", [](eng::World& w) {
        w.CreateObject("Ads").AddComponent<Ads>();
    });
    engine->world.LoadSceneNow(0);
    return engine;
}

// The game as it starts, then saving forever, each save with new values.
void SaveProgressForever(const std::string& folder, const std::function<void()>& saved) {
    const std::unique_ptr<eng::Engine> game = StartGame(folder);
    for (;;) {
        ++LevelManager::coins;
        Ads::instance->nivelPersonaje[LevelManager::coins % 5] = 1 + LevelManager::coins % 3;
        const int compras = LevelManager::coins % 3;
        Ads::instance->nivelMejoraPotencia = 1 + compras;
        Ads::instance->potenciaHondaMaxima = 22.0f + 2.0f * static_cast<float>(compras);
        Ads::instance->potenciaMassPersonaje = 1.3f + 0.2f * static_cast<float>(compras);
        if (!Ads::Guardar()) ::_exit(5);
        saved();
    }
}

TEST(CrashSafety, TheSaveFileIsAlwaysAWholeRecordOldOrNew) {
    TempFolder data;
    const std::string file = data.str() + "/12122222.yin";
    DatosAGuardar first;
    first.potenciaMejora = 22;  // a new record's 23 is no power level's
    ASSERT_TRUE(eng::WriteFileAtomic(file, SaveFileFormat::Encode(first)));
    KillDuringSave killer(14);
    int32_t coins = 0;
    int midSave = 0;
    for (int round = 0; round < kKills; ++round) {
        const KillOutcome k = killer.Run([&](const auto& saved) { SaveProgressForever(data.str(), saved); });
        ASSERT_TRUE(k.killed) << "round " << round << ": the child died on its own";
        auto bytes = eng::ReadFile(file);
        ASSERT_TRUE(bytes) << "round " << round << ": the save file is gone";
        ASSERT_EQ(bytes->size(), SaveFileFormat::kSize) << "round " << round;
        std::string why;
        auto datos = SaveFileFormat::Decode(*bytes, &why);
        ASSERT_TRUE(datos) << "round " << round << ": " << why;
        // The last finished save, or the one after it when the kill came between its rename
        // and its report.
        const int32_t old = coins + k.finishedSaves;
        ASSERT_TRUE(datos->coins == old || datos->coins == old + 1)
            << "round " << round << ": " << datos->coins << " coins after " << k.finishedSaves
            << " saves from " << coins;
        ASSERT_FALSE(eng::FileExists(file + ".damaged")) << "round " << round;
        coins = datos->coins;
        midSave += KilledMidSave(file) ? 1 : 0;
    }
    std::printf("%d kills, %d inside a save\n", kKills, midSave);
    EXPECT_GT(midSave, 0) << "no kill fell inside a save: the test proves nothing";
}

// A win is stored in both files: the coins in the save record, the unlock in the settings store.
// A kill anywhere in the saving, between the two files too, leaves both old or both new once the
// game has started again.
void SaveWinsForever(const std::string& folder, const std::function<void()>& saved) {
    const std::unique_ptr<eng::Engine> game = StartGame(folder);
    eng::Engine& engine = *game;
    for (;;) {
        ++LevelManager::coins;
        engine.settings.SetInt("Niveles" + std::to_string(LevelManager::coins % 84 + 1), 1);
        engine.settings.SetInt("ganadas", LevelManager::coins);
        if (!Ads::Guardar()) ::_exit(5);
        if (!engine.settings.Flush()) ::_exit(6);
        saved();
    }
}

// What the game holds once it has started again on the folder: the save's coins and the store's
// count of wins.
std::pair<int, int> AsTheGameStarts(const std::string& folder) {
    LevelManager::coins = -1;
    const std::unique_ptr<eng::Engine> game = StartGame(folder);
    eng::Engine& engine = *game;
    return {LevelManager::coins, engine.settings.GetInt("ganadas")};
}

TEST(CrashSafety, AWinSavedInTwoFilesIsWhollyThereOrWhollyNot) {
    TempFolder data;
    KillDuringSave killer(66);
    int wins = 0;
    int between = 0;
    for (int round = 0; round < kKills; ++round) {
        const KillOutcome k = killer.Run([&](const auto& saved) { SaveWinsForever(data.str(), saved); });
        ASSERT_TRUE(k.killed) << "round " << round << ": the child died on its own";
        testing::internal::CaptureStderr();
        const auto [coins, ganadas] = AsTheGameStarts(data.str());
        between += testing::internal::GetCapturedStderr().find("cut short") != std::string::npos;
        ASSERT_EQ(coins, ganadas) << "round " << round << ": the coins and the wins disagree";
        const int old = wins + k.finishedSaves;
        ASSERT_TRUE(coins == old || coins == old + 1)
            << "round " << round << ": " << coins << " after " << k.finishedSaves << " saves from "
            << wins;
        wins = coins;
    }
    std::printf("%d kills, %d inside a commit of both files\n", kKills, between);
    EXPECT_GT(between, 0) << "no kill fell inside a commit: the test proves nothing";
}

// The settings store of a player who has played every level: big enough to take several writes.
void FillStore(const std::string& file) {
    eng::Settings store;
    store.Open(file);
    for (int level = 1; level <= 84; ++level) {
        store.SetInt("Niveles" + std::to_string(level), 1);
        store.SetInt("Niveles" + std::to_string(level) + "scorestart", 40000 + level);
    }
    store.SetInt("counter", 0);
    ASSERT_TRUE(store.Flush());
}

void SaveSettingsForever(const std::string& file, const std::function<void()>& saved) {
    eng::Settings store;
    store.Open(file);
    for (int v = store.GetInt("counter");;) {
        store.SetInt("counter", ++v);
        store.SetFloat("fraction", static_cast<float>(v) / 3.0f);
        if (!store.Flush()) ::_exit(5);
        saved();
    }
}

TEST(CrashSafety, TheSettingsFileIsAlwaysAWholeStoreOldOrNew) {
    TempFolder data;
    const std::string file = data.str() + "/settings.json";
    FillStore(file);
    KillDuringSave killer(41);
    int counter = 0;
    int midSave = 0;
    for (int round = 0; round < kKills; ++round) {
        const KillOutcome k = killer.Run([&](const auto& saved) { SaveSettingsForever(file, saved); });
        ASSERT_TRUE(k.killed) << "round " << round << ": the child died on its own";
        auto text = eng::ReadFile(file);
        ASSERT_TRUE(text) << "round " << round << ": the settings file is gone";
        eng::Settings store;
        std::string error;
        ASSERT_TRUE(store.Parse(*text, &error)) << "round " << round << ": " << error;
        ASSERT_EQ(store.GetInt("Niveles84scorestart"), 40084) << "round " << round;
        const int old = counter + k.finishedSaves;
        const int now = store.GetInt("counter");
        ASSERT_TRUE(now == old || now == old + 1)
            << "round " << round << ": " << now << " after " << k.finishedSaves << " saves from "
            << counter;
        EXPECT_EQ(store.GetFloat("fraction"), static_cast<float>(now) / 3.0f) << "round " << round;
        ASSERT_FALSE(eng::FileExists(file + ".damaged")) << "round " << round;
        counter = now;
        midSave += KilledMidSave(file) ? 1 : 0;
    }
    std::printf("%d kills, %d inside a save\n", kKills, midSave);
    EXPECT_GT(midSave, 0) << "no kill fell inside a save: the test proves nothing";
}

}  // namespace
}  // namespace robust_test
