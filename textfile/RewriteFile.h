#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>

class Failure;
class FileCalls;

// Bytes read from the file at a time; memory use does not grow with the file.
inline constexpr std::size_t RewriteBufferSize = 1 << 20;

// Told, after each piece, how many bytes of the file the rewrite has read and how large the file
// was when it began; returns whether to go on. Called on the thread that rewrites.
using RewriteProgress = std::function<bool(std::int64_t done, std::int64_t total)>;

// Replaces every occurrence of sFind in sFile by sReplace (an empty sFind means LF, an empty sReplace
// CR LF), left to right, without overlap, the inserted text never searched again. The result goes
// to sOutFile, or back to sFile when sOutFile is empty.
//
// The result is written to a new temporary file beside its destination, unnamed until the end where
// the file system allows it, given the destination's owner and group, extended attributes (access
// control lists included) and mode, flushed to disk, and renamed over it in one step: the
// destination holds either its old or its new content, whatever happens. What of the destination
// cannot be kept refuses the rewrite. In place, a file that another writer changed since it was read
// is refused with EBUSY rather than replaced. Symbolic links are followed; a path that is not a
// regular file is refused. Text in UTF-16 or UTF-32 with a byte-order mark (see EncodingOf) is
// replaced by code units in the file's byte order; any other file byte by byte, sFind and sReplace
// in the code page.
//
// Throws Failure with the errno number of the step that failed, described where the number's text
// would not say why (another writer changed the file, its rights cannot be kept); the destination
// is then untouched and no temporary file is left. When `progress` asks to stop, which it may until
// the result takes the destination's place, the rewrite fails in the same way with ECANCELED. The
// output is kept close behind on the disk, so that neither a stop nor the final flush waits long.
void RewriteFile(const QString &sFile, const QString &sOutFile, const QString &sFind, const QString &sReplace,
                 FileCalls &calls, std::size_t bufferSize = RewriteBufferSize, const RewriteProgress &progress = {});

// The message of a failed rewrite: "Unexpected Error (Error #2): No such file or directory".
QString UnexpectedErrorText(const Failure &failure);
