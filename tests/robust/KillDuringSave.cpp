#include "KillDuringSave.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace robust_test {

namespace {
// One poll of the pipe without waiting: the parent's unit of time. Counts the bytes read;
// false once the child has closed the pipe (it died on its own).
bool PollOnce(int fd, int& bytes) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 0) != 1) return true;
    char buf[64];
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n > 0) bytes += static_cast<int>(n);
    return n != 0;
}

int DrainUntilClosed(int fd) {
    int bytes = 0;
    char buf[256];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n > 0) {
            bytes += static_cast<int>(n);
        } else if (n == 0 || errno != EINTR) {
            return bytes;
        }
    }
}
}  // namespace

KillOutcome KillDuringSave::Run(
    const std::function<void(const std::function<void()>& saved)>& saveLoop) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const int out = fds[1];
        saveLoop([out] {
            const char b = 1;
            if (::write(out, &b, 1) != 1) ::_exit(4);
        });
        ::_exit(3);
    }
    ::close(fds[1]);
    int bytes = 0;
    bool open = true;
    // The first save is done: the child is in its loop. One more save measures the loop.
    while (open && bytes == 0) open = PollOnce(fds[0], bytes);
    long loop = 0;
    for (int seen = bytes; open && bytes == seen; ++loop) open = PollOnce(fds[0], bytes);
    const long wait = static_cast<long>(m_random() % static_cast<uint64_t>(loop + 1));
    for (long i = 0; open && i < wait; ++i) open = PollOnce(fds[0], bytes);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    KillOutcome out;
    out.finishedSaves = bytes + DrainUntilClosed(fds[0]);
    out.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    ::close(fds[0]);
    return out;
}

}  // namespace robust_test
