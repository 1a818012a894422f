/*
 * Maps each conversion to the text it finds and the text it puts in its place; these are plain
 * QStrings, which CopyReplacing later encodes in the file's own encoding.
 */
#include "textfile/LineBreakConversion.h"

FindAndReplace TextsOf(LineBreakConversion conversion)
{
    const QString lf = QStringLiteral("\n");
    const QString crlf = QStringLiteral("\r\n");
    const QString crcrlf = QStringLiteral("\r\r\n");
    switch (conversion) {
    case LineBreakConversion::Rebuild:
        return {lf, crlf};
    case LineBreakConversion::Protect:
        return {crlf, crcrlf};
    case LineBreakConversion::Unprotect:
        return {crcrlf, crlf};
    }
    Q_UNREACHABLE();
}
