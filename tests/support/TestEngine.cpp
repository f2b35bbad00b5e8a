/*
 * Gives a test its own folder and an engine that moves only when stepped, by frames or by unscaled
 * time.
 */
#include "support/TestEngine.h"

#include <atomic>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, the counter the folders
    // within one.
    auto base = std::filesystem::temp_directory_path() /
                ("tirachinas-test-" + std::to_string(::getpid()) + "-" +
                 std::to_string(counter++));
    std::filesystem::create_directories(base);
    m_path = base.string();
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

HeadlessEngine::HeadlessEngine(bool withDataFolder) {
    eng::EngineOptions o;
    o.headless = true;
    if (withDataFolder) o.dataFolder = folder.path();
    engine = std::make_unique<eng::Engine>(o);
}

void HeadlessEngine::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) engine->Frame(dt);
}

void HeadlessEngine::Seconds(double seconds, float dt) {
    // The slack keeps rounding in the summed frame times from adding a frame.
    double end = engine->time.unscaledTime + seconds - 1e-9;
    while (engine->time.unscaledTime < end) engine->Frame(dt);
}

}  // namespace testing_support
