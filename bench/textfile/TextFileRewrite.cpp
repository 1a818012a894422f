// Usage: textfile_rewrite <file>
// Rewrites the file in place, LF to CR LF, the way the Text File Tools window's Rebuild does.
#include "base/Failure.h"
#include "textfile/FileCalls.h"
#include "textfile/RewriteFile.h"

#include <QFile>

#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: textfile_rewrite <file>\n");
        return 2;
    }
    try {
        FileCalls files;
        RewriteFile(QFile::decodeName(argv[1]), QString(), QString(), QString(), files);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "textfile_rewrite: %s\n", std::strerror(failure.Number()));
        return 1;
    }
    return 0;
}
