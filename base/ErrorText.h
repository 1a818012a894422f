#pragma once

#include <QString>

// The C library's description of an error number. A negative number, or one for which the
// library has no text of its own, throws Failure(EINVAL).
QString ErrorText(int number);
