/*
 * Forks the test process and runs the game in the child, with stderr sent to a temporary file. The
 * parent keeps the pid for signals and reaping, and a pidfd so that one poll can watch for both a
 * new file and the child's end. Wait reaps the child and then reads the stderr file, which the
 * destructor deletes.
 */
#include "GameRunChild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "engine/core/Files.h"

namespace robust_test {

namespace {
// Numbers the stderr files, so that several children of one test process do not share a name.
int g_runs = 0;
}  // namespace

app::Options HeadlessRun(int level, const std::string& script, const std::string& dataDir,
                         double seconds) {
    app::Options o = app::Options::Headless(level, dataDir, 11);
    o.seconds = seconds;
    o.scriptFile = script;
    return o;
}

std::optional<bool> NoticeShown(const std::string& file) {
    // A missing file parses as empty text; with exceptions off that gives a discarded value, which
    // fails the object test below.
    const nlohmann::json dump = nlohmann::json::parse(eng::ReadFile(file).value_or(""), nullptr, false);
    if (!dump.is_object() || !dump.contains("objects")) return std::nullopt;
    for (const nlohmann::json& o : dump["objects"])
        if (o["name"] == "FranjaAviso") return o["activeInHierarchy"].get<bool>();
    return std::nullopt;
}

GameRunChild::GameRunChild(const app::Options& options, const std::function<void()>& before) {
    m_errFile = (std::filesystem::temp_directory_path() /
                 ("tirachinas-child-" + std::to_string(::getpid()) + "-" + std::to_string(g_runs++)))
                    .string();
    // Output still buffered at the fork would be copied into the child and written twice.
    std::fflush(nullptr);
    m_pid = ::fork();
    if (m_pid == 0) {
        const int err = ::open(m_errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (err >= 0) ::dup2(err, STDERR_FILENO);
        if (before) before();
        const int code = app::Run(options);
        // _exit flushes no stdio buffers, and it keeps the child from running the test process's
        // exit handlers.
        std::fflush(nullptr);
        ::_exit(code);
    }
    // glibc 2.36's <sys/pidfd.h> declares pidfd_open without C linkage: the system call it is.
    m_pidfd = static_cast<int>(::syscall(SYS_pidfd_open, m_pid, 0));
}

GameRunChild::~GameRunChild() {
    // Wait sets the pid to -1, so only a child not yet reaped is killed here.
    if (m_pid > 0) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, nullptr, 0);
    }
    if (m_pidfd >= 0) ::close(m_pidfd);
    std::error_code ec;
    std::filesystem::remove(m_errFile, ec);
}

bool GameRunChild::WaitForFile(const std::string& folder, const std::string& name) {
    const int watch = ::inotify_init1(IN_CLOEXEC);
    ::inotify_add_watch(watch, folder.c_str(), IN_MOVED_TO | IN_CLOSE_WRITE | IN_CREATE);
    // Looked for only after the watch is set: a file made between the two steps would otherwise be
    // missed.
    bool found = std::filesystem::exists(folder + "/" + name);
    while (!found) {
        pollfd fds[2] = {{watch, POLLIN, 0}, {m_pidfd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) continue;
        // Events come before the child's end, so a file made just before the exit still counts.
        if (fds[0].revents & POLLIN) {
            alignas(inotify_event) char buffer[4096];
            const ssize_t n = ::read(watch, buffer, sizeof buffer);
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                found |= e->len > 0 && name == e->name;
                // Records vary in length: a 16-byte header with a name padded to 16 bytes moves on
                // by 32.
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        } else if (fds[1].revents & POLLIN) {
            break;  // the run is over
        }
    }
    ::close(watch);
    return found;
}

void GameRunChild::Signal(int signal) const { ::kill(m_pid, signal); }

GameRunChild::End GameRunChild::Wait() {
    End end;
    int status = 0;
    if (m_pid > 0 && ::waitpid(m_pid, &status, 0) == m_pid) {
        end.signalled = WIFSIGNALED(status);
        // A child ended by SIGKILL gives signalled true and code 9; one that returns 1 gives false
        // and 1.
        end.code = end.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    }
    m_pid = -1;
    end.err = eng::ReadFile(m_errFile).value_or("");
    return end;
}

}  // namespace robust_test
