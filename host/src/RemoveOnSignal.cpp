#include "host/RemoveOnSignal.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGXFSZ};
constexpr int kSignalCount = sizeof kSignals / sizeof kSignals[0];

// Read by the handler: plain storage, set up before the handlers are
// installed and torn down after they are removed.
char pendingFile[PATH_MAX];
volatile sig_atomic_t armed = 0;
bool alive = false;
struct sigaction previous[kSignalCount];
bool installed[kSignalCount];

void removeAndResend(int signal) {
    if (armed) unlink(pendingFile);
    for (int i = 0; i < kSignalCount; ++i)
        if (kSignals[i] == signal) sigaction(signal, &previous[i], nullptr);
    // Blocked until this handler returns; then the process meets the signal
    // as it would have without us.
    raise(signal);
}

}  // namespace

RemoveOnSignal::RemoveOnSignal(const std::string& file) {
    if (alive) throw std::logic_error("RemoveOnSignal: only one at a time");
    alive = true;
    // A name too long to keep cannot be removed; the leftover is then
    // cleared by the next save of the project.
    if (file.size() < sizeof pendingFile) {
        std::memcpy(pendingFile, file.c_str(), file.size() + 1);
        armed = 1;
    }
    struct sigaction action {};
    action.sa_handler = removeAndResend;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < kSignalCount; ++i) {
        installed[i] = false;
        struct sigaction current {};
        if (sigaction(kSignals[i], nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        installed[i] = sigaction(kSignals[i], &action, &previous[i]) == 0;
    }
}

RemoveOnSignal::~RemoveOnSignal() {
    for (int i = 0; i < kSignalCount; ++i)
        if (installed[i]) sigaction(kSignals[i], &previous[i], nullptr);
    armed = 0;
    alive = false;
}

void RemoveOnSignal::Release() {
    armed = 0;
}

RemoveOnSignal::Deferral::Deferral() {
    sigset_t blocked;
    sigemptyset(&blocked);
    for (int signal : kSignals) sigaddset(&blocked, signal);
    sigprocmask(SIG_BLOCK, &blocked, &previous_);
}

RemoveOnSignal::Deferral::~Deferral() {
    sigprocmask(SIG_SETMASK, &previous_, nullptr);
}
