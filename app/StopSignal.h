#pragma once
// SIGTERM, SIGINT and SIGHUP end the run the way closing the window does: the frame finishes, the
// application pauses (which saves) and the summary is printed. Installed before the window
// opens, so the window's library leaves them to us, headless or not.
class StopSignal {
public:
    StopSignal() = delete;

    static void Install();
    // The signal that asked the run to stop, or 0.
    static int Received();
};
