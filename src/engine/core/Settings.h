#pragma once
// The key-value settings store: whole numbers and floats under string keys, kept in one file of
// the data folder. A missing key reads as 0. Changes are written at the end of the frame (or on
// Flush) through a temporary file, so a crash leaves the old or the new file whole; an engine's
// store is written by its Storage, together with the other stored files that change with it.
//
// What the file held is never lost. A damaged file is reported once and kept aside
// ("settings.json.damaged", never replacing an earlier copy): when only some entries are bad (not
// a stored value, or a key given twice) the others are kept and the store is written back without
// them at once; when the whole file is not a store it is moved aside and the store starts empty.
// A file that cannot be read (its permissions) or cannot be kept aside is left as it is, and the
// store writes nothing over it; so is a store that has grown past what the reader takes.

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

class Storage;

class Settings {
public:
    // No store is that long; a longer file is not read (it is not ours), and none is written.
    static constexpr size_t kMaxFileBytes = 32u << 20;

    Settings() = default;
    // Reads the store from `path` (an empty path keeps the store in memory only). When it may
    // not change the file (another copy of the program owns it), a damaged file is only read.
    void Open(const std::string& path, bool mayChangeFile = true);
    const std::string& path() const { return m_path; }
    // Flush hands the writing to `storage` from then on.
    void WriteThrough(Storage* storage) { m_storage = storage; }

    int GetInt(const std::string& key) const;
    float GetFloat(const std::string& key) const;
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    bool HasKey(const std::string& key) const { return m_values.count(key) != 0; }
    void Clear();

    // Changes not yet in the file.
    bool dirty() const { return m_dirty; }
    // Writes pending changes; false when the file could not be written (the values stay).
    bool Flush();
    // The file as it is to be written now, or nothing (with `why`) when it must not be: the file
    // at the path is left as it is, or the store has grown past kMaxFileBytes.
    std::optional<std::string> FileToWrite(std::string* why) const;
    // The pending changes are in the file now.
    void Written() { m_dirty = false; }

    // The store as the file holds it, on one line: {"key":{"int":5},"other":{"float":0.5}}.
    std::string Serialize() const;
    // Replaces the values from file text. False (and no change) when the text is not a store at
    // all; otherwise the good entries replace the values and `dropped` (when given) receives
    // the entries that were left out, as "\"key\": why", and `twice` the keys given more than
    // once (the last one given is kept, as JSON readers do).
    bool Parse(const std::string& text, std::string* error,
               std::vector<std::string>* dropped = nullptr,
               std::vector<std::string>* twice = nullptr);

private:
    using Value = std::variant<int, float>;
    void Report(const std::string& what) const;
    void OpenDamaged(const std::string& why, bool mayChangeFile);
    void OpenPartly(const std::string& bytes, const std::vector<std::string>& faults,
                    bool mayChangeFile);
    template <class T>
    void Set(const std::string& key, T value);

    std::map<std::string, Value> m_values;
    std::string m_path;
    bool m_dirty = false;
    bool m_reportedWriteFailure = false;
    // Why nothing is written over the file at the path (it could not be read or kept aside, or
    // another copy of the program owns it); empty when it may be.
    std::string m_keepFile;
    Storage* m_storage = nullptr;
};

}  // namespace eng
