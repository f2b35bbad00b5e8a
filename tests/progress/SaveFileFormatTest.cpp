// The save file's exact bytes, built here independently from the record's description.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "progress/SaveFileFormat.h"

namespace {
// The record's layout written out by hand: header, library, class with members and types.
std::string ExpectedPrefix() {
    // Offsets that the tests below use follow from these writes: header 0 to 16, library 17 to 92,
    // class record 93 to 98 with its name from 99, member count at 112, member names 116 to 275,
    // kinds 276 to 285, types 286 to 295, library id 296 to 299. The 300 bytes are the same for
    // every record; only what follows them varies.
    std::string s;
    // Low byte first. The cast to unsigned gives negative values a plain bit pattern to shift, so
    // -1 becomes four 0xff bytes.
    auto i32 = [&](int32_t v) {
        for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((static_cast<uint32_t>(v) >> (8 * k)) & 0xff));
    };
    // One length byte, then the text without a terminator. The longest text here has 70
    // characters; one byte could not hold a length above 255.
    auto str = [&](const std::string& t) {
        s.push_back(static_cast<char>(t.size()));
        s += t;
    };
    s.push_back(0);   // serialization header
    i32(1);
    i32(-1);
    i32(1);
    i32(0);
    s.push_back(12);  // library
    i32(2);
    str("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    s.push_back(5);   // class with members and types
    i32(1);
    str("DatosAGuardar");
    i32(10);
    // The order matters: it is also the order of the values after the prefix, eight ints and then
    // two floats.
    for (const char* m : {"coins", "nivelMejoraPotencia", "nivelMejoraLaser", "nivelPersonaje1",
                          "nivelPersonaje2", "nivelPersonaje3", "nivelPersonaje4",
                          "nivelPersonaje5", "potenciaMejora", "potenciaMassPersonaje"})
        str(m);
    // One byte per member for the kinds, then one per member for the types: eight ints and two
    // floats make the ten.
    s += std::string(10, '\0');
    s += std::string(8, '\x08');
    s += std::string(2, '\x0b');
    i32(2);
    return s;
}

// Reads four bytes, low byte first, whatever the byte order of the machine. The caller must make
// sure that at + 4 is within the string.
int32_t IntAt(const std::string& b, size_t at) {
    uint32_t u = 0;
    // Going through uint8_t first keeps a byte of 0x80 or more from being sign-extended where char
    // is signed, which would set all the higher bits.
    for (size_t k = 0; k < 4; ++k) u |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + k])) << (8 * k);
    return static_cast<int32_t>(u);
}

float FloatAt(const std::string& b, size_t at) {
    const int32_t bits = IntAt(b, at);
    float f;
    // Copying the bits keeps the float exact and avoids reading an int32_t through a float
    // pointer, which the language does not allow.
    std::memcpy(&f, &bits, 4);
    return f;
}

// A record that Repair leaves alone: power level 2 is one purchase above level 1, so the power is
// 22 + 2 = 24 and the mass 1.3 + 0.2 = 1.5. The repair tests rely on this, since they spoil one
// value and expect one line.
DatosAGuardar Sample() {
    DatosAGuardar d;
    d.coins = 120;
    d.nivelMejoraPotencia = 2;
    d.nivelMejoraLaser = 3;
    d.nivelPersonaje1 = 1;
    d.nivelPersonaje2 = 2;
    d.nivelPersonaje3 = 1;
    d.nivelPersonaje4 = 3;
    d.nivelPersonaje5 = 1;
    d.potenciaMejora = 24;
    d.potenciaMassPersonaje = 1.5f;
    return d;
}

TEST(SaveFileFormat, WritesTheRecordByteForByte) {
    const std::string bytes = SaveFileFormat::Encode(Sample());
    // The size is 300 bytes of prefix, ten values of 4 bytes and one end byte. It must hold before
    // the reads at fixed offsets below.
    ASSERT_EQ(bytes.size(), 341u);
    const std::string prefix = ExpectedPrefix();
    ASSERT_EQ(prefix.size(), 300u);
    EXPECT_EQ(bytes.substr(0, 300), prefix);
    const int32_t ints[] = {120, 2, 3, 1, 2, 1, 3, 1};
    // Ints start right after the prefix, so the last one, i = 7, is at 328 and the two floats
    // follow at 332 and 336.
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(IntAt(bytes, 300 + 4 * i), ints[i]) << "int " << i;
    EXPECT_EQ(FloatAt(bytes, 332), 24.0f);
    EXPECT_EQ(FloatAt(bytes, 336), 1.5f);
    EXPECT_EQ(bytes[340], '\x0b');
}

