#include "engine/platform/StopSignals.h"

#include <SDL.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>

namespace eng {

namespace {
volatile sig_atomic_t g_stop = 0;

#ifndef __EMSCRIPTEN__
void OnStop(int signal) {
    if (g_stop != 0) {
        // Asked twice: the first request is taking too long to serve.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    g_stop = signal;
}

// Whose default is to end the program, and which say nothing about the program's own state.
constexpr int kStopSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,
                                SIGALRM,   SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,  SIGPWR,
#ifdef SIGSTKFLT
                                SIGSTKFLT,
#endif
};
#endif
}  // namespace

void CatchStopSignals() {
    // SDL would otherwise turn SIGINT and SIGTERM (only those) into a quit event of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifndef __EMSCRIPTEN__
    struct sigaction action {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    for (int s : kStopSignals) ::sigaction(s, &action, nullptr);
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) ::sigaction(s, &action, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    ::signal(SIGXFSZ, SIG_IGN);
#endif
}

int StopSignal() { return g_stop; }

void EndBySignal(int signal) {
#ifndef __EMSCRIPTEN__
    ::signal(signal, SIG_DFL);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, signal);
    ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
    ::raise(signal);
#endif
    ::_exit(128 + signal);
}

}  // namespace eng
