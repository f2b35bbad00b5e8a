#pragma once
// JSON itself lets an object name a key twice and keeps the last value; in content that is
// always a mistake (two values for one field, one silently lost), so the loader parses with
// this watcher and rejects the file. It keeps only what each open array or object needs (its
// place in its parent and the keys seen so far) and writes a path out only for the duplicate,
// so a file costs time and memory in proportion to its size, however deeply it nests.

#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

class JsonDuplicateKeys {
public:
    // The parser callback; `parsed` is the key on a key event.
    bool operator()(int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed);

    // The JSON path of the first key named twice, or empty.
    const std::string& firstDuplicate() const { return m_duplicate; }

private:
    struct Level {
        bool isArray = false;
        // Where this level stands in its parent: an element index or a key.
        size_t indexInParent = 0;
        std::string keyInParent;
        // Arrays: the index of the next element. Objects: the last key and every key seen.
        size_t nextIndex = 0;
        std::string lastKey;
        std::unordered_set<std::string> keys;
    };
    std::string PathOf(const std::string& key) const;

    std::vector<Level> m_stack;
    std::string m_duplicate;
};
