#pragma once
// A headless engine for tests: no window, no sound, data kept in a fresh temporary folder.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"

namespace testing_support {

// A temporary folder removed when the object goes away.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

struct HeadlessEngine {
    explicit HeadlessEngine(bool withDataFolder = false);
    TempFolder folder;
    std::unique_ptr<eng::Engine> engine;
    eng::Engine& operator*() { return *engine; }
    eng::Engine* operator->() { return engine.get(); }
    // Advances whole frames of 1/60 s (or `dt`).
    void Frames(int n, float dt = 1.0f / 60.0f);
    // Advances frames until `seconds` of unscaled time have passed.
    void Seconds(double seconds, float dt = 1.0f / 60.0f);
};

}  // namespace testing_support
