// The copy of the progress a player keeps: written from the data folder, checked as the stored
// files are when read back, and put in place without losing what the folder held.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "content/TempFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "progress/CopiaDeProgreso.h"
#include "progress/SaveFileFormat.h"

namespace {

std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

DatosAGuardar Progreso() {
    DatosAGuardar d;
    d.coins = 120;
    d.nivelMejoraPotencia = 2;
    d.nivelMejoraLaser = 3;
    d.nivelPersonaje2 = 2;
    d.nivelPersonaje4 = 3;
    d.potenciaMejora = 24;
    d.potenciaMassPersonaje = 1.5f;
    return d;
}

const char* kAjustes =
    R"({"Musica": {"float": -10.5}, "Niveles1scorestart": {"int": 51736}, "Niveles2": {"int": 1}})";

// A folder as a player's: the save record and the settings.
void Jugador(const TempFolder& folder) {
    Write(folder / "12122222.yin", SaveFileFormat::Encode(Progreso()));
    Write(folder / "settings.json", kAjustes);
}

std::string CopiaDe(const TempFolder& folder) {
    std::string why;
    std::optional<std::string> text = CopiaDeProgreso::DeLaCarpeta(folder.str(), &why);
    EXPECT_TRUE(text) << why;
    return text.value_or("");
}

CopiaDeProgreso::Copia Leida(const std::string& text) {
    std::string why;
    std::optional<CopiaDeProgreso::Copia> copia = CopiaDeProgreso::Leer(text, &why);
    EXPECT_TRUE(copia) << why;
    return copia.value_or(CopiaDeProgreso::Copia{});
}

TEST(CopiaDeProgresoTest, TakesTheProgressToAnotherFolderByteForByte) {
    TempFolder from, to;
    Jugador(from);
    CopiaDeProgreso::Copia copia = Leida(CopiaDe(from));
    EXPECT_TRUE(copia.avisos.empty());
    std::vector<std::string> kept;
    std::string error;
    ASSERT_TRUE(CopiaDeProgreso::Poner(to.str(), copia, &kept, &error)) << error;
    EXPECT_TRUE(kept.empty());  // nothing was there to keep
    EXPECT_EQ(Read(to / "12122222.yin"), Read(from / "12122222.yin"));
    eng::Settings a, b;
    a.Open((from / "settings.json").string());
    b.Open((to / "settings.json").string());
    EXPECT_EQ(a.Serialize(), b.Serialize());
    EXPECT_EQ(b.GetInt("Niveles1scorestart"), 51736);
}

// A player who has saved nothing yet takes the first-run values, which load back unrepaired.
TEST(CopiaDeProgresoTest, AFirstRunCopyHoldsTheFirstRunValues) {
    TempFolder empty;
    CopiaDeProgreso::Copia copia = Leida(CopiaDe(empty));
    EXPECT_TRUE(copia.avisos.empty()) << copia.avisos.front();
    EXPECT_EQ(copia.datos.coins, 0);
    EXPECT_FLOAT_EQ(copia.datos.potenciaMejora, 22);
}

// A copy that is not one changes nothing and says what it is not.
TEST(CopiaDeProgresoTest, RefusesWhatIsNotACopy) {
    TempFolder from;
    Jugador(from);
    const nlohmann::json good = nlohmann::json::parse(CopiaDe(from));
    auto with = [&good](const char* key, nlohmann::json value) {
        nlohmann::json j = good;
        j[key] = std::move(value);
        return j.dump();
    };
    std::string wrongRecord = SaveFileFormat::Encode(Progreso());
    wrongRecord[0] = 7;
    const struct {
        std::string text;
        const char* why;
    } cases[] = {
        {"not json at all", "not a copy"},
        {"[1, 2]", "not a copy"},
        {with("copia", "otra-cosa"), "not a copy"},
        {with("version", 2), "another version"},
        {with("partida", "***"), "not base64"},
        {with("partida", "QUJD"), "not one"},  // "ABC": far too short
        {with("ajustes", "Niveles2"), "not a store"},
        {std::string(CopiaDeProgreso::kMaxBytes + 1, ' '), "too long"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_FALSE(CopiaDeProgreso::Leer(c.text, &why)) << c.text.substr(0, 60);
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text.substr(0, 60) << ": " << why;
    }
}

// Values out of range go back to their first-run values, bad settings are left out: each named.
TEST(CopiaDeProgresoTest, RepairsValuesOutOfRangeAndNamesThem) {
    DatosAGuardar d = Progreso();
    d.coins = -5;
    d.nivelMejoraLaser = 7;
    nlohmann::json j = {{"copia", "tirachinas-progreso"},
                        {"version", 1},
                        {"partida", ""},
                        {"ajustes", {{"Niveles2", {{"int", 1}}}, {"Niveles3", "uno"}}}};
    TempFolder from;
    Write(from / "12122222.yin", SaveFileFormat::Encode(d));
    j["partida"] = nlohmann::json::parse(CopiaDe(from))["partida"];
    CopiaDeProgreso::Copia copia = Leida(j.dump());
    EXPECT_EQ(copia.datos.coins, 0);
    EXPECT_EQ(copia.datos.nivelMejoraLaser, 1);
    EXPECT_EQ(copia.datos.nivelMejoraPotencia, 2);  // the good values stay
    ASSERT_EQ(copia.avisos.size(), 3u);
    EXPECT_NE(copia.avisos[2].find("Niveles3"), std::string::npos);
    EXPECT_EQ(copia.partida, SaveFileFormat::Encode(copia.datos));
    EXPECT_NE(copia.ajustes.find("Niveles2"), std::string::npos);
    EXPECT_EQ(copia.ajustes.find("Niveles3"), std::string::npos);
}

// What the folder held is kept beside it, and a second import never replaces the first copy.
TEST(CopiaDeProgresoTest, KeepsWhatItReplaces) {
    TempFolder player, other;
    Jugador(player);
    Write(other / "12122222.yin", SaveFileFormat::Encode(DatosAGuardar{}));
    const std::string before = Read(player / "12122222.yin");
    CopiaDeProgreso::Copia copia = Leida(CopiaDe(other));
    std::vector<std::string> kept;
    std::string error;
    ASSERT_TRUE(CopiaDeProgreso::Poner(player.str(), copia, &kept, &error)) << error;
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(Read(kept[0]), before);
    EXPECT_EQ(Read(kept[1]), kAjustes);
    kept.clear();
    ASSERT_TRUE(CopiaDeProgreso::Poner(player.str(), copia, &kept, &error)) << error;
    EXPECT_EQ(kept[0], (player / "12122222.yin.before-import-2").string());
    EXPECT_EQ(Read(player / "12122222.yin.before-import"), before);
}

// A save file that cannot be read as one is not exported as first-run values.
TEST(CopiaDeProgresoTest, ExportsNothingFromADamagedSaveFile) {
    TempFolder player;
    Jugador(player);
    Write(player / "12122222.yin", "not a record");
    std::string why;
    EXPECT_FALSE(CopiaDeProgreso::DeLaCarpeta(player.str(), &why));
    EXPECT_NE(why.find("12122222.yin"), std::string::npos) << why;
}

}  // namespace
