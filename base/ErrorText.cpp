#include "base/ErrorText.h"

#include "base/Failure.h"

#include <cerrno>
#include <string>
#include <system_error>

QString ErrorText(int number)
{
    if (number < 0)
        throw Failure(EINVAL);
    const std::string text = std::generic_category().message(number);
    // The library's stand-in for numbers it does not know.
    if (text == "Unknown error " + std::to_string(number))
        throw Failure(EINVAL);
    return QString::fromStdString(text);
}
