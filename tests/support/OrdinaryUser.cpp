/*
 * Forks, sends the child's stderr into a pipe, drops root there and makes the work's return value
 * the exit code. The parent reads the pipe to its end before it waits, so a child that writes much
 * cannot block on a full pipe.
 */
#include "support/OrdinaryUser.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace testing_support {

namespace {
constexpr uid_t kNobody = 65534;
}  // namespace

ChildRun RunAsOrdinaryUser(const std::function<int()>& work) {
    int pipeFds[2];
    ChildRun run;
    if (::pipe(pipeFds) != 0) return run;
    // Text still buffered here would otherwise be printed by both processes.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDERR_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        // The group goes first: once the user id is dropped, changing it is no longer allowed.
        if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(120);
        const int code = work();
        std::fflush(nullptr);
        ::_exit(code);
    }
    ::close(pipeFds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        run.err.append(buffer, static_cast<size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

void OpenFolderTo(const std::string& folder, bool writable) {
    ::chmod(folder.c_str(), writable ? 0777 : 0755);
}

}  // namespace testing_support
