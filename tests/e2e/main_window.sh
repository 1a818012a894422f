#!/usr/bin/env bash
# The main window starts in a real X server with its title, its size and the focus in Text1;
# Tab walks the controls in order; closing it ends the process.
source "$(dirname "$0")/lib.sh"
start_app "$1"
focus_window "$MAIN"

read -r x y width height <<<"$(window_geometry "$MAIN")"
expect_eq "$width x $height" "361 x 489" "client area"
expect_eq "$(xdotool getwindowname "$MAIN")" "Zelmora By Brenwick v2.5.2" "title"

# The focus starts in Text1: what is typed lands there, and the copy of its one character proves it.
type_text "A"
expect_eq "$(copy_focused_text)" "A" "Text1 has the focus at start"

# Tab walks on; the texts of the boxes tell where the focus is.
keys Tab
expect_match "$(copy_focused_text)" "Character Code: *" "second in the order is Text5"
# Text2 blanks its 0 on receiving the focus; what is typed lands in it.
keys Tab
type_text "0"
expect_eq "$(copy_focused_text)" "0" "third is Text2"
keys Tab
expect_eq "$(copy_focused_text)" "Character: (null)" "fourth is Text6"
keys Tab Tab
expect_eq "$(copy_focused_text)" "(No Description)" "sixth is Text4"
# Skip Command1 and ListView1; Text10 and Text11 follow.
keys Tab Tab Tab
expect_eq "$(copy_focused_text)" "0" "ninth is Text10"
keys Tab
expect_eq "$(copy_focused_text)" "255" "tenth is Text11"

import -window root "$SHOTS/main_window.png"

# Closing the window ends the process.
close_window "$MAIN"
wait_exit
echo "main window: ok"
