#!/usr/bin/env bash
# The conversion boxes of the real window: what is typed into one box shows in the other three,
# typing into another box makes it the source, and a large paste converts every number.
source "$(dirname "$0")/lib.sh"
start_app "$1"
focus_window "$MAIN"

# Text12, the Dec box, stands at 208, 304 in the window and is 137 x 65 pixels.
xdotool mousemove --window "$MAIN" 276 336 click 1
type_text "65 66"

# The focus order runs Text13 (Hex), Text12 (Dec), Text15 (Bin), Text14 (Char).
keys Tab
expect_eq "$(copy_focused_text)" "1000001 1000010 " "Bin from Dec"
keys Tab
expect_eq "$(copy_focused_text)" "AB" "Char from Dec"
keys shift+Tab shift+Tab shift+Tab
expect_eq "$(copy_focused_text)" "41 42 " "Hex from Dec"

# Typing over the selected Hex text makes Hex the source.
type_text "7FFFFFFF"
keys Tab
expect_eq "$(copy_focused_text)" "2147483647 " "Dec from Hex"

# A line break typed into the Char box is CR LF.
keys Tab Tab ctrl+a Return
keys shift+Tab shift+Tab
expect_eq "$(copy_focused_text)" "13 10 " "Dec from a line break in Char"

# Pasting 40,000 numbers converts every one of them.
set_clipboard "$(seq -s ' ' 1 40000)"
keys ctrl+a ctrl+v
keys shift+Tab
# The program may still be busy with the paste: the copy waits for it.
hex=$(copy_focused_text)
expect_eq "$(wc -w <<<"$hex")" "40000" "Hex entries after a paste of 40,000"
expect_eq "$(awk '{print $NF}' <<<"$hex")" "9C40" "the last Hex entry"

import -window root "$SHOTS/convert.png"
close_window "$MAIN"
wait_exit
echo "conversion panel: ok"
