/*
 * Follows the parser's events on a stack of open arrays and objects to catch a repeated key.
 * Opened, Key and PlainValue keep the current place up to date. PathOf therefore has to run at the
 * moment of the duplicate, before Closed pops the levels it reads.
 */
#include "content/JsonDuplicateKeys.h"

#include "content/ContentFault.h"

// The path of `key` in the innermost open object, from the top of the file.
std::string JsonDuplicateKeys::PathOf(const std::string& key) const {
    std::string path;
    for (size_t i = 1; i < m_depth; ++i) {
        const Level& level = m_stack[i];
        path = m_stack[i - 1].isArray ? ElementPath(path, level.indexInParent)
                                      : FieldPath(path, level.keyInParent);
    }
    return FieldPath(path, key);
}

bool JsonDuplicateKeys::Parse(const std::string& text, nlohmann::json& out, std::string* duplicate,
                              std::string* error) {
    JsonDuplicateKeys watcher;
    const bool read = watcher.Read(text, out, error);
    if (duplicate) *duplicate = watcher.m_duplicate;
    return read;
}

void JsonDuplicateKeys::Opened(bool isArray) {
    // A reused level still holds its last occupant's data, so each field is reset below.
    if (m_depth == m_stack.size()) m_stack.emplace_back();
    Level& level = m_stack[m_depth];
    level.isArray = isArray;
    level.indexInParent = 0;
    level.keyInParent.clear();
    level.nextIndex = 0;
    level.lastKey.clear();
    level.keys.clear();
    if (m_depth > 0) {
        Level& parent = m_stack[m_depth - 1];
        if (parent.isArray) {
            // Nested elements count here and plain ones in PlainValue: in [7, {}] the 7 moves
            // nextIndex to 1, which the object takes as its index.
            level.indexInParent = parent.nextIndex++;
        } else {
            level.keyInParent = parent.lastKey;
        }
    }
    ++m_depth;
}

void JsonDuplicateKeys::Closed() {
    if (m_depth > 0) --m_depth;
}

void JsonDuplicateKeys::Key(const std::string& name) {
    if (m_depth == 0) return;
    Level& top = m_stack[m_depth - 1];
    top.lastKey = name;
    if (!top.keys.insert(top.lastKey).second && m_duplicate.empty()) m_duplicate = PathOf(top.lastKey);
}

void JsonDuplicateKeys::PlainValue() {
    if (m_depth > 0 && m_stack[m_depth - 1].isArray) ++m_stack[m_depth - 1].nextIndex;
}
