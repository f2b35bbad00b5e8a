/*
 * Packs the save record and the settings store into one JSON text, checks such a text on its way
 * back, and puts its contents into a data folder. Escribir makes the text, from live values or
 * from the files DeLaCarpeta reads. Leer turns it into a Copia whose two file contents are encoded
 * afresh from checked values, and Poner writes exactly those contents. Each refusal is returned as
 * an empty optional or false, with the reason in a string the caller must supply.
 */
#include "progress/CopiaDeProgreso.h"

#include <array>
#include <nlohmann/json.hpp>

#include "Reglas.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Storage.h"
#include "progress/SaveFileFormat.h"

namespace CopiaDeProgreso {

namespace {

constexpr const char* kMarca = "tirachinas-progreso";
constexpr int kVersion = 1;
constexpr const char* kPartida = "/12122222.yin";
constexpr const char* kAjustes = "/settings.json";
constexpr const char* kAntes = ".before-import";
constexpr std::string_view kLetras =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Takes three bytes at a time as a 24-bit number and cuts it into four 6-bit letters. A short last
// group is filled with zero bits: the single byte 65 gives 0x410000, so letters 16 and 16, then
// padding: "QQ==".
std::string Base64(std::string_view bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = std::min<size_t>(3, bytes.size() - i);
        uint32_t v = 0;
        for (size_t k = 0; k < 3; ++k)
            v = v << 8 | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        // n bytes need n + 1 letters; the remaining places of the four are padding.
        for (size_t k = 0; k < 4; ++k) out += k <= n ? kLetras[(v >> (18 - 6 * k)) & 63] : '=';
    }
    return out;
}

std::optional<std::string> DeBase64(std::string_view text) {
    // Unpadded text is refused too: Base64 writes whole groups of four.
    if (text.size() % 4 != 0) return std::nullopt;
    std::string out;
    for (size_t i = 0; i < text.size(); i += 4) {
        uint32_t v = 0;
        int relleno = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[i + k];
            const size_t at = kLetras.find(c);
            // Padding only at the very end, at most two.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                ++relleno;
                v <<= 6;
                continue;
            }
            // Once padding has begun only more padding may follow, so "QQ=A" is refused like an
            // unknown character.
            if (at == std::string_view::npos || relleno) return std::nullopt;
            v = v << 6 | static_cast<uint32_t>(at);
        }
        // Each padding mark takes one byte off the group: "QQ==" has two, so only the byte 65
        // comes out.
        for (int k = 0; k < 3 - relleno; ++k) out += static_cast<char>((v >> (16 - 8 * k)) & 255);
    }
    return out;
}

// A stored file that is missing reads as empty; one that is there must be read whole.
std::optional<std::string> Archivo(const std::string& path, size_t limite, std::string* why) {
    eng::StoredFile file = eng::ReadStoredFile(path, limite);
    if (file.kind == eng::StoredFile::Kind::Missing) return std::string();
    if (file.kind == eng::StoredFile::Kind::Read) return std::move(file.bytes);
    *why = path + " cannot be read (" + file.why + ")";
    return std::nullopt;
}

}  // namespace

std::string Escribir(const DatosAGuardar& datos, const eng::Settings& ajustes) {
    // The settings go in as a JSON object, not as quoted text, so Serialize has to give valid
    // JSON: this parse throws otherwise.
    nlohmann::json copia = {{"copia", kMarca},
                            {"version", kVersion},
                            {"partida", Base64(SaveFileFormat::Encode(datos))},
                            {"ajustes", nlohmann::json::parse(ajustes.Serialize())}};
    return copia.dump(1) + "\n";
}

std::optional<Copia> Leer(std::string_view text, std::string* why) {
    auto no = [why](std::string what) {
        *why = std::move(what);
        return std::nullopt;
    };
    if (text.size() > kMaxBytes) return no("it is far too long to be a copy of the progress");
    // With exceptions off, broken JSON comes back as a discarded value. The object test below must
    // stay ahead of value(), which throws on anything but an object.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object() || j.value("copia", "") != std::string(kMarca))
        return no("it is not a copy of Tirachinas progress");
    if (!j.contains("version") || j["version"] != kVersion)
        return no("it is a copy of another version (" +
                  j.value("version", nlohmann::json()).dump() + ")");
    if (!j.contains("partida") || !j["partida"].is_string() || !j.contains("ajustes"))
        return no("it lacks the save record or the settings");
    std::optional<std::string> partida = DeBase64(j["partida"].get<std::string>());
    if (!partida) return no("its save record is not base64");
    Copia copia;
    std::string falta;
    std::optional<DatosAGuardar> datos = SaveFileFormat::Decode(*partida, &falta);
    if (!datos) return no("its save record is not one (" + falta + ")");
    copia.datos = *datos;
    // Repair changes copia.datos in place, so the record is encoded after it: coins of -5 become 0
    // both in datos and in partida.
    copia.avisos = SaveFileFormat::Repair(copia.datos);
    copia.partida = SaveFileFormat::Encode(copia.datos);
    eng::Settings ajustes;
    std::vector<std::string> fuera;
    if (!ajustes.Parse(j["ajustes"].dump(), &falta, &fuera))
        return no("its settings are not a store (" + falta + ")");
    for (const std::string& f : fuera) copia.avisos.push_back("setting " + f + " left out");
    // Written out from the parsed store rather than copied from the text, so the entries left out
    // above do not reach the settings file.
    copia.ajustes = ajustes.Serialize();
    return copia;
}

