#include "support/TestEngine.h"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    // A new folder every time, never one a run killed earlier left behind under a reused process
    // number: a test that found another run's files (a dump it waits for, stored settings) would
    // go on before its own program has written them.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tirachinas-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder " + pattern);
    m_path = pattern;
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
