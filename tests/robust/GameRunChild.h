#pragma once
// One run of the program (app::Run, as `tirachinas` runs it) in a child process, so that a test
// can signal it, wait for what it writes, run it beside another copy, or under a limit or a user
// of its own. Waiting is for events (a file made, the child gone), never for a length of time.

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace robust_test {

// The shot that wins level 1 at 6 s, knocking its one enemy off its tower, 24 degrees up at
// full pull with the bee's speed 0.3 s after the launch (won by 9 s): two script events.
inline const std::string kWinningShotOfLevel1 =
    R"({"at": 6, "type": "shoot", "character": 1, "pull": [-2.7406, -1.2202], "hold": 0.5},)"
    R"({"at": 6.9167, "type": "tap_character"})";

// `tirachinas --headless [--level N] --seed 11 --script SCRIPT --data-dir DATA --seconds S`;
// level 0 opens the menu, and seconds -1 gives the run no end of its own.
app::Options HeadlessRun(int level, const std::string& script, const std::string& dataDir,
                         double seconds);

// Whether the state dump in `file` shows the strip that says nothing is being saved; nothing
// when the dump or the strip is not there.
std::optional<bool> NoticeShown(const std::string& file);

class GameRunChild {
public:
    // `before` runs in the child just before the run: a limit, another user, the environment.
    explicit GameRunChild(const app::Options& options, const std::function<void()>& before = {});
    ~GameRunChild();
    GameRunChild(const GameRunChild&) = delete;
    GameRunChild& operator=(const GameRunChild&) = delete;

    // Waits until `folder/name` exists; false when the run ended first.
    bool WaitForFile(const std::string& folder, const std::string& name);
    void Signal(int signal) const;

    struct End {
        bool signalled = false;
        int code = -1;       // the exit code, or the signal that ended it
        std::string err;     // what it wrote to stderr
    };
    End Wait();

private:
    pid_t m_pid = -1;
    int m_pidfd = -1;
    std::string m_errFile;
};

}  // namespace robust_test
