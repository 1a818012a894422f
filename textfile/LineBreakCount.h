#pragma once

#include <QString>

#include <cstdint>

class FileCalls;

// How many line breaks of each kind a text holds. Each LF counts once, by the carriage returns right
// before it: none (LF), one (CR LF), or two and more (CR CR LF, as Unprotect finds it).
struct LineBreakCount
{
    std::int64_t lf = 0;
    std::int64_t crlf = 0;
    std::int64_t crcrlf = 0;
};

// Counts the line breaks of a file without changing it. Text in UTF-16 or UTF-32 with a byte-order
// mark is counted by code units, as RewriteFile reads it. Throws Failure with the errno number when
// the file cannot be read; a path that is not a regular file is refused as RewriteFile refuses it.
LineBreakCount CountLineBreaks(const QString &file, FileCalls &calls);
