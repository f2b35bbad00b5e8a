#pragma once
// Checks the names that content gives to files: a name is a relative path that stays inside
// the assets folder, and (when asked to) the file it names exists there.

#include <string>

// Empty text when `name` is a safe relative name ("blocks/wood_square"); otherwise why not.
std::string ContentNameProblem(const std::string& name);

class AssetFiles {
public:
    AssetFiles(std::string assetsDir, bool checkFiles)
        : m_dir(std::move(assetsDir)), m_checkFiles(checkFiles) {}

    const std::string& dir() const { return m_dir; }
    // Faults at `path` unless the picture is safe and sprites/<name>.png exists; an empty name
    // is a fault unless `mayBeEmpty`.
    void RequireSprite(const std::string& name, const std::string& path, bool mayBeEmpty) const;
    // sounds/<name>.wav or music/<name>.ogg.
    void RequireSound(const std::string& name, const std::string& path) const;
    // music/<name>.ogg only.
    void RequireMusic(const std::string& name, const std::string& path) const;

private:
    std::string m_dir;
    bool m_checkFiles;
};
