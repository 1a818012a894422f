#!/usr/bin/env bash
# A close asked for the moment the main window shows, while the program may still be settling in
# (the accessibility bridge registering, for one), ends the process promptly, every time. Runs with
# accessibility on, inside a private session bus with the accessibility bus where they are
# installed.
if [ -z "${EARLY_CLOSE_SESSION:-}" ] && command -v dbus-run-session >/dev/null; then
    EARLY_CLOSE_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
if [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
    dbus-send --session --dest=org.a11y.Bus --print-reply /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 \
        && echo "accessibility bus running"
fi

# first_window: the id of the program's main window as soon as it is visible, looked for without
# pause; fails after WAIT_SECONDS.
first_window() {
    local deadline=$((SECONDS + WAIT_SECONDS)) id
    until id=$(xdotool search --onlyvisible --pid "$APP_PID" --name "^Zelmora By" 2>/dev/null | head -n 1) \
        && [ -n "$id" ]; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited ${WAIT_SECONDS} s for the main window"
    done
    echo "$id"
}

for run in $(seq 1 10); do
    "$1" &
    APP_PID=$!
    close_window "$(first_window)"
    wait_exit
done
echo "early close: ok"
