/*
 * Holds a map of int and float values and keeps it in a JSON file, where each key maps to an
 * object with one field naming the type. Open reads the file and sorts the outcome: missing,
 * unreadable, damaged as a whole, or partly faulty. Changes only mark the store dirty, and Flush
 * writes it out. A non-empty m_keepFile says why the file on disk must not be replaced, and it
 * blocks writing until the next Open. When m_storage is set, Flush hands the work to its Commit
 * instead.
 */
#include "engine/core/Settings.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <set>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/JsonWatcher.h"
#include "engine/core/Storage.h"

namespace eng {

namespace {
using Kind = StoredFile::Kind;

// The whole number of an {"int": n} entry, when it fits a 32-bit int.
bool ReadInt(const nlohmann::json& n, int& out) {
    // The parser takes 3.0 for a float, so it is refused here although it is whole.
    if (!n.is_number_integer()) return false;
    // A number too big for a signed 64-bit value would wrap when read as one.
    if (n.is_number_unsigned() && n.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX))
        return false;
    const int64_t v = n.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) return false;
    out = static_cast<int>(v);
    return true;
}

// Whole numbers pass too, so {"float": 2} reads as 2.0. The range is checked in double because
// narrowing a value such as 1e39 to float would be undefined.
bool ReadFloat(const nlohmann::json& n, float& out) {
    if (!n.is_number()) return false;
    const double v = n.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(v);
    return true;
}

// Names every key of the store, and every field of an entry, given more than once.
class Twice : public JsonWatcher {
public:
    explicit Twice(std::vector<std::string>& out) : m_out(out) {}

private:
    void Opened(bool) override { ++m_depth; }
    void Closed() override { --m_depth; }
    void Key(const std::string& name) override {
        // Depth 1 is the store itself and depth 2 an entry's fields; keys nested deeper are
        // ignored. A key given three times is reported two times, as each repeat adds a line.
        if (m_depth == 1) {
            // Dumping the name quotes and escapes it for the message.
            m_key = nlohmann::json(name).dump();
            m_fields.clear();
            if (!m_keys.insert(name).second) m_out.push_back(m_key + " is given twice");
        } else if (m_depth == 2 && !m_fields.insert(name).second) {
            m_out.push_back(m_key + " gives \"" + name + "\" twice");
        }
    }

    std::vector<std::string>& m_out;
    int m_depth = 0;
    std::set<std::string> m_keys;
    std::set<std::string> m_fields;
    std::string m_key;
};

// The first few of a list, and how many more there are.
std::string Joined(const std::vector<std::string>& list) {
    constexpr size_t kShown = 5;
    std::string text;
    // Seven faults give the first five, then "; and 2 more".
    for (size_t i = 0; i < list.size() && i < kShown; ++i) text += (i ? "; " : "") + list[i];
    if (list.size() > kShown) text += "; and " + std::to_string(list.size() - kShown) + " more";
    return text;
}
}  // namespace

void Settings::Report(const std::string& what) const {
    std::fprintf(stderr, "settings: %s %s\n", m_path.c_str(), what.c_str());
}

void Settings::Open(const std::string& path, bool mayChangeFile) {
    m_path = path;
    m_values.clear();
    m_dirty = false;
    m_keepFile.clear();
    if (path.empty()) return;
    if (mayChangeFile) RemoveStaleTemporaries(path);
    StoredFile file = ReadStoredFile(path, kMaxFileBytes);
    std::string error = "not a store";
    std::vector<std::string> faults, twice;
    switch (file.kind) {
        // No file is no fault: the store starts empty and the path stays open for a later Flush.
        case Kind::Missing:
            return;
        case Kind::Unreadable:
            m_keepFile = path + " could not be read at start";
            Report("cannot be read (" + file.why +
                   "); it is left as it is and nothing is stored over it until it can be read");
            return;
        case Kind::NotAFile:
        case Kind::TooLarge:
            OpenDamaged(file.why, mayChangeFile);
            return;
        case Kind::Read:
            if (!Parse(file.bytes, &error, &faults, &twice)) {
                OpenDamaged(error, mayChangeFile);
                return;
            }
            // Parse succeeds even when it drops entries or meets repeated keys, so a repeat alone
            // is enough to have the file copied aside and rewritten.
            faults.insert(faults.end(), twice.begin(), twice.end());
            if (!faults.empty()) OpenPartly(file.bytes, faults, mayChangeFile);
            return;
    }
}

// Nothing of it can be used: moved aside, and the store starts empty.
void Settings::OpenDamaged(const std::string& why, bool mayChangeFile) {
    if (!mayChangeFile) {
        // Setting this makes FileToWrite refuse, so later changes live in memory only.
        m_keepFile = m_path + " is another copy's to mend";
        Report("is damaged (" + why + "); starting with empty settings, and the file is left to "
               "the copy of the game that owns it");
        return;
    }
    std::string error;
    const std::string aside = MoveAside(m_path, &error);
    if (aside.empty()) {
        m_keepFile = m_path + " could not be kept aside";
        Report("is damaged (" + why + ") and " + error +
               "; starting with empty settings, and nothing is stored over it");
        return;
    }
    // m_keepFile stays empty, so a new file may take the freed path, but only once a value
    // changes, as the store is not dirty.
    Report("is damaged (" + why + "); starting with empty settings, the old file is kept as " +
           aside);
}

