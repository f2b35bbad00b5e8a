#include "content/JsonDuplicateKeys.h"

#include <algorithm>

#include "content/ContentFault.h"

using Event = nlohmann::json::parse_event_t;

std::string JsonDuplicateKeys::ChildPath() {
    if (m_stack.empty()) return {};
    Level& parent = m_stack.back();
    if (parent.isArray) return ElementPath(parent.path, parent.index++);
    return FieldPath(parent.path, parent.keys.empty() ? std::string() : parent.keys.back());
}

bool JsonDuplicateKeys::operator()(int, Event event, nlohmann::json& parsed) {
    switch (event) {
        case Event::object_start:
        case Event::array_start: {
            std::string path = ChildPath();
            m_stack.push_back({event == Event::array_start, std::move(path), {}, 0});
            break;
        }
        case Event::object_end:
        case Event::array_end:
            if (!m_stack.empty()) m_stack.pop_back();
            break;
        case Event::key: {
            if (m_stack.empty() || !parsed.is_string()) break;
            Level& top = m_stack.back();
            const std::string key = parsed.get<std::string>();
            if (std::find(top.keys.begin(), top.keys.end(), key) != top.keys.end()) {
                if (m_duplicate.empty()) m_duplicate = FieldPath(top.path, key);
                // Keep the order of keys meaningful for the paths of what follows.
                top.keys.erase(std::find(top.keys.begin(), top.keys.end(), key));
            }
            top.keys.push_back(key);
            break;
        }
        case Event::value:
            if (!m_stack.empty() && m_stack.back().isArray) ++m_stack.back().index;
            break;
    }
    return true;
}
