#pragma once

#include <QStringList>

class FileCalls;
class QTextStream;

// What the command line ends with: every file done, some file failed (the others still done), or
// arguments that make no command.
enum class CommandLineStatus { AllDone = 0, SomeFailed = 1, UsageError = 2 };

// Whether the program's arguments ask for the command line rather than the windows: an option with
// two dashes, or -h, -? or -v. The toolkit's own options for the windows (-platform, -session, ...)
// take one dash and still open them. Decided before any application object exists.
bool WantsCommandLine(int argc, const char *const *argv);

// Runs the command line (arguments[0] is the program): converts the line breaks of each named file
// in turn as the Text File Tools window does, or counts them, and reports each failure on err as
// "zelmora: FILE: reason". Needs an application object, no display.
CommandLineStatus RunCommandLine(const QStringList &arguments, FileCalls &calls, QTextStream &out, QTextStream &err);
