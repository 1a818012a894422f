#include "base/ErrorText.h"

#include "base/Failure.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

QString ErrorText(int number)
{
    // The library names every number it knows; its description of any other is a stand-in in the
    // user's language, which no text comparison can recognise.
    if (number < 0 || strerrorname_np(number) == nullptr)
        throw Failure(EINVAL);
    return QString::fromStdString(std::generic_category().message(number));
}

QString FailureDescription(const Failure &failure)
{
    if (!failure.Description().isEmpty())
        return failure.Description();
    QString text;
    Attempt([&] { text = ErrorText(failure.Number()); });
    return text;
}