// Some entries are bad: the file is copied aside as it was and written back with the good ones.
void Settings::OpenPartly(const std::string& bytes, const std::vector<std::string>& faults,
                          bool mayChangeFile) {
    const std::string what = "has faulty entries (" + Joined(faults) + "); the other " +
                             std::to_string(m_values.size()) + " are kept";
    if (!mayChangeFile) {
        m_keepFile = m_path + " is another copy's to mend";
        Report(what + ", and the file is left to the copy of the game that owns it");
        return;
    }
    std::string error;
    // Copied rather than moved, so the path keeps its file until the mended one replaces it.
    const std::string aside = CopyAside(m_path, bytes, &error);
    if (aside.empty()) {
        m_keepFile = m_path + " could not be kept aside";
        Report(what + ", but " + error + ", so nothing is stored over it");
        return;
    }
    Report(what + " and the old file is kept as " + aside);
    // Parse fills the values without marking them changed, so without this Flush would take the
    // store for saved and leave the faulty file in place.
    m_dirty = true;
    Flush();
}

// Types are not converted: a key that is absent or holds a float gives 0, the same as a stored 0.
int Settings::GetInt(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    if (auto* i = std::get_if<int>(&it->second)) return *i;
    return 0;
}

float Settings::GetFloat(const std::string& key) const {
    auto it = m_values.find(key);
    if (it == m_values.end()) return 0;
    if (auto* f = std::get_if<float>(&it->second)) return *f;
    return 0;
}

// Storing the value a key holds already changes nothing, so it writes nothing.
template <class T>
void Settings::Set(const std::string& key, T value) {
    // Leaves an existing value alone, so the old one can still be compared below.
    auto [it, added] = m_values.try_emplace(key, value);
    if (added) {
        m_dirty = true;
        return;
    }
    // Null when the key holds the other type, so storing 1.0 over the int 1 counts as a change.
    const T* now = std::get_if<T>(&it->second);
    // NaN never equals itself, so without the second test storing it again would dirty the store
    // each time. Zero and minus zero compare equal, so one does not replace the other.
    if (now && (*now == value || (std::isnan(static_cast<double>(*now)) &&
                                  std::isnan(static_cast<double>(value)))))
        return;
    it->second = value;
    m_dirty = true;
}

void Settings::SetInt(const std::string& key, int value) { Set(key, value); }

void Settings::SetFloat(const std::string& key, float value) { Set(key, value); }

void Settings::Clear() {
    m_values.clear();
    m_dirty = true;
}

std::string Settings::Serialize() const {
    // A sorted object, like the values: each key goes in at its place in logarithmic time.
    nlohmann::json j = nlohmann::json::object();
    for (const auto& [key, value] : m_values) {
        if (auto* i = std::get_if<int>(&value)) {
            j[key] = {{"int", *i}};
        } else {
            // The float is widened to double exactly and printed with enough digits to read back
            // the same: 0.1f is written as 0.10000000149011612 and narrows to 0.1f again.
            j[key] = {{"float", std::get<float>(value)}};
        }
    }
    // Compact: an indented copy of a large store would outgrow what the reader takes.
    return j.dump() + "\n";
}

bool Settings::Parse(const std::string& text, std::string* error,
                     std::vector<std::string>* dropped, std::vector<std::string>* twice) {
    // With exceptions turned off, bad text comes back as a discarded value, tested next.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        if (error) *error = "not a JSON object";
        return false;
    }
    // Gathered apart and moved in at the end, so text that is refused leaves the current values
    // untouched.
    std::map<std::string, Value> values;
    for (auto& [key, entry] : j.items()) {
        // Exactly one field is allowed, so {"int": 1, "float": 2} is dropped rather than one of
        // them being picked.
        const bool single = entry.is_object() && entry.size() == 1;
        int i = 0;
        float f = 0;
        if (single && entry.contains("int") && ReadInt(entry["int"], i)) {
            values[key] = i;
        } else if (single && entry.contains("float") && ReadFloat(entry["float"], f)) {
            values[key] = f;
        } else if (dropped) {
            dropped->push_back(nlohmann::json(key).dump() +
                               " is not {\"int\": a 32-bit whole number}"
                               " or {\"float\": a 32-bit float}");
        }
    }
    m_values = std::move(values);
    // The parsed object has already merged repeated keys, keeping the last value, so finding them
    // takes a second reading of the text.
    if (twice) {
        Twice watcher(*twice);
        watcher.Watch(text);
    }
    return true;
}

std::optional<std::string> Settings::FileToWrite(std::string* why) const {
    if (!m_keepFile.empty()) {
        if (why) *why = m_path + " is not written, so as not to replace the file: " + m_keepFile;
        return std::nullopt;
    }
    std::string bytes = Serialize();
    // Open reads with the same limit, so a larger file would be turned away as too large at the
    // next start.
    if (bytes.size() > kMaxFileBytes) {
        if (why)
            *why = m_path + " is not written: the store has grown to " +
                   std::to_string(bytes.size()) + " bytes, more than the " +
                   std::to_string(kMaxFileBytes) + " it may hold, and the file keeps what it held";
        return std::nullopt;
    }
    return bytes;
}

bool Settings::Flush() {
    if (m_storage) return m_storage->Commit();
    if (!m_dirty) return true;
    // A store without a path lives in memory only, so there is nothing to write and the flush
    // succeeds.
    if (m_path.empty()) {
        m_dirty = false;
        return true;
    }
    std::string error;
    std::optional<std::string> bytes = FileToWrite(&error);
    // The error text comes from whichever step failed. The store then stays dirty, so the next
    // Flush tries again.
    if (bytes && WriteFileAtomic(m_path, *bytes, &error)) {
        m_dirty = false;
        m_reportedWriteFailure = false;
        return true;
    }
    // Reported once per run of failures; a successful write arms the message again.
    if (!m_reportedWriteFailure) std::fprintf(stderr, "settings: %s\n", error.c_str());
    m_reportedWriteFailure = true;
    return false;
}

}  // namespace eng
