# Helpers for end-to-end scenarios: the real program in a real X server (started by xvfb-run).
# Usage in a scenario: source lib.sh; start_app "$1"; ...
set -euo pipefail

APP_PID=
SHOTS=${E2E_SHOTS:-$(mktemp -d)}

fail() {
    echo "FAIL: $*" >&2
    import -window root "$SHOTS/failure.png" 2>/dev/null && echo "screenshot: $SHOTS/failure.png" >&2
    exit 1
}

stop_app() {
    if [ -n "$APP_PID" ] && kill -0 "$APP_PID" 2>/dev/null; then
        kill "$APP_PID" 2>/dev/null || true
        wait "$APP_PID" 2>/dev/null || true
    fi
}
trap stop_app EXIT

# start_app <binary>: starts the program and waits for its main window.
start_app() {
    "$1" &
    APP_PID=$!
    MAIN=$(wait_window "Zelmora By Brenwick")
}

# wait_window <title>: the id of the visible window whose title matches, waiting up to 20 s.
wait_window() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] || fail "no window titled '$1'"
    echo "$id"
}

# focus_window <id>: gives the window the keyboard focus (there is no window manager).
focus_window() {
    xdotool windowfocus --sync "$1"
}

keys() {
    xdotool key --clearmodifiers --delay 30 "$@"
}

type_text() {
    xdotool type --clearmodifiers --delay 30 "$1"
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# set_clipboard <text>: puts the text on the clipboard and waits until it is there.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
    for _ in $(seq 50); do
        [ "$(clipboard)" = "$1" ] && return 0
        sleep 0.1
    done
    fail "the clipboard does not take '$1'"
}

# copy_focused_text: selects the focused box's text and copies it; prints the clipboard once the copy
# has replaced a marker (waiting up to 20 s for a busy program).
copy_focused_text() {
    set_clipboard "(nothing copied)"
    keys ctrl+a ctrl+c
    for _ in $(seq 200); do
        [ "$(clipboard)" != "(nothing copied)" ] && break
        sleep 0.1
    done
    clipboard
}

# wait_clipboard <text> <what>: waits up to 5 s for the clipboard to hold the text; fails otherwise.
wait_clipboard() {
    for _ in $(seq 50); do
        [ "$(clipboard)" = "$1" ] && return 0
        sleep 0.1
    done
    expect_eq "$(clipboard)" "$1" "$2"
}

# wait_pixel <x> <y> <glob> <what>: waits up to 3 s for a screen pixel to match.
wait_pixel() {
    local seen
    for _ in $(seq 30); do
        seen=$(pixel "$1" "$2")
        # shellcheck disable=SC2053
        [[ "$seen" == $3 ]] && return 0
        sleep 0.1
    done
    fail "$4: expected a pixel like '$3', got '$seen'"
}

# no_window <title>: fails if a visible window with that title is still there after 3 s.
no_window() {
    for _ in $(seq 30); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    fail "the window '$1' is still open"
}

# window_geometry <id>: prints "x y width height" of the window's client area.
window_geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {printf "%s ", $2} END {print ""}'
}

# pixel <x> <y>: the colour of a screen pixel as "r,g,b" (0 to 255).
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# choose_pictures <first file> <second file>: answers the two file dialogs the Picture Functions
# window asks at opening; prints the window's id once it shows.
choose_pictures() {
    local dialog
    dialog=$(wait_window "Picture 1")
    focus_window "$dialog"
    sleep 0.3
    type_text "$1"
    keys Return
    dialog=$(wait_window "Picture 2")
    focus_window "$dialog"
    sleep 0.3
    type_text "$2"
    keys Return
    wait_window "Picture Functions"
}

# close_window <id>: the close a title bar's close button asks for.
close_window() {
    "$ZELMORA_WMCLOSE" "$1"
}

# wait_exit: waits up to 5 s for the program to end; fails if it does not.
wait_exit() {
    for _ in $(seq 50); do
        kill -0 "$APP_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$APP_PID" 2>/dev/null && fail "the process still runs"
    wait "$APP_PID" || fail "the process ended with status $?"
    APP_PID=
}

expect_eq() {
    [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
}

# expect_match <actual> <glob pattern> <what>
expect_match() {
    # shellcheck disable=SC2053
    [[ "$1" == $2 ]] || fail "$3: expected something like '$2', got '$1'"
}
