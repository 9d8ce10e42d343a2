// Signals: how SIGINT, SIGTERM and SIGHUP end a run, and why a broken pipe
// never does.
#pragma once

// Makes a write to a pipe whose reader has gone (say stderr into `tee` that a
// Ctrl-C ended first) fail with an error instead of ending the process.
// Called first of all, before anything is written.
void host_ignore_broken_pipe();

// Makes SIGINT, SIGTERM and SIGHUP (a closed terminal) a request to end the
// run in order, with the final save write. A signal that was ignored when the
// program started (nohup) stays ignored. Called once SDL has started, so that
// these handlers replace SDL's own.
//
// During the run, a further signal ends the process at once only when the
// first has gone unanswered for two seconds: the frame loop is then held up
// (an output that blocks), and nothing but a signal could end it; a second
// signal soon after the first (a closed terminal and a log-out often send
// two) still lets the run end in order.
void host_catch_signals();

// The signal that asked the run to end, 0 when none has.
int host_quit_signal();

// Shutdown brackets its save write with these two. A signal that comes while
// the save is being written waits for it; once it is written, any signal
// ends the process at once, so a final output that blocks (a pipe without a
// reader) cannot hold the program. host_save_written ends the process itself
// when a signal came during the write.
void host_save_begins();
void host_save_written();

// "SIGINT", "SIGTERM" or "SIGHUP"; "a signal" for any other.
const char* host_signal_name(int signal);
