/*
 * Loads a JSON file into a sorted map of ints and floats, serves reads and changes from memory,
 * and writes the whole map back on Flush. Open sets the path and sorts the result of reading: a
 * missing file gives an empty store, a wholly unusable one goes to OpenDamaged and one with some
 * bad entries to OpenPartly. Two flags then steer Flush: m_dirty says that there are changes to
 * write, and m_keepFile forbids replacing the file at the path.
 */
#include "engine/core/Settings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"

namespace eng {

namespace {
using Kind = StoredFile::Kind;

// The whole number of an {"int": n} entry, when it fits a 32-bit int.
bool ReadInt(const nlohmann::json& n, int& out) {
    // True for signed and unsigned whole numbers, but not for 5.0, which the parser holds as a
    // floating-point number.
    if (!n.is_number_integer()) return false;
    // A number too big for a signed 64-bit value would wrap when read as one.
    if (n.is_number_unsigned() && n.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
        return false;
    const int64_t v = n.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

bool ReadFloat(const nlohmann::json& n, float& out) {
    // Whole numbers pass too, so {"float": 1} reads as 1.0.
    if (!n.is_number()) return false;
    const double v = n.get<double>();
    // The range is checked while the value is still a double, because converting one beyond
    // float's range is undefined; 1e39 is refused here.
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

// The first few of a list, and how many more there are.
std::string Joined(const std::vector<std::string>& list) {
    constexpr size_t kShown = 5;
    std::string text;
    // For seven entries this joins the first five with semicolons, and the next line adds "; and 2
    // more".
    for (size_t i = 0; i < list.size() && i < kShown; ++i) text += (i ? "; " : "") + list[i];
    if (list.size() > kShown) text += "; and " + std::to_string(list.size() - kShown) + " more";
    return text;
}
}  // namespace

void Settings::Report(const std::string& what) const {
    std::fprintf(stderr, "settings: %s %s\n", m_path.c_str(), what.c_str());
}

void Settings::Open(const std::string& path) {
    m_path = path;
    m_values.clear();
    m_dirty = false;
    m_keepFile = false;
    if (path.empty()) return;
    RemoveStaleTemporaries(path);
    StoredFile file = ReadStoredFile(path, kMaxFileBytes);
    std::string error = "not a store";
    std::vector<std::string> dropped;
    switch (file.kind) {
        case Kind::Missing:
            // A missing file is no error: m_keepFile stays false, so the first change can create
            // it.
            return;
        case Kind::Unreadable:
            // The contents may still be good, so Flush is barred from the path until another Open
            // clears the flag.
            m_keepFile = true;
            Report("cannot be read (" + file.why +
                   "); it is left as it is and nothing is stored over it until it can be read");
            return;
        case Kind::NotAFile:
        case Kind::TooLarge:
            OpenDamaged(file.why);
            return;
        case Kind::Read:
            // On failure Parse leaves m_values alone, and they were cleared above, so OpenDamaged
            // begins with an empty store.
            if (!Parse(file.bytes, &error, &dropped)) {
                OpenDamaged(error);
            } else if (!dropped.empty()) {
                OpenPartly(file.bytes, dropped);
            }
            return;
    }
}

// Nothing of it can be used: moved aside, and the store starts empty.
void Settings::OpenDamaged(const std::string& why) {
    std::string error;
    const std::string aside = MoveAside(m_path, &error);
    if (aside.empty()) {
        // With no copy aside, the file at the path is the only one there is, so later changes stay
        // in memory.
        m_keepFile = true;
        Report("is damaged (" + why + ") and " + error +
               "; starting with empty settings, and nothing is stored over it");
        return;
    }
    Report("is damaged (" + why + "); starting with empty settings, the old file is kept as " +
           aside);
}

// Some entries are bad: the file is copied aside as it was and written back with the good ones.
void Settings::OpenPartly(const std::string& bytes, const std::vector<std::string>& dropped) {
    std::string error;
    const std::string aside = CopyAside(m_path, bytes, &error);
    const std::string what = "has entries that are not stored values (" + Joined(dropped) +
                             "); the other " + std::to_string(m_values.size()) + " are kept";
    if (aside.empty()) {
        // The good entries remain readable in memory; only writing is barred, because it would
        // lose the bad ones for good.
        m_keepFile = true;
        Report(what + ", but " + error + ", so nothing is stored over it");
        return;
    }
    Report(what + " and the old file is kept as " + aside);
    // Parse does not mark the store as changed and Flush skips an unchanged one, so the flag is
    // set by hand to get the file rewritten now.
    m_dirty = true;
    Flush();
}

int Settings::GetInt(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    // Types are not converted: a key that holds a float reads as 0 here, just like a missing key.
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return 0;
}

// Mirrors GetInt: after SetInt("a", 5), GetFloat("a") gives 0, while HasKey("a") is true.
float Settings::GetFloat(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0;
}

void Settings::SetInt(const std::string& key, int value) {
    // The assignment also changes the type held, so a float stored earlier under this key is
    // replaced.
    m_values[key] = value;
    m_dirty = true;
}

void Settings::SetFloat(const std::string& key, float value) {
    m_values[key] = value;
    m_dirty = true;
}

void Settings::Clear() {
    m_values.clear();
    // Marked as changed so that the next Flush writes an empty object over the old entries.
    m_dirty = true;
}

std::string Settings::Serialize() const {
    // A sorted object, like the values: each key goes in at its place in logarithmic time.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        if (auto* i = std::get_if<int>(&value)) {
            // The inner braces form a key and value pair, so the library builds an object such as
            // {"int": 5} and not an array.
            j[key] = {{"int", *i}};
        } else {
            j[key] = {{"float", std::get<float>(value)}};
        }
    }
    return j.dump(1) + "\n";
}

bool Settings::Parse(const std::string& text, std::string* error,
                     std::vector<std::string>* dropped) {
    // The last argument turns exceptions off; malformed text comes back as a discarded value
    // instead.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    // Collected apart from m_values, so that a key absent from the text does not survive from the
    // old store.
    std::map<std::string, Value> values;
    for (auto& [key, entry] : j.items()) {
        // Exactly one member is required: {"int": 5, "float": 0.5} is dropped, as nothing says
        // which of the two counts.
        const bool single = entry.is_object() && entry.size() == 1;
        int i = 0;
        float f = 0;
        if (single && entry.contains("int") && ReadInt(entry["int"], i)) {
            values[key] = i;
        } else if (single && entry.contains("float") && ReadFloat(entry["float"], f)) {
            values[key] = f;
        } else if (dropped) {
            // Dumping the key as JSON puts it in quotes and escapes control characters, which
            // keeps the report readable.
            dropped->push_back(nlohmann::json(key).dump() +
                               " is not {\"int\": a 32-bit whole number}"
                               " or {\"float\": a 32-bit float}");
        }
    }
    m_values = std::move(values);
    return true;
}

bool Settings::Flush() {
    if (!m_dirty) return true;
    if (m_path.empty()) {
        // A store without a path lives in memory only, so there is nothing left to write and this
        // counts as success.
        m_dirty = false;
        return true;
    }
    std::string error =
        m_path + " is not written, so as not to replace the file that could not be kept";
    // m_keepFile is tested first, so a barred store never reaches the write and reports the
    // message prepared above. On failure m_dirty stays set, and the next Flush tries again.
    if (!m_keepFile && WriteFileAtomic(m_path, Serialize(), &error)) {
        m_dirty = false;
        // A success rearms the report, so a later failure is announced again.
        m_reportedWriteFailure = false;
        return true;
    }
    // Said once: the store keeps trying at the end of every frame that changes it.
    if (!m_reportedWriteFailure) std::fprintf(stderr, "settings: %s\n", error.c_str());
    m_reportedWriteFailure = true;
    return false;
}

}  // namespace eng
