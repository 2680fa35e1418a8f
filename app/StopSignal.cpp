/*
 * The handler only stores the signal's number, for Received to read later.
 */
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
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int StopSignal::Received() { return g_received; }
