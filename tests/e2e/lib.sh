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

# Every wait gives up after this many seconds: generous, for a loaded machine.
WAIT_SECONDS=20

# wait_until <command>...: runs the command every 0.1 s until it succeeds; returns 1 if it still
# fails after WAIT_SECONDS.
wait_until() {
    local deadline=$((SECONDS + WAIT_SECONDS))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# wait_window <title>: the id of the program's visible window whose title matches (a regular
# expression), once it shows.
wait_window() {
    local id
    id=$(timeout "$WAIT_SECONDS" xdotool search --sync --all --onlyvisible --pid "$APP_PID" --name "$1" \
        2>/dev/null | head -n 1) || true
    [ -n "$id" ] || fail "waited ${WAIT_SECONDS} s for a window titled '$1'"
    echo "$id"
}

# no_window_shown <title> [<id>]: true if none of the program's visible windows has that title (or,
# given an id, if that window is not among them).
no_window_shown() {
    local ids
    ids=$(xdotool search --all --onlyvisible --pid "$APP_PID" --name "$1" 2>/dev/null) || return 0
    [ -n "${2:-}" ] && ! grep -qx "$2" <<<"$ids"
}

# wait_no_window <title> [<id>]: waits for every window of that title (or just the one with that
# id, when another of the same title may follow it) to be hidden or gone.
wait_no_window() {
    wait_until no_window_shown "$@" || fail "waited ${WAIT_SECONDS} s for the window '$1'${2:+ ($2)} to close"
}

# focus_window <id>: gives the window the keyboard focus (there is no window manager).
focus_window() {
    timeout "$WAIT_SECONDS" xdotool windowfocus --sync "$1" \
        || fail "waited ${WAIT_SECONDS} s for the window $1 to take the focus"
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

clipboard_is() {
    [ "$(clipboard)" = "$1" ]
}

clipboard_is_not() {
    [ "$(clipboard)" != "$1" ]
}

# set_clipboard <text>: puts the text on the clipboard and waits until it is there.
set_clipboard() {
    printf '%s' "$1" | xclip -selection clipboard
    wait_until clipboard_is "$1" || fail "waited ${WAIT_SECONDS} s for the clipboard to take '${1:0:80}'"
}

# wait_clipboard <text> <what>: waits for the clipboard to hold the text.
wait_clipboard() {
    wait_until clipboard_is "$1" \
        || fail "$2: waited ${WAIT_SECONDS} s for the clipboard to hold '$1', it holds '$(clipboard)'"
}

# copy_focused_text: selects the focused box's text and copies it; prints the clipboard once the copy
# has replaced a marker (a busy program may take a while).
copy_focused_text() {
    set_clipboard "(nothing copied)"
    keys ctrl+a ctrl+c
    wait_until clipboard_is_not "(nothing copied)" \
        || fail "waited ${WAIT_SECONDS} s for the focused box's text on the clipboard"
    clipboard
}

# window_geometry <id>: prints "x y width height" of the window's client area.
window_geometry() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {printf "%s ", $2} END {print ""}'
}

# pixel <x> <y>: the colour of a screen pixel as "r,g,b" (0 to 255).
pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# pixel_like <x> <y> <glob>: true if the screen pixel matches.
pixel_like() {
    # shellcheck disable=SC2053
    [[ "$(pixel "$1" "$2")" == $3 ]]
}

# wait_pixel <x> <y> <glob> <what>: waits for a screen pixel to match ("!(r,g,b)": to be any other
# colour).
wait_pixel() {
    wait_until pixel_like "$1" "$2" "$3" \
        || fail "$4: waited ${WAIT_SECONDS} s for a pixel like '$3' at $1,$2, got '$(pixel "$1" "$2")'"
}

# file_chars <file>: the file's bytes as od shows them, run together ("a\r\nb").
file_chars() {
    od -An -c "$1" | tr -d ' \n'
}

file_chars_are() {
    [ "$(file_chars "$1")" = "$2" ]
}

# wait_file <file> <chars> <what>: waits for the file to hold these bytes (as file_chars shows them).
wait_file() {
    wait_until file_chars_are "$1" "$2" \
        || fail "$3: waited ${WAIT_SECONDS} s for '$2' in $1, it holds '$(file_chars "$1")'"
}

# choose_file <dialog title> <path>: types the path into the file dialog of that title, checks it
# took all of it, and accepts it.
choose_file() {
    focus_window "$(wait_window "$1")"
    type_text "$2"
    expect_eq "$(copy_focused_text)" "$2" "the path typed into '$1'"
    keys Return
    wait_no_window "$1"
}

# choose_pictures <first file> <second file>: answers the two file dialogs the Picture Functions
# window asks at opening; prints the window's id once it shows.
choose_pictures() {
    choose_file "Picture 1" "$1"
    choose_file "Picture 2" "$2"
    wait_window "Picture Functions"
}

# close_window <id>: the close a title bar's close button asks for.
close_window() {
    "$ZELMORA_WMCLOSE" "$1"
}

app_ended() {
    ! kill -0 "$APP_PID" 2>/dev/null
}

# wait_exit: waits for the program to end with status 0.
wait_exit() {
    wait_until app_ended || fail "waited ${WAIT_SECONDS} s for the process to end"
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
