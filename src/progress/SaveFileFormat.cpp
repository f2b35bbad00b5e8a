/*
 * Turns the progress values into a fixed binary record and back, and puts impossible values right.
 * Layout is the single description of the record: Encode returns its bytes, and Decode builds one
 * from default values to compare a file with, so a change there alters writing and checking
 * together. Decode judges only the bytes around the values; whoever needs values within range
 * calls Repair on the result.
 */
#include "progress/SaveFileFormat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "Reglas.h"

namespace {
constexpr const char* kLibrary = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The order is that of the values in Layout and Decode: eight integers, then two floats. Repair
// also picks the character names from index 3. Renaming a member to another length would move
// kValuesOffset.
constexpr std::array<const char*, 10> kMembers = {
    "coins", "nivelMejoraPotencia", "nivelMejoraLaser", "nivelPersonaje1", "nivelPersonaje2",
    "nivelPersonaje3", "nivelPersonaje4", "nivelPersonaje5", "potenciaMejora",
    "potenciaMassPersonaje"};
constexpr uint8_t kInt32 = 8;
constexpr uint8_t kSingle = 11;
// Same number as kSingle but another set of codes: this one marks a kind of record, kSingle the
// type of a member.
constexpr uint8_t kMessageEnd = 11;

// Appends little-endian values and remembers where each part of the layout starts, so that a
// reader can say which part of a foreign file differs.
struct Writer {
    std::string bytes;
    std::vector<std::pair<size_t, const char*>> parts;

    void Part(const char* name) { parts.emplace_back(bytes.size(), name); }
    void Byte(uint8_t b) { bytes.push_back(static_cast<char>(b)); }
    void Int(int32_t v) {
        // Goes through unsigned so that the shifts are plain bit moves: -1 is written as four
        // bytes of 255.
        const auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(u >> shift));
    }
    void Float(float f) {
        // Copies the bit pattern without converting the number: 1.0f is 0x3F800000, stored as 00
        // 00 80 3F.
        int32_t bits;
        std::memcpy(&bits, &f, sizeof bits);
        Int(bits);
    }
    // Length-prefixed UTF-8; every string here is shorter than 128 bytes, so one length byte.
    void String(const char* s) {
        Byte(static_cast<uint8_t>(std::strlen(s)));
        bytes += s;
    }
};

// The part sizes must add up to the constants in the header: 17 for the serialization header, 76
// library record, 5 class record, 14 class name, 4 count, 160 names, 10 kinds, 10 types and 4
// library id make 300, kValuesOffset. The values take 40 and the end 1, which gives 341.
Writer Layout(const DatosAGuardar& d) {
    Writer w;
    w.Part("the serialization header");
    w.Byte(0);
    for (int32_t v : {1, -1, 1, 0}) w.Int(v);
    w.Part("the library record");
    w.Byte(12);
    w.Int(2);
    w.String(kLibrary);
    w.Part("the class record");
    w.Byte(5);
    w.Int(1);
    w.Part("the class name");
    w.String("DatosAGuardar");
    w.Part("the member count");
    w.Int(static_cast<int32_t>(kMembers.size()));
    w.Part("the member names");
    for (const char* m : kMembers) w.String(m);
    w.Part("the member kinds");
    for (size_t i = 0; i < kMembers.size(); ++i) w.Byte(0);
    w.Part("the member types");
    for (size_t i = 0; i < kMembers.size(); ++i) w.Byte(i < 8 ? kInt32 : kSingle);
    w.Part("the library id");
    w.Int(2);
    w.Part("the values");
    for (int32_t v : {d.coins, d.nivelMejoraPotencia, d.nivelMejoraLaser, d.nivelPersonaje1,
                      d.nivelPersonaje2, d.nivelPersonaje3, d.nivelPersonaje4, d.nivelPersonaje5})
        w.Int(v);
    w.Float(d.potenciaMejora);
    w.Float(d.potenciaMassPersonaje);
    w.Part("the message end");
    w.Byte(kMessageEnd);
    return w;
}

// Needs four bytes from `at` on and does not check: Decode tests the size first. The cast to
// uint8_t stops a byte above 127 from spreading its sign over the higher ones. 2C 01 00 00 reads
// as 300.
int32_t ReadInt(std::string_view b, size_t at) {
    uint32_t u = 0;
    for (size_t i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
    return static_cast<int32_t>(u);
}

float ReadFloat(std::string_view b, size_t at) {
    const int32_t bits = ReadInt(b, at);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
}

std::string Number(float f) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(f));
    return text;
}

