#pragma once
// JSON itself lets an object name a key twice and keeps the last value; in content that is
// always a mistake (two values for one field, one silently lost), so the loader parses with
// this watcher and rejects the file.

#include <nlohmann/json.hpp>
#include <string>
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
        std::string path;
        std::vector<std::string> keys;
        size_t index = 0;
    };
    std::string ChildPath();

    std::vector<Level> m_stack;
    std::string m_duplicate;
};
