#!/usr/bin/env bash
# The Text File Tools window in a real X server: opened from the main window, it rewrites the file
# whose path is typed; an empty path brings a message box, after which the window goes on working.
source "$(dirname "$0")/lib.sh"
WORK=$(mktemp -d)
trap 'stop_app; rm -rf "$WORK"' EXIT
FILE=$WORK/notes.txt
printf 'one\ntwo\r\nthree' >"$FILE"

start_app "$1"
focus_window "$MAIN"
keys alt+t
TOOLS=$(wait_window "^Text File Tools$")
focus_window "$TOOLS"

# The path box has the focus when the window opens.
type_text "$FILE"
keys alt+r
wait_file "$FILE" 'one\r\ntwo\r\r\nthree' "Rebuild by Alt+R"
expect_eq "$(ls -A "$WORK")" "notes.txt" "files beside it"
import -window root "$SHOTS/text_file_tools.png"

# An empty path: a message box under the application's title; OK closes it.
keys ctrl+a BackSpace alt+r
BOX=$(wait_window "^Zelmora$")
import -window root "$SHOTS/text_file_tools_message.png"
focus_window "$BOX"
keys Return
wait_no_window "^Zelmora$"

# The window still works: Unprotect undoes what Rebuild did to the CR LF line.
focus_window "$TOOLS"
keys alt+t
type_text "$FILE"
keys alt+u
wait_file "$FILE" 'one\r\ntwo\r\nthree' "Unprotect by Alt+U after the message"

close_window "$TOOLS"
wait_no_window "^Text File Tools$"
close_window "$MAIN"
wait_exit
echo "text file tools: ok"
