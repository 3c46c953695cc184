#!/bin/sh
# The MDI frame through the sdl backend in a real X server: the frame is a
# real window at its place and size, a click on the menu bar opens the File
# popup as a window of its own, Escape closes it, and Alt+F4 ends the
# program. Usage: mdi_frame.sh <mdi_frame_app>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
failure_shot=${TMPDIR:-/tmp}/mdi_frame_failure.png
start_session

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ZODIKON_SCALE=1 "$app" &
app_pid=$!
frame=$(wait_window '^Zodikon$') || fail "no frame window"

# The window may be found before it is placed: its place is waited for.
for _ in $(seq 300); do
    geometry=$(xdotool getwindowgeometry "$frame")
    echo "$geometry" | grep -q 'Position: 60,40' && echo "$geometry" | grep -q 'Geometry: 480x360' &&
        break
    sleep 0.1
done
echo "$geometry" | grep -q 'Position: 60,40' || fail "frame not at (60, 40): $geometry"
echo "$geometry" | grep -q 'Geometry: 480x360' || fail "frame not 480 x 360: $geometry"

pixel() { # x y: the colour of a screen pixel as "r,g,b"
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format '%[fx:int(255*p{'"$1"','"$2"'}.r)],%[fx:int(255*p{'"$1"','"$2"'}.g)],%[fx:int(255*p{'"$1"','"$2"'}.b)]' info:
}
expect() { # x y colour what
    for _ in $(seq 300); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    fail "$4: pixel ($1, $2) is $(pixel "$1" "$2"), expected $3"
}

# The frame's client starts at (64, 63 + 19): the bar's row is y 63-80, and
# "File" is its first item from x 64. The popup hangs below it, its black
# left border at x 64 over the white client.
expect 64 100 255,255,255 "the empty client before the menu opens"
xdotool mousemove 80 72 click 1
expect 66 72 0,0,128 "the highlighted File item"
expect 64 100 0,0,0 "the File popup's left border"
windows=$(xdotool search --onlyvisible --name '' | wc -l)
[ "$windows" -ge 2 ] || fail "the popup is not a window of its own ($windows windows)"

xdotool key Escape key Escape
expect 64 100 255,255,255 "the client again once the popup is closed"

xdotool key alt+F4
for _ in $(seq 300); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $app_pid 2>/dev/null; then
    fail "the program did not end on Alt+F4"
fi
wait $app_pid
echo "mdi frame: ok"
