#!/usr/bin/env bash
# Takes the README's screenshots of every window in a real X server, at normal size and with
# QT_SCALE_FACTOR=2. Run by hand after a Release build: xvfb-run -a -s '-screen 0 1600x1200x24' docs/screenshots.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export ZELMORA_WMCLOSE=/bin/true
source tests/e2e/lib.sh
app=build/release/zelmora
work=$(mktemp -d)
/usr/bin/convert -size 261x213 gradient:'rgb(250,200,40)-rgb(40,90,200)' "BMP3:$work/sunset.bmp"
/usr/bin/convert -size 261x213 plasma:fractal -seed 7 -quality 92 "$work/plasma.jpg"
printf 'one\ntwo\n' >"$work/notes.txt"

# crop <file> <window id>...: the smallest rectangle holding the windows.
crop() {
    local file=$1 left=100000 top=100000 right=0 bottom=0
    shift
    import -window root "$work/root.png"
    for id in "$@"; do
        read -r x y w h <<<"$(window_geometry "$id")"
        left=$((x < left ? x : left)) top=$((y < top ? y : top))
        right=$((x + w > right ? x + w : right)) bottom=$((y + h > bottom ? y + h : bottom))
    done
    /usr/bin/convert "$work/root.png" -crop "$((right - left))x$((bottom - top))+$left+$top" +repage "docs/$file"
}

# shots <suffix> <scale factor>: one run of the program, every window.
shots() {
    start_app "$app"
    focus_window "$MAIN"
    type_text "A"
    keys Tab Tab
    type_text "169"
    keys Tab Tab
    type_text "2"
    xdotool mousemove --window "$MAIN" "$((60 * ${2}))" "$((200 * ${2}))" click 1
    keys Tab Tab Tab
    type_text "255"
    keys Tab
    type_text "128"
    keys Tab
    type_text "40"
    keys Tab Tab Tab Tab
    type_text "72 101 108 108 111"
    sleep 0.3
    crop "main-window$1.png" "$MAIN"

    focus_window "$MAIN"
    keys alt+f
    fader=$(wait_window "Color Fader")
    focus_window "$fader"
    keys Return
    sleep 1
    crop "colour-fader$1.png" "$fader" "$(wait_window "RGB Fader")"
    keys Escape
    focus_window "$MAIN"

    keys alt+p
    pictures=$(choose_pictures "$work/sunset.bmp" "$work/plasma.jpg")
    focus_window "$pictures"
    sleep 0.3
    # Sunburst over the right picture.
    xdotool mousemove --window "$pictures" "$((512 * ${2}))" "$((248 * ${2}))" click 1
    sleep 0.5
    crop "picture-functions$1.png" "$pictures"
    keys Escape
    sleep 0.3

    focus_window "$MAIN"
    keys alt+t
    tools=$(wait_window "Text File Tools")
    focus_window "$tools"
    type_text "$work/notes.txt"
    sleep 0.3
    crop "text-file-tools$1.png" "$tools"
    keys Escape
    stop_app
}

shots "" 1
QT_SCALE_FACTOR=2 shots "-2x" 2
echo "screenshots written to docs/"
