#!/usr/bin/env bash
# Dragging selected text inside a conversion box moves it, through the real X server's drag and
# drop, one undo puts it back and Ctrl+Y redoes it; the widget tests cannot start a drag on their
# platform, whose key bindings also differ from X11's (there Ctrl+Y is no redo key and Ctrl+K
# deletes to the end of the line).
source "$(dirname "$0")/lib.sh"
start_app "$1"
focus_window "$MAIN"

primary() {
    xclip -o -selection primary 2>/dev/null
}

primary_is() {
    [ "$(primary)" = "$1" ]
}

# Text12, the Dec box, stands at 208, 304 in the window; its first line's text starts 6 pixels in
# and runs 7 pixels down.
xdotool mousemove --window "$MAIN" 276 336 click 1
type_text "11 22 33"
xdotool mousemove --window "$MAIN" 216 317 click --repeat 2 --delay 80 1
wait_until primary_is "11" || fail "waited ${WAIT_SECONDS} s for the double click to select 11, got '$(primary)'"

# Pressed on the selection (far enough from the double click not to make a triple click) and
# dragged right of the line's end.
xdotool mousemove --window "$MAIN" 226 317 mousedown 1
for x in 232 240 250 260 270 280; do
    xdotool mousemove --window "$MAIN" "$x" 317
done
xdotool mouseup 1
expect_eq "$(copy_focused_text)" " 22 3311" "the dragged number moved to the end"

keys ctrl+z
expect_eq "$(copy_focused_text)" "11 22 33" "one undo puts it back"

keys ctrl+y
expect_eq "$(copy_focused_text)" " 22 3311" "Ctrl+Y redoes the move"

keys ctrl+Home Right Right Right ctrl+k
expect_eq "$(copy_focused_text)" " 22" "Ctrl+K deletes to the end of the line"

close_window "$MAIN"
wait_exit
echo "conversion box drag and drop: ok"
