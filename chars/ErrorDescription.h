#pragma once

#include <QString>

// The description of the error number a text holds, or "(No Description)" for 0, nothing, and a
// number the error table refuses.
QString ErrorDescription(const QString &numberText);

// The message of a failed copy of the description: "Unexpected Error 5".
QString CopyFailureMessage(int number);
