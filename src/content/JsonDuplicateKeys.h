#pragma once
// JSON itself lets an object name a key twice and keeps the last value; in content that is
// always a mistake (two values for one field, one silently lost), so the loader parses the file
// through this watcher and rejects it. It keeps only what each open array or object needs (its
// place in its parent and the keys seen so far) and writes a path out only for the duplicate,
// so a file costs time and memory in proportion to its size, however deeply it nests and however
// many objects it holds.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/JsonWatcher.h"

class JsonDuplicateKeys : public eng::JsonWatcher {
public:
    // Parses `text` into `out` and finds the JSON path of its first key named twice
    // (`duplicate`, empty for none) in one reading; false, with the parser's message in `error`,
    // for text that is not JSON.
    static bool Parse(const std::string& text, nlohmann::json& out, std::string* duplicate,
                      std::string* error);

private:
    void Opened(bool isArray) override;
    void Closed() override;
    void Key(const std::string& name) override;
    void PlainValue() override;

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

    // Open levels are the first `m_depth`; closed ones keep their room for the next.
    std::vector<Level> m_stack;
    size_t m_depth = 0;
    std::string m_duplicate;
};
