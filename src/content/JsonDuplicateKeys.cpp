/*
 * Follows the parser's events with a stack of the open arrays and objects. A start pushes a level,
 * an end pops it, and a key goes into the set of the innermost object. The first key refused by
 * its set fixes the reported path. Parsing continues regardless, so the caller asks for
 * firstDuplicate afterwards.
 */
#include "content/JsonDuplicateKeys.h"

#include "content/ContentFault.h"

using Event = nlohmann::json::parse_event_t;

// The path of `key` in the innermost open object, from the top of the file.
std::string JsonDuplicateKeys::PathOf(const std::string& key) const {
    std::string path;
    // Starts at 1 because the root has no place in a parent.
    for (size_t i = 1; i < m_stack.size(); ++i) {
        const Level& level = m_stack[i];
        path = m_stack[i - 1].isArray ? ElementPath(path, level.indexInParent)
                                      : FieldPath(path, level.keyInParent);
    }
    return FieldPath(path, key);
}

bool JsonDuplicateKeys::operator()(int, Event event, nlohmann::json& parsed) {
    switch (event) {
        case Event::object_start:
        case Event::array_start: {
            Level level;
            level.isArray = event == Event::array_start;
            if (!m_stack.empty()) {
                Level& parent = m_stack.back();
                if (parent.isArray) {
                    // Nested containers are counted here and plain values at the value event, so
                    // in [5, {"a": 1, "a": 2}] the object has index 1 and the path is "[1].a".
                    level.indexInParent = parent.nextIndex++;
                } else {
                    level.keyInParent = parent.lastKey;
                }
            }
            m_stack.push_back(std::move(level));
            break;
        }
        case Event::object_end:
        case Event::array_end:
            if (!m_stack.empty()) m_stack.pop_back();
            break;
        case Event::key: {
            if (m_stack.empty() || !parsed.is_string()) break;
            Level& top = m_stack.back();
            top.lastKey = parsed.get<std::string>();
            if (!top.keys.insert(top.lastKey).second && m_duplicate.empty())
                m_duplicate = PathOf(top.lastKey);
            break;
        }
        case Event::value:
            if (!m_stack.empty() && m_stack.back().isArray) ++m_stack.back().nextIndex;
            break;
    }
    // True tells the parser to keep the value.
    return true;
}
