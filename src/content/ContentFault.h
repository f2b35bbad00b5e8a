#pragma once
// What is wrong with authored content, and where: the JSON path of the field
// ("niveles[3].posicionesBloques[2].tipoDeBloque"). Thrown inside the loader only; the loader
// turns it into a message naming the file.

#include <string>

struct ContentFault {
    std::string path;
    std::string what;
};

[[noreturn]] inline void Fault(const std::string& path, const std::string& what) {
    throw ContentFault{path, what};
}

// "a.b" / "a[3]": the paths of a field and of an element below `path`.
inline std::string FieldPath(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}
inline std::string ElementPath(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

// Captions and key strings: not empty, no control characters.
inline void CheckText(const std::string& s, const std::string& path) {
    if (s.empty()) Fault(path, "must not be empty");
    for (char ch : s) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f)
            Fault(path, "must not hold control characters");
    }
}
