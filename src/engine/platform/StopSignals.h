#pragma once
// The signals that ask a program to end (a closed terminal, Ctrl+C, Ctrl+\, kill, a logout, a
// CPU time limit) become a request to stop, so that the program can store what the player has
// won before it goes. Signals of a crash (a bad memory access, an abort) are left alone: the
// program's values cannot be trusted then. A write past a file size limit or into a closed pipe
// fails with an error instead of ending the program, and is reported like any failed write.

namespace eng {

// Catches them for the rest of the program; a second one while the first is being served ends
// the program at once, as if nothing caught it.
void CatchStopSignals();
// The signal that asked the program to stop, or 0.
int StopSignal();
// Ends the program the way the signal would have, for its parent to see.
[[noreturn]] void EndBySignal(int signal);

}  // namespace eng
