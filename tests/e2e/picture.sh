#!/usr/bin/env bash
# The Picture Functions window in a real X server: two pictures made here (a bitmap and a JPEG) are
# chosen in the file dialogs, Combine blends the right one into the left one and Sunburst paints
# the right one; the pixels are read back from the screen. The right picture is then copied from
# its menu, and read back from the clipboard.
source "$(dirname "$0")/lib.sh"
work=$(mktemp -d)
/usr/bin/convert -size 120x90 'xc:rgb(10,200,60)' "BMP3:$work/left.bmp"
/usr/bin/convert -size 300x250 'xc:rgb(200,100,60)' -quality 95 "$work/right.jpg"

start_app "$1"
focus_window "$MAIN"
keys alt+p
FORM=$(choose_pictures "$work/left.bmp" "$work/right.jpg")
read -r fx fy _ _ <<<"$(window_geometry "$FORM")"

# area_point <left of the area in pixels> <x> <y>: the screen point of a pixel of a picture area's
# drawing, which starts inside its 2-pixel border; both areas are 8 pixels from the top.
area_point() {
    echo $((fx + $1 + 2 + $2)) $((fy + 8 + 2 + $3))
}
# shellcheck disable=SC2046
area_pixel() {
    pixel $(area_point "$@")
}
# wait_area_pixel <left of the area> <x> <y> <glob> <what>
# shellcheck disable=SC2046
wait_area_pixel() {
    wait_pixel $(area_point "$1" "$2" "$3") "$4" "$5"
}
left_area=8
right_area=280

wait_area_pixel $left_area 0 0 "10,200,60" "the bitmap at Picture1's corner"
wait_area_pixel $left_area 150 100 "192,192,192" "Picture1's background beside the bitmap"
# jpeg_corner: reads the JPEG's corner into jr, jg, jb; true once it is about 200, 100, 60.
jpeg_corner() {
    IFS=, read -r jr jg jb <<<"$(area_pixel $right_area 0 0)"
    [ $((jr > 190 && jg < 110 && jb < 70)) -eq 1 ]
}
wait_until jpeg_corner \
    || fail "the JPEG at Picture2's corner: waited ${WAIT_SECONDS} s for about 200,100,60, got $jr,$jg,$jb"

# combined <destination> <source>: the component moves halfway up, halves to even; never down.
combined() {
    local sum=$(($1 + $2)) half=$((($1 + $2) / 2))
    if [ "$2" -le "$1" ]; then echo "$1"; else echo $((half + (sum % 2) * (half % 2))); fi
}
xdotool mousemove $((fx + 136)) $((fy + 276)) click 1
# The two prompts (width, then height) share a title: each must close before the next is looked for.
for _ in 1 2; do
    prompt=$(wait_window "Pic Fader")
    focus_window "$prompt"
    keys Return
    wait_no_window "Pic Fader" "$prompt"
done
wait_area_pixel $left_area 0 0 "$(combined 10 "$jr"),$(combined 200 "$jg"),$(combined 60 "$jb")" \
    "Combine at Picture1's corner"
IFS=, read -r br bg bb <<<"$(area_pixel $right_area 150 100)"
wait_area_pixel $left_area 150 100 "$(combined 192 "$br"),$(combined 192 "$bg"),$(combined 192 "$bb")" \
    "Combine over Picture1's background"

# Sunburst: black at the centre (130, 130) of a 261-pixel square to white at its edges.
xdotool mousemove $((fx + 512)) $((fy + 248)) click 1
wait_area_pixel $right_area 130 130 "2,2,2" "the sunburst's centre"
wait_area_pixel $right_area 130 0 "254,254,254" "the sunburst's top edge"
wait_area_pixel $right_area 0 0 "255,255,255" "the sunburst's corner"
import -window root "$SHOTS/picture.png"

# Ctrl+right click opens the area's menu (a plain right click picks a colour); its "&Copy Picture"
# puts what the area shows on the clipboard as an image.
read -r mx my <<<"$(area_point $right_area 60 60)"
under_menu=$(pixel $((mx + 30)) $((my + 10)))
xdotool mousemove "$mx" "$my" keydown ctrl click 3 keyup ctrl
wait_pixel $((mx + 30)) $((my + 10)) "!($under_menu)" "the picture's menu"
import -window root "$SHOTS/picture-menu.png"
keys c
# copied_pixel <x> <y>: a pixel of the image on the clipboard as "r,g,b".
copied_pixel() {
    xclip -o -selection clipboard -t image/png 2>/dev/null | /usr/bin/convert png:- -crop "1x1+$1+$2" -depth 8 txt:- \
        2>/dev/null | tail -n 1 | sed -E 's/.*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}
copied_centre_is_dark() {
    [ "$(copied_pixel 130 130)" = "2,2,2" ] && [ "$(copied_pixel 0 0)" = "255,255,255" ]
}
wait_until copied_centre_is_dark \
    || fail "the copied picture: waited ${WAIT_SECONDS} s for the sunburst, its centre is '$(copied_pixel 130 130)'"

close_window "$FORM"
wait_no_window "Picture Functions"
close_window "$MAIN"
wait_exit
rm -rf "$work"
echo "picture functions: ok"
