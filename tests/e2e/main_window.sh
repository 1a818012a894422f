#!/usr/bin/env bash
# The main window starts in a real X server with its title, its size and the focus in Text1; Tab
# walks all 21 stops in order and comes back to Text1, each stop told by what it does there;
# closing the window ends the process.
source "$(dirname "$0")/lib.sh"
start_app "$1"
focus_window "$MAIN"

read -r X Y width height <<<"$(window_geometry "$MAIN")"
expect_eq "$width x $height" "361 x 489" "client area"
expect_eq "$(xdotool getwindowname "$MAIN")" "Zelmora By Brenwick v2.5.2" "title"

# The RGB swatch, 264, 220 in the window.
SWATCH=("$((X + 264))" "$((Y + 220))")

# type_into <text> <what>: types into the focused box; the copy of its text proves it took it.
type_into() {
    type_text "$1"
    expect_eq "$(copy_focused_text)" "$1" "$2"
}

# closes_window <title>: closes the window of that title, once it shows, and gives the main window
# the focus back (on the control that had it).
closes_window() {
    close_window "$(wait_window "$1")"
    wait_no_window "$1"
    focus_window "$MAIN"
}

# cancel_dialog <title>: Escape in the dialog of that title.
cancel_dialog() {
    focus_window "$(wait_window "$1")"
    keys Escape
    wait_no_window "$1"
}

type_into "A" "Text1 has the focus at start"
keys Tab
expect_eq "$(copy_focused_text)" "Character Code: 65" "2nd stop: Text5"
keys Tab
type_into "66" "3rd stop: Text2"
keys Tab
expect_eq "$(copy_focused_text)" "Character: B" "4th stop: Text6"
keys Tab
type_into "2" "5th stop: Text3"
keys Tab
expect_eq "$(copy_focused_text)" "No such file or directory" "6th stop: Text4"

# Buttons are pressed with Space; what they do tells them apart.
keys Tab
set_clipboard "untouched"
keys space
wait_clipboard "No such file or directory" "7th stop: Command1 copies the description"

keys Tab
set_clipboard "untouched"
keys End ctrl+c
wait_clipboard "ÿ" "8th stop: ListView1 copies the last row's character"

keys Tab
type_into "10" "9th stop: Text10"
keys Tab
type_into "20" "10th stop: Text11"
keys Tab
type_into "11" "11th stop: Text7"
keys Tab
type_into "12" "12th stop: Text8"
keys Tab
type_into "13" "13th stop: Text9"
wait_pixel "${SWATCH[@]}" "11,12,13" "swatch of the typed colour"

keys Tab space
closes_window "Color Fader"

keys Tab space
wait_pixel "${SWATCH[@]}" "!(11,12,13)" "15th stop: Command3 gives the swatch a random colour"

keys Tab
type_into "41" "16th stop: Text13 (Hex)"
keys Tab
expect_match "$(copy_focused_text)" "65*" "17th stop: Text12 (Dec)"
keys Tab
expect_match "$(copy_focused_text)" "*1000001*" "18th stop: Text15 (Bin)"
keys Tab
expect_eq "$(copy_focused_text)" "A" "19th stop: Text14 (Char)"

keys Tab space
closes_window "^Text File Tools$"

# The Picture Functions window asks for its two pictures first.
keys Tab space
cancel_dialog "Picture 1"
cancel_dialog "Picture 2"
closes_window "Picture Functions"

keys Tab
expect_eq "$(copy_focused_text)" "A" "after the 21st stop, Text1 again"

import -window root "$SHOTS/main_window.png"

# Closing the window ends the process.
close_window "$MAIN"
wait_exit
echo "main window: ok"
