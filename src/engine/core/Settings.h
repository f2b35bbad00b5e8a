#pragma once
// The key-value settings store: whole numbers and floats under string keys, kept in one file of
// the data folder. A missing key reads as 0. Changes are written at the end of the frame (or on
// Flush) through a temporary file, so a crash leaves the old or the new file whole.
//
// What the file held is never lost. A damaged file is reported once and kept aside
// ("settings.json.damaged", never replacing an earlier copy): when only some entries are bad the
// others are kept and the store is written back without them at once; when the whole file is not
// a store it is moved aside and the store starts empty. A file that cannot be read (its
// permissions) or cannot be kept aside is left as it is, and the store writes nothing over it.

#include <cstddef>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Settings {
public:
    // No store is that long; a longer file is not read (it is not ours).
    static constexpr size_t kMaxFileBytes = 32u << 20;

    Settings() = default;
    // Reads the store from `path` (an empty path keeps the store in memory only).
    void Open(const std::string& path);
    const std::string& path() const { return m_path; }

    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void Clear();

    bool dirty() const { return m_dirty; }
    // Writes pending changes; false when the file could not be written (the values stay).
    bool Flush();

    // The store as the file holds it: {"key": {"int": 5}} / {"key": {"float": 0.5}}.
    std::string Serialize() const;
    // Replaces the values from file text. False (and no change) when the text is not a store at
    // all; otherwise the good entries replace the values and `dropped` (when given) receives
    // the entries that were left out, as "\"key\": why".
    bool Parse(const std::string& text, std::string* error,
               std::vector<std::string>* dropped = nullptr);

private:
    using Value = std::variant<int, float>;
    void Report(const std::string& what) const;
    void OpenDamaged(const std::string& why);
    void OpenPartly(const std::string& bytes, const std::vector<std::string>& dropped);

    std::map<std::string, Value> m_values;
    std::string m_path;
    bool m_dirty = false;
    bool m_reportedWriteFailure = false;
    // The file at the path could not be read or kept aside: nothing is written over it.
    bool m_keepFile = false;
};

}  // namespace eng
