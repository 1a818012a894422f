#pragma once

#include <QString>

// The three ways the Text File Tools convert line breaks, in the window and on the command line.
enum class LineBreakConversion
{
    // LF becomes CR LF (so CR LF becomes CR CR LF).
    Rebuild,
    // CR LF becomes CR CR LF.
    Protect,
    // CR CR LF becomes CR LF.
    Unprotect,
};

// What a conversion finds, and what it puts in its place (see RewriteFile).
struct FindAndReplace
{
    QString find;
    QString replace;
};

FindAndReplace TextsOf(LineBreakConversion conversion);
