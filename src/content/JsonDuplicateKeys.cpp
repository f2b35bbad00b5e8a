#include "content/JsonDuplicateKeys.h"

#include "content/ContentFault.h"

// The path of `key` in the innermost open object, from the top of the file.
std::string JsonDuplicateKeys::PathOf(const std::string& key) const {
    std::string path;
    for (size_t i = 1; i < m_stack.size(); ++i) {
        const Level& level = m_stack[i];
        path = m_stack[i - 1].isArray ? ElementPath(path, level.indexInParent)
                                      : FieldPath(path, level.keyInParent);
    }
    return FieldPath(path, key);
}

std::string JsonDuplicateKeys::FirstIn(const std::string& text) {
    JsonDuplicateKeys watcher;
    watcher.Watch(text);
    return watcher.m_duplicate;
}

void JsonDuplicateKeys::Opened(bool isArray) {
    Level level;
    level.isArray = isArray;
    if (!m_stack.empty()) {
        Level& parent = m_stack.back();
        if (parent.isArray) {
            level.indexInParent = parent.nextIndex++;
        } else {
            level.keyInParent = parent.lastKey;
        }
    }
    m_stack.push_back(std::move(level));
}

void JsonDuplicateKeys::Closed() {
    if (!m_stack.empty()) m_stack.pop_back();
}

void JsonDuplicateKeys::Key(const std::string& name) {
    if (m_stack.empty()) return;
    Level& top = m_stack.back();
    top.lastKey = name;
    if (!top.keys.insert(top.lastKey).second && m_duplicate.empty()) m_duplicate = PathOf(top.lastKey);
}

void JsonDuplicateKeys::PlainValue() {
    if (!m_stack.empty() && m_stack.back().isArray) ++m_stack.back().nextIndex;
}
