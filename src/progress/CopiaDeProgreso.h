#pragma once
// A copy of the player's progress that they can keep, and load again in another browser or on
// another computer: one small JSON file with the save record (its 341 bytes, in base64) and the
// settings store (best scores, unlocked levels, the two volumes):
//   {"copia": "tirachinas-progreso", "version": 1, "partida": "AAEAAAD/////AQAA...",
//    "ajustes": {"Niveles2": {"int": 1}, ...}}
// A copy is checked as the stored files are when the game starts: a record that is not a save
// record, or settings that are not a store, refuse the whole copy; values out of range go back to
// their first-run values and settings entries that are not stored values are left out, each named.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/DatosAGuardar.h"

namespace eng {
class Settings;
class Storage;
}  // namespace eng

namespace CopiaDeProgreso {

// No copy is longer (a store of every level's keys is some 20 KB); a longer file is not ours.
constexpr size_t kMaxBytes = 1u << 20;
constexpr const char* kNombreArchivo = "tirachinas-progreso.json";

std::string Escribir(const DatosAGuardar& datos, const eng::Settings& ajustes);

struct Copia {
    DatosAGuardar datos;
    std::string partida;              // the record as the save file holds it (341 bytes)
    std::string ajustes;              // the settings store as settings.json holds it
    std::vector<std::string> avisos;  // what was repaired or left out, one line each
};
// The copy in `text`, or nothing with `why` saying what it is not.
std::optional<Copia> Leer(std::string_view text, std::string* why);

// Puts the copy in place of the progress stored in `dataFolder`. What was there is kept first,
// as "12122222.yin.before-import" and "settings.json.before-import" (or "-2" and so on: an
// earlier copy is never replaced); nothing is replaced when that cannot be done. `kept` receives
// the names of the copies kept. With `storage` (the folder's), the two files are written
// together through it, and only when this copy of the game owns the folder. False, with `error`
// saying why, when it could not be done whole.
bool Poner(const std::string& dataFolder, const Copia& copia, std::vector<std::string>* kept,
           std::string* error, eng::Storage* storage = nullptr);

// What the game keeps in `dataFolder`, as a copy; nothing (with `why`) when a stored file cannot
// be read as what it should be: a copy of first-run values would lose the player's progress.
std::optional<std::string> DeLaCarpeta(const std::string& dataFolder, std::string* why);

}  // namespace CopiaDeProgreso