TEST(SaveFileFormat, ReadsBackWhatItWrites) {
    std::string why;
    auto d = SaveFileFormat::Decode(SaveFileFormat::Encode(Sample()), &why);
    // A failed Decode stops the test here, before the result is dereferenced, and shows the reason
    // it gave.
    ASSERT_TRUE(d) << why;
    EXPECT_EQ(d->coins, 120);
    EXPECT_EQ(d->nivelMejoraLaser, 3);
    EXPECT_EQ(d->nivelPersonaje4, 3);
    EXPECT_EQ(d->potenciaMejora, 24.0f);
    EXPECT_EQ(d->potenciaMassPersonaje, 1.5f);
}

TEST(SaveFileFormat, RejectsEverythingThatIsNotTheRecord) {
    const std::string good = SaveFileFormat::Encode(Sample());
    // Copies the good record and changes a single byte, so the fault reported can only come from
    // that byte.
    auto with = [&](size_t at, char byte) {
        std::string b = good;
        b[at] = byte;
        return b;
    };
    // The offsets fall inside the parts named: 95 is in the class id, 100 is the second letter of
    // the class name, 120 the \"n\" of \"coins\", 280 the fifth kind and 290 the fifth type. The
    // block of zeros has the right length and a matching byte 0, so the first difference is at
    // byte 1, where the header holds a 1.
    const std::pair<std::string, const char*> cases[] = {
        {"", "too short: 0 bytes"},
        {good.substr(0, 340), "too short: 340"},
        {good + "x", "too long: 342"},
        {std::string(341, '\0'), "byte 1 differs, in the serialization header"},
        {with(0, 1), "byte 0 differs, in the serialization header"},
        {with(5, 2), "byte 5 differs, in the serialization header"},
        {with(30, 'a'), "in the library record"},
        {with(95, 'X'), "in the class record"},
        {with(100, 'X'), "in the class name"},
        {with(120, 'K'), "in the member names"},
        {with(280, 1), "in the member kinds"},
        {with(290, 11), "in the member types"},
        {with(296, 3), "in the library id"},
        {with(340, 0), "byte 340 differs, in the message end"},
    };
    for (const auto& [bytes, fault] : cases) {
        std::string why;
        EXPECT_FALSE(SaveFileFormat::Decode(bytes, &why)) << fault;
        // A substring is enough, so a case may leave out the byte number or the rest of the
        // message.
        EXPECT_NE(why.find(fault), std::string::npos) << "expected \"" << fault << "\", got \"" << why << "\"";
    }
}

