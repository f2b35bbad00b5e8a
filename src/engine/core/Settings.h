#pragma once
// The key-value settings store: whole numbers and floats under string keys, kept in one file of
// the data folder. A missing key reads as 0. Changes are written at the end of the frame (or on
// Flush) through a temporary file, so a crash leaves the old or the new file whole. A damaged
// file is reported once and read as empty; it is kept aside, never lost.

#include <map>
#include <string>
#include <variant>

namespace eng {

class Settings {
public:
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
    // Replaces the values from file text; false (and no change) when the text is not a store.
    bool Parse(const std::string& text, std::string* error);

private:
    using Value = std::variant<int, float>;
    std::map<std::string, Value> m_values;
    std::string m_path;
    bool m_dirty = false;
    bool m_reportedWriteFailure = false;
};

}  // namespace eng
