#!/usr/bin/env bash
# The character tools in a real X server: typed look-ups, the error description copied by its
# button, and the character-set list's copy menu opened with real right clicks and from the keyboard.
source "$(dirname "$0")/lib.sh"
start_app "$1"
focus_window "$MAIN"
read -r X Y _ _ <<<"$(window_geometry "$MAIN")"

# Character to code, a character beyond ASCII included (pasted: typing it is unreliable under
# xdotool); the result box is next in the Tab order.
set_clipboard "€"
keys ctrl+v
keys Tab
expect_eq "$(copy_focused_text)" "Character Code: 128" "code of the euro sign"

# Code to character: 300 is clamped to 255 while typing.
keys Tab
type_text "300"
expect_eq "$(copy_focused_text)" "255" "Text2 clamped"
keys Tab
expect_eq "$(copy_focused_text)" "Character: ÿ" "character of 255"

# Error description: Tab selects it all, the Copy button puts it on the clipboard.
keys Tab
type_text "2"
keys Tab Tab space
wait_clipboard "No such file or directory" "description copied by Copy"

# Range 65 to 66 from the From and To fields.
keys Tab Tab
type_text "65"
keys Tab
type_text "66"

# click <button> <row>: a click on the Character cell of a row of the list (rows 13 pixels high
# below the header). No --sync: it waits for ever when the pointer is already there.
click() {
    xdotool mousemove $((X + 60)) $((Y + 176 + 13 * $2)) click "$1"
}
# The copy menu is the program's one window without a title.
COPY_MENU="^$"
# copy_from_menu <key> <text> <what>: picks an item of the copy menu, once it shows, by its key; the
# clipboard then holds the text and the menu closes.
copy_from_menu() {
    wait_window "$COPY_MENU" >/dev/null
    keys "$1"
    wait_clipboard "$2" "$3"
    wait_no_window "$COPY_MENU"
}
# no_copy_menu <what>: after a right click that opens no menu, the key of Copy Code reaches the list
# harmlessly. The menu opened from the keyboard afterwards shows that both were handled, so the
# clipboard must still hold its marker then.
no_copy_menu() {
    keys c Menu
    wait_window "$COPY_MENU" >/dev/null
    expect_eq "$(clipboard)" "untouched" "$1"
    keys Escape
    wait_no_window "$COPY_MENU"
}
# untouched: a marker on the clipboard that shows whether a copy happened.
untouched() {
    set_clipboard "untouched"
}

untouched
click 3 0
no_copy_menu "right click before any left click opens no menu"

click 1 0
click 3 0
copy_from_menu c "65" "Copy Code"
click 3 0
copy_from_menu h "A" "Copy Character"
click 3 1
copy_from_menu b "66    B" "Copy Both on the row right-clicked"
import -window root "$SHOTS/chars_menu.png"

# The copy shortcut on a selected row copies its character.
click 1 0
keys ctrl+c
wait_clipboard "A" "copy shortcut"

# Once the list has lost the focus, a right click opens no menu until the next left click.
keys Tab
untouched
click 3 1
no_copy_menu "right click after the list lost the focus"

# The keyboard opens the menu at the selected row (the one right-clicked above) with no click first.
keys Menu
copy_from_menu c "66" "Menu key, then Copy Code"
keys Up shift+F10
copy_from_menu b "65    A" "Shift+F10, then Copy Both"

close_window "$MAIN"
wait_exit
echo "chars: ok"