// A value out of range goes back to `first`, and the line says what it was.
void RepairInt(int32_t& value, int32_t lowest, int32_t highest, int32_t first, const char* member,
               const char* range, std::vector<std::string>& out) {
    if (value >= lowest && value <= highest) return;
    out.push_back(std::string(member) + " is " + std::to_string(value) + ", not " + range +
                  " (put back to " + std::to_string(first) + ")");
    value = first;
}

// The power and the mass are bought with the power level: each must be the one its level gives,
// or two later purchases would carry a wrong pair past the top of its range.
void RepairToLevel(float& value, float expected, int32_t nivel, const char* member,
                   std::vector<std::string>& out) {
    // Float sums of the steps may land a hair off the exact value.
    constexpr float kSlack = 1e-4f;
    // A value within the slack is kept as it is; NaN and infinity go on to the repair.
    if (std::isfinite(value) && std::fabs(value - expected) <= kSlack) return;
    out.push_back(std::string(member) + " is " + Number(value) + ", not " + Number(expected) +
                  " as power level " + std::to_string(nivel) + " gives (put back to " +
                  Number(expected) + ")");
    value = expected;
}
}  // namespace

std::string SaveFileFormat::Encode(const DatosAGuardar& datos) { return Layout(datos).bytes; }

std::optional<DatosAGuardar> SaveFileFormat::Decode(std::string_view b, std::string* why) {
    if (b.size() != kSize) {
        Fail(why, (b.size() < kSize ? "too short: " : "too long: ") + std::to_string(b.size()) +
                      " bytes instead of " + std::to_string(kSize));
        return std::nullopt;
    }
    // The default values do not matter, as the comparison skips their bytes.
    const Writer expected = Layout(DatosAGuardar{});
    for (size_t i = 0; i < kSize; ++i) {
        // Skips offsets 300 to 339; the last byte, 340, is compared again.
        if (i >= kValuesOffset && i < kSize - 1) continue;
        if (b[i] == expected.bytes[i]) continue;
        const char* part = expected.parts.front().second;
        // Parts are in order of offset, so the last one starting at or before the byte holds it:
        // byte 100 lies between 98 and 112, in the class name.
        for (const auto& [start, name] : expected.parts) {
            if (start <= i) part = name;
        }
        Fail(why, "not a save record: byte " + std::to_string(i) + " differs, in " + part);
        return std::nullopt;
    }
    DatosAGuardar d;
    int32_t* ints[] = {&d.coins, &d.nivelMejoraPotencia, &d.nivelMejoraLaser, &d.nivelPersonaje1,
                       &d.nivelPersonaje2, &d.nivelPersonaje3, &d.nivelPersonaje4, &d.nivelPersonaje5};
    for (size_t i = 0; i < 8; ++i) *ints[i] = ReadInt(b, kValuesOffset + 4 * i);
    // The eight integers take 32 bytes, so the floats stand at 332 and 336.
    d.potenciaMejora = ReadFloat(b, kValuesOffset + 32);
    d.potenciaMassPersonaje = ReadFloat(b, kValuesOffset + 36);
    return d;
}

std::vector<std::string> SaveFileFormat::Repair(DatosAGuardar& d) {
    std::vector<std::string> out;
    using namespace reglas::mejoras;
    // The messages below spell out "1 to 3", so they have to change along with kNivelMaximo.
    constexpr int kMax = kNivelMaximo;
    RepairInt(d.coins, 0, INT32_MAX, 0, "coins", "0 or more", out);
    // Has to come before the power and mass checks, which count purchases from this level. A level
    // of 9 goes back to 1, so zero purchases are counted and both must have their initial values.
    RepairInt(d.nivelMejoraPotencia, 1, kMax, 1, "nivelMejoraPotencia", "a level 1 to 3", out);
    RepairInt(d.nivelMejoraLaser, 1, kMax, 1, "nivelMejoraLaser", "a level 1 to 3", out);
    int32_t* personajes[] = {&d.nivelPersonaje1, &d.nivelPersonaje2, &d.nivelPersonaje3,
                             &d.nivelPersonaje4, &d.nivelPersonaje5};
    for (size_t i = 0; i < 5; ++i)
        RepairInt(*personajes[i], 1, kMax, 1, kMembers[3 + i], "a level 1 to 3", out);
    // The power and the mass follow the (good) power level.
    const auto compras = static_cast<float>(d.nivelMejoraPotencia - 1);
    // Level 2 means one purchase: the initial power plus one step.
    RepairToLevel(d.potenciaMejora, kPotenciaInicial + kPotenciaPorNivel * compras,
                  d.nivelMejoraPotencia, "potenciaMejora", out);
    RepairToLevel(d.potenciaMassPersonaje, kMasaInicial + kMasaPorNivel * compras,
                  d.nivelMejoraPotencia, "potenciaMassPersonaje", out);
    return out;
}
