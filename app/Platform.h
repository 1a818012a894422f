#pragma once

#include <QByteArray>

#include <functional>

// The windowing platform to ask Qt for, given the session's environment (a variable's value, empty
// when unset): "xcb" in a Wayland session that has XWayland, because a Wayland client cannot place
// its own windows (the main window centred, the gradient window flush beside the fader); nothing,
// leaving Qt's own choice, anywhere else or when the user has chosen with QT_QPA_PLATFORM.
QByteArray ChosenPlatform(const std::function<QByteArray(const char *name)> &environment);
