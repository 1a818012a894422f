#pragma once

// The life of one run of the windows: yielding to pending events from inside a handler, and ending
// at once. Handed to the windows that need it, like the dialog seam.
class RunTime
{
public:
    // Lets the user interface process its pending events, running their handlers to the end.
    // Returns false once the run is ending: a loop that yields stops then.
    bool Yield();

    // Ends the process at once: every window disappears without running its own close handling.
    void EndProcess();

    // Processes events until the run ends; returns the process's exit status. A run that ended
    // before, while events were processed outside this loop, returns at once: the loop would
    // otherwise start afresh, forget the end and go on with every window hidden.
    int Run();

private:
    bool ending_ = false;
};
