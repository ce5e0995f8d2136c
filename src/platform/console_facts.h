#pragma once
// What the command-line tool asks of the system it runs on.

namespace brantel {

// Whether the standard error stream is a terminal, where a status line can be redrawn.
bool errorOutputIsTerminal();

// The processors this process may run on, at least one.
int usableProcessors();

} // namespace brantel
