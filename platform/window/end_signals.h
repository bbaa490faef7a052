#pragma once
#include <string>

namespace plat::win {

// The requests from outside to end the program: SIGTERM (logout, shutdown), SIGINT (Ctrl+C in
// the terminal) and SIGHUP (the terminal gone). While an EndSignals lives, a thread of its own
// takes them: it notes the signal and writes a byte into a pipe that wakes a waiting loop; the
// window system takes the note on its next round and hands it to the program's end handler, so
// the program ends through its normal close. A program not ended by its close 10 s after the
// first signal (held up by anything at all, a write to a disk that stopped answering included)
// is ended then by that thread, with 128 + the signal as its status and a line on standard error
// (noteDisplayConnection, noteDataFolder).
//
// The signals are blocked in the thread that makes the EndSignals and so in every thread started
// after it: only its own thread takes them, and a thread held up in the system never has to run a
// handler for the end to come. Make it before any other thread starts. The previous handlers and
// signal mask come back when it goes. A child forked meanwhile, from whichever thread (a
// library's helper), gets the previous handlers back and the signals unblocked.
class EndSignals {
public:
    EndSignals();
    ~EndSignals();
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;
};

// The signal noted since the last call (the first of several), or 0; empties the wake pipe.
int takeEndSignal();
// The read end of the wake pipe while an EndSignals lives, else -1. It becomes readable when a
// signal arrives; only takeEndSignal empties it.
int endSignalWakeFd();
// The program's connection to its display (the X server's socket). A program ended at its time is
// held no longer by its window: the connection is shut first, so the window goes at that moment
// even while a thread stays held in the system (a write to a disk that stopped answering ends only
// when the disk answers). -1 forgets it.
void noteDisplayConnection(int fd);
// The folder the program keeps its data in. When it does not answer in the last second before the
// program is ended at its time, the line of the end says so.
void noteDataFolder(const std::string& folder);

// Asks for the end as `signal` would, from any thread (async-signal-safe): what the program
// shows on went away. False when no EndSignals lives.
bool requestEndAsOn(int signal);

} // namespace plat::win
