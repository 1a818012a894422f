#!/usr/bin/env bash
# The colour tools in a real X server: the fader opens with Alt+F and Enter paints the gradient
# window beside it, black at the top to white at the bottom; its title-bar close takes the gradient
# window with it; the RGB panel's swatch shows what is typed; closing the main window with the fader
# and a gradient window open ends the process.
source "$(dirname "$0")/lib.sh"
start_app "$1"
focus_window "$MAIN"

# fade_from_main: opens the fader from the main window with Alt+F and presses Enter (Fade...).
fade_from_main() {
    focus_window "$MAIN"
    keys alt+f
    FADER=$(wait_window "Color Fader")
    focus_window "$FADER"
    keys Return
    GRADIENT=$(wait_window "RGB Fader")
}

fade_from_main
read -r fx fy fw fh <<<"$(window_geometry "$FADER")"
read -r gx gy gw gh <<<"$(window_geometry "$GRADIENT")"
expect_eq "$gx $gy $gh" "$((fx + fw)) $fy $fh" "gradient window flush right of the fader, as tall"
# The top row shows the second band (two bands share it at this height), the bottom row the last.
wait_pixel $((gx + gw / 2)) $((gy + gh - 1)) "255,255,255" "bottom band"
wait_pixel $((gx + gw / 2)) "$gy" "[0-2],[0-2],[0-2]" "top band"
wait_pixel $((gx + gw / 2)) $((gy + gh / 2)) "128,128,128" "middle band"
import -window root "$SHOTS/colour_fader.png"

close_window "$FADER"
wait_no_window "RGB Fader"
wait_no_window "Color Fader"

# The swatch of the RGB panel: Text7 lies at 2880, 2640 twips in the main window, the swatch below.
read -r mx my _ _ <<<"$(window_geometry "$MAIN")"
xdotool mousemove $((mx + 212)) $((my + 185)) click 1
type_text "255"
wait_pixel $((mx + 264)) $((my + 220)) "255,0,0" "swatch of 255, 0, 0"
keys Tab
type_text "255"
wait_pixel $((mx + 264)) $((my + 220)) "255,255,0" "swatch of 255, 255, 0"

# The fader loads the panel's colour; closing the main window ends everything at once.
fade_from_main
read -r gx gy gw gh <<<"$(window_geometry "$GRADIENT")"
wait_pixel $((gx + gw / 2)) $((gy + gh - 1)) "255,255,255" "bottom band from the panel's colour"
wait_pixel $((gx + gw / 2)) "$gy" "255,255,[0-2]" "top band from the panel's colour"
close_window "$MAIN"
wait_exit
echo "colour: ok"
