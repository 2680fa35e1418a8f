#include "StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace {

// A signal handler may write this type without the value being torn.
volatile std::sig_atomic_t g_received = 0;

void Remember(int signal) { g_received = signal; }

}  // namespace

void StopSignal::Install() {
    struct sigaction action {};
    action.sa_handler = Remember;
    sigemptyset(&action.sa_mask);
    // A closed terminal (SIGHUP) ends the run as a stop does: saved and summed up.
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int StopSignal::Received() { return g_received; }
