#pragma once

#include <QString>

// The C library's description of an error number. A negative number, or one for which the
// library has no text of its own, throws Failure(EINVAL).
QString ErrorText(int number);

class Failure;

// What a failure says in words: its own description, else the library's text of its number (empty
// when the library has none).
QString FailureDescription(const Failure &failure);