// A value out of range costs that value only: it goes back to its first-run value (the power and
// the mass to those of the power level) and the line names it.
TEST(SaveFileFormat, RepairPutsBackOnlyTheValuesOutOfRange) {
    // One spoiled value: spoil changes the sample record, expect turns another sample into the
    // record the repair must give, and line is text that the single repair line must contain.
    struct Case {
        const char* what;
        void (*spoil)(DatosAGuardar&);
        void (*expect)(DatosAGuardar&);
        const char* line;
    };
    const Case cases[] = {
        {"aiming level 7", [](DatosAGuardar& d) { d.nivelMejoraLaser = 7; },
         [](DatosAGuardar& d) { d.nivelMejoraLaser = 1; },
         "nivelMejoraLaser is 7, not a level 1 to 3 (put back to 1)"},
        {"negative coins", [](DatosAGuardar& d) { d.coins = -2147483643; },
         [](DatosAGuardar& d) { d.coins = 0; },
         "coins is -2147483643, not 0 or more (put back to 0)"},
        {"character level 0", [](DatosAGuardar& d) { d.nivelPersonaje5 = 0; },
         [](DatosAGuardar& d) { d.nivelPersonaje5 = 1; }, "nivelPersonaje5 is 0"},
        {"power 3e38", [](DatosAGuardar& d) { d.potenciaMejora = 3e38f; },
         [](DatosAGuardar& d) { d.potenciaMejora = 24; },
         "potenciaMejora is 3e+38, not 24 as power level 2 gives (put back to 24)"},
        {"power -1e30", [](DatosAGuardar& d) { d.potenciaMejora = -1e30f; },
         [](DatosAGuardar& d) { d.potenciaMejora = 24; }, "potenciaMejora is -1e+30"},
        {"power not a number",
         [](DatosAGuardar& d) { d.potenciaMejora = std::numeric_limits<float>::quiet_NaN(); },
         [](DatosAGuardar& d) { d.potenciaMejora = 24; }, "potenciaMejora is nan"},
        {"mass infinite",
         [](DatosAGuardar& d) { d.potenciaMassPersonaje = std::numeric_limits<float>::infinity(); },
         [](DatosAGuardar& d) { d.potenciaMassPersonaje = 1.5f; }, "potenciaMassPersonaje is inf"},
        // Each value in its range, but not the pair its level gives: two purchases would carry
        // them past the top (power 30, mass 2.1).
        {"level 2 with power 26", [](DatosAGuardar& d) { d.potenciaMejora = 26; },
         [](DatosAGuardar& d) { d.potenciaMejora = 24; },
         "potenciaMejora is 26, not 24 as power level 2 gives (put back to 24)"},
        {"level 2 with mass 1.3", [](DatosAGuardar& d) { d.potenciaMassPersonaje = 1.3f; },
         [](DatosAGuardar& d) { d.potenciaMassPersonaje = 1.5f; },
         "potenciaMassPersonaje is 1.3, not 1.5 as power level 2 gives"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DatosAGuardar d = Sample();
        c.spoil(d);
        // The file keeps the value as it was: the reader returns it, the repair judges it.
        std::string why;
        auto read = SaveFileFormat::Decode(SaveFileFormat::Encode(d), &why);
        ASSERT_TRUE(read) << why;
        const std::vector<std::string> lines = SaveFileFormat::Repair(*read);
        // Exactly one line shows that the other nine values were not touched, and makes lines[0]
        // valid.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
        DatosAGuardar expected = Sample();
        c.expect(expected);
        // Comparing the encoded bytes covers all ten fields at once, floats bit for bit.
        EXPECT_EQ(SaveFileFormat::Encode(*read), SaveFileFormat::Encode(expected));
        EXPECT_TRUE(SaveFileFormat::Repair(*read).empty()) << "a repaired record is good";
    }
}

// A power level out of range takes the power and the mass with it, and the pair then follows the
// level: level 1 with power 26, and level 99 with power 24, both end at power 22 and mass 1.3.
TEST(SaveFileFormat, RepairMakesThePowerAndMassFollowTheLevel) {
    struct Case {
        int32_t nivel;
        float potencia, masa;
        size_t lines;
    };
    // Level 1 wants 22 and 1.3, so 26 and 1.7 give two lines. Level 99 is itself put back to 1,
    // and then 24 and 1.5 are wrong too: three lines. Level 3 wants 26 and 1.7, so only the power
    // of 22 gives a line.
    for (const Case& c : {Case{1, 26, 1.7f, 2}, Case{99, 24, 1.5f, 3}, Case{3, 22, 1.7f, 1}}) {
        SCOPED_TRACE(c.nivel);
        DatosAGuardar d = Sample();
        d.nivelMejoraPotencia = c.nivel;
        d.potenciaMejora = c.potencia;
        d.potenciaMassPersonaje = c.masa;
        EXPECT_EQ(SaveFileFormat::Repair(d).size(), c.lines);
        // Read after the repair, so it counts purchases from the repaired level: 0 for the case
        // that came in as level 99.
        const float compras = static_cast<float>(d.nivelMejoraPotencia - 1);
        EXPECT_FLOAT_EQ(d.potenciaMejora, 22 + 2 * compras);
        EXPECT_FLOAT_EQ(d.potenciaMassPersonaje, 1.3f + 0.2f * compras);
        // Bought up to the top from there, the pair stays in range.
        for (int i = d.nivelMejoraPotencia; i < 3; ++i) {
            // Level, power and mass must move together, as Repair judges the pair by the level.
            // From level 1 this runs twice and ends at 26 and about 1.7; from level 3 it does not
            // run.
            ++d.nivelMejoraPotencia;
            d.potenciaMejora += 2;
            d.potenciaMassPersonaje += 0.2f;
        }
        EXPECT_TRUE(SaveFileFormat::Repair(d).empty());
    }
}

TEST(SaveFileFormat, EveryReachableRecordNeedsNoRepair) {
    for (int nivel = 1; nivel <= 3; ++nivel) {
        DatosAGuardar d;
        // The levels below 3 take the lowest coin count allowed and level 3 the highest an int32_t
        // holds, so both ends must pass.
        d.coins = nivel == 3 ? std::numeric_limits<int32_t>::max() : 0;
        d.nivelMejoraPotencia = d.nivelMejoraLaser = d.nivelPersonaje3 = nivel;
        float power = 22, mass = 1.3f;
        // The steps are added one by one, not multiplied, because repeated float additions can
        // round differently; Repair must accept that result too.
        for (int i = 1; i < nivel; ++i) {
            power += 2;
            mass += 0.2f;
        }
        d.potenciaMejora = power;
        d.potenciaMassPersonaje = mass;
        EXPECT_TRUE(SaveFileFormat::Repair(d).empty()) << "level " << nivel;
    }
}
}  // namespace
