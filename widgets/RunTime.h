#pragma once

// Lets the user interface process its pending events, running their handlers to the end.
// Returns false once the process is ending: a loop that yields stops then.
bool Yield();

// Ends the process at once: every window disappears without running its own close handling.
void EndProcess();
