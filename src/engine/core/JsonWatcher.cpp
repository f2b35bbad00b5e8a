/*
 * Turns the parser's events into shape hooks and, during Read alone, into a value built along the
 * way. Value, key, start and end events call their hook first and build afterwards. m_open holds
 * the containers still open, innermost last, and while m_root is null nothing is built.
 */
#include "engine/core/JsonWatcher.h"

namespace eng {

bool JsonWatcher::Read(const std::string& text, nlohmann::json& out, std::string* error) {
    out = nlohmann::json();
    m_root = &out;
    m_open.clear();
    m_slot = nullptr;
    m_error.clear();
    const bool read = nlohmann::json::sax_parse(text, this);
    m_root = nullptr;
    if (!read) {
        out = nlohmann::json();
        if (error) *error = m_error;
    }
    return read;
}

nlohmann::json* JsonWatcher::Place(nlohmann::json value) {
    if (m_open.empty()) {
        *m_root = std::move(value);
        return m_root;
    }
    nlohmann::json& open = *m_open.back();
    if (open.is_array()) {
        open.push_back(std::move(value));
        return &open.back();
    }
    *m_slot = std::move(value);
    return m_slot;
}

bool JsonWatcher::Plain(nlohmann::json value) {
    PlainValue();
    if (m_root) Place(std::move(value));
    return true;
}

bool JsonWatcher::key(string_t& name) {
    Key(name);
    // Makes the entry, or finds the one an earlier same key made: in {"a":1,"a":2} the 2
    // overwrites the 1.
    if (m_root) m_slot = &(*m_open.back())[name];
    return true;
}

bool JsonWatcher::start_object(std::size_t) {
    Opened(false);
    // A container gains no element while a child of it is open, so the pointers in m_open stay
    // valid.
    if (m_root) m_open.push_back(Place(nlohmann::json::object()));
    return true;
}

bool JsonWatcher::start_array(std::size_t) {
    Opened(true);
    if (m_root) m_open.push_back(Place(nlohmann::json::array()));
    return true;
}

bool JsonWatcher::end_object() {
    Closed();
    if (m_root) m_open.pop_back();
    return true;
}

bool JsonWatcher::end_array() { return end_object(); }

bool JsonWatcher::parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
    m_error = e.what();
    return false;
}

}  // namespace eng
