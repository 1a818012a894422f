/*
 * Decides from three environment variables whether to force the X11 platform.
 */
#include "app/Platform.h"

QByteArray ChosenPlatform(const std::function<QByteArray(const char *name)> &environment)
{
    if (!environment("QT_QPA_PLATFORM").isEmpty())
        return QByteArray();
    const bool wayland = !environment("WAYLAND_DISPLAY").isEmpty() || environment("XDG_SESSION_TYPE") == "wayland";
    const bool xwayland = !environment("DISPLAY").isEmpty();
    // Wayland without DISPLAY, or DISPLAY alone, gives empty.
    return wayland && xwayland ? QByteArrayLiteral("xcb") : QByteArray();
}
