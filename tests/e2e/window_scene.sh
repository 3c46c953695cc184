#!/bin/sh
# The window scene through the sdl backend in a real X server: the frame is
# painted at its place, a click with xdotool reaches the child under it, and
# Alt+F4 ends the program. Usage: window_scene.sh <window_scene_app>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
start_session

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ZODIKON_SCALE=1 "$app" &
app_pid=$!
wait_window '^Scene$' >/dev/null || { echo "FAIL: no Scene window" >&2; exit 1; }

pixel() { # x y: the colour of a screen pixel as "r,g,b"
    import -window root "$work/shot.png"
    convert "$work/shot.png" -format '%[fx:int(255*p{'"$1"','"$2"'}.r)],%[fx:int(255*p{'"$1"','"$2"'}.g)],%[fx:int(255*p{'"$1"','"$2"'}.b)]' info:
}
expect() { # x y colour what
    for _ in $(seq 300); do
        [ "$(pixel "$1" "$2")" = "$3" ] && return 0
        sleep 0.1
    done
    echo "FAIL: $4: pixel ($1, $2) is $(pixel "$1" "$2"), expected $3" >&2
    cp "$work/shot.png" "${TMPDIR:-/tmp}/window_scene_failure.png"
    exit 1
}

# The frame at (40, 30): client area from (44, 53); the red child at (20, 20).
expect 190 40 0,0,128 "active caption"
expect 70 80 255,0,0 "red child"
expect 150 120 0,0,255 "blue child"
expect 110 100 255,0,0 "red child above the blue one"
expect 250 150 192,192,192 "pattern background"
expect 251 150 128,128,128 "pattern background"

xdotool mousemove 70 80 click 1
expect 70 80 0,255,0 "the clicked child"

# Dragging the caption moves the frame, which the layer does itself.
xdotool mousemove 150 40 mousedown 1
for step in 1 2 3 4; do xdotool mousemove $((150 + step * 25)) $((40 + step * 10)); sleep 0.05; done
xdotool mouseup 1
expect 290 80 0,0,128 "the caption, 100 pixels right and 40 down"
expect 170 120 0,255,0 "the clicked child, moved with its frame"

xdotool key alt+F4
for _ in $(seq 300); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $app_pid 2>/dev/null; then
    echo "FAIL: the program did not end on Alt+F4" >&2
    exit 1
fi
wait $app_pid || { echo "FAIL: the program's exit code was not 0" >&2; exit 1; }

# The whole virtual screen in one SDL window, each pixel shown 2 x 2: the
# window manager's placement plays no part, so the SDL window's corner is
# found first.
ZODIKON_DISPLAY=desktop SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ZODIKON_SCALE=2 "$app" &
app_pid=$!
desktop=$(wait_window '^Zodikon$') || { echo "FAIL: no desktop window" >&2; exit 1; }
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$desktop" | grep -E '^(X|Y)=')"
expect $((X + 2 * 190)) $((Y + 2 * 40)) 0,0,128 "desktop mode: the caption"
expect $((X + 2 * 70)) $((Y + 2 * 80 + 1)) 255,0,0 "desktop mode: the red child"
# The pattern's pixels at (250, 150) and (251, 150), each two screen pixels wide.
expect $((X + 500)) $((Y + 300)) 192,192,192 "desktop mode: the pattern"
expect $((X + 501)) $((Y + 301)) 192,192,192 "desktop mode: the pattern, enlarged"
expect $((X + 502)) $((Y + 300)) 128,128,128 "desktop mode: the pattern's next pixel"
xdotool mousemove $((X + 2 * 70)) $((Y + 2 * 80)) click 1
expect $((X + 2 * 70)) $((Y + 2 * 80)) 0,255,0 "desktop mode: the clicked child"
xdotool key alt+F4
for _ in $(seq 300); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
wait $app_pid || { echo "FAIL: desktop mode did not end on Alt+F4" >&2; exit 1; }
echo "window scene: ok"