bool Poner(const std::string& dataFolder, const Copia& copia, std::vector<std::string>* kept,
           std::string* error, eng::Storage* storage) {
    // Asked before anything on disk is touched. Without a storage there is no ownership check
    // here.
    if (storage && !storage->mayChangeFiles()) {
        *error = "another copy of the game is using " + dataFolder;
        return false;
    }
    const std::array<std::pair<std::string, const std::string*>, 2> archivos = {
        std::pair{dataFolder + kPartida, &copia.partida},
        std::pair{dataFolder + kAjustes, &copia.ajustes}};
    if (!eng::MakeFolders(dataFolder)) {
        *error = "the data folder " + dataFolder + " cannot be made";
        return false;
    }
    // Every file there is kept before either is replaced.
    for (const auto& [path, bytes] : archivos) {
        // The settings file's limit serves for both files, so a damaged save longer than 341 bytes
        // can still be kept aside.
        std::optional<std::string> antes = Archivo(path, eng::Settings::kMaxFileBytes, error);
        if (!antes) return false;
        // Archivo gives an empty string for a missing file and for an empty one. Only the missing
        // one has nothing to keep.
        if (antes->empty() && !eng::FileExists(path)) continue;
        const std::string copiaAntes = eng::CopyAside(path, *antes, error, kAntes);
        if (copiaAntes.empty()) return false;
        // Filled as the copies are made: when the second file cannot be kept, the list already
        // names the first one's copy.
        kept->push_back(copiaAntes);
    }
    if (storage) {
        // Both or neither, even when the program is killed between them.
        return storage->Replace({{std::string(kPartida + 1), copia.partida},
                                 {std::string(kAjustes + 1), copia.ajustes}},
                                error);
    }
    // Each file is replaced whole, but one after the other: if the second write fails, the result
    // is false with the first already replaced.
    for (const auto& [path, bytes] : archivos) {
        if (!eng::WriteFileAtomic(path, *bytes, error)) return false;
    }
    return true;
}

std::optional<std::string> DeLaCarpeta(const std::string& dataFolder, std::string* why) {
    const std::string rutaPartida = dataFolder + kPartida;
    std::optional<std::string> partida = Archivo(rutaPartida, SaveFileFormat::kSize, why);
    if (!partida) return std::nullopt;
    // No save file yet: the first-run values, which the game starts from.
    DatosAGuardar datos;
    // These are the values Repair expects at power level 1, where no upgrade has been bought.
    datos.potenciaMejora = reglas::mejoras::kPotenciaInicial;
    datos.potenciaMassPersonaje = reglas::mejoras::kMasaInicial;
    if (!partida->empty()) {
        std::string falta;
        std::optional<DatosAGuardar> leidos = SaveFileFormat::Decode(*partida, &falta);
        if (!leidos) {
            *why = "the save file " + rutaPartida + " is not a save record (" + falta + ")";
            return std::nullopt;
        }
        // Values go into the copy as they stand in the file, even out of range; Leer repairs them
        // when the copy is loaded.
        datos = *leidos;
    }
    const std::string rutaAjustes = dataFolder + kAjustes;
    std::optional<std::string> texto = Archivo(rutaAjustes, eng::Settings::kMaxFileBytes, why);
    if (!texto) return std::nullopt;
    eng::Settings ajustes;
    std::string falta;
    // An empty text is not parsed, so a missing settings file gives a copy with an empty store.
    if (!texto->empty() && !ajustes.Parse(*texto, &falta)) {
        *why = "the settings file " + rutaAjustes + " is not a store (" + falta + ")";
        return std::nullopt;
    }
    return Escribir(datos, ajustes);
}

}  // namespace CopiaDeProgreso
