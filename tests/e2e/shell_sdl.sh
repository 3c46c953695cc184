#!/bin/sh
# The program on the sdl backend in a real X server: the frame opens centred
# and is fitted around the Birth Information window, text typed with xdotool
# lands in the name field, and Alt+F4 ends the program.
# Usage: shell_sdl.sh <zodikon>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
failure_shot=${TMPDIR:-/tmp}/shell_sdl_failure.png
start_session

mkdir "$work/home"
ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ZODIKON_SCALE=1 "$app" &
app_pid=$!
frame=$(wait_window '^Zodikon$') || fail "no frame window"

# The frame is fitted once the Birth Information window is set up: wait until
# its height is no longer the first 300 pixels (up to thirty seconds on a busy
# machine).
for _ in $(seq 300); do
    eval "$(xdotool getwindowgeometry --shell "$frame")"
    [ "$HEIGHT" != 300 ] && break
    sleep 0.1
done
[ "$HEIGHT" != 300 ] || fail "the frame was not fitted around the Birth Information window"
centre_x=$((X + WIDTH / 2))
centre_y=$((Y + HEIGHT / 2))
[ $((centre_x - 512)) -ge -1 ] && [ $((centre_x - 512)) -le 1 ] || fail "frame not centred across: $X $WIDTH"
[ $((centre_y - 384)) -ge -1 ] && [ $((centre_y - 384)) -le 1 ] || fail "frame not centred down: $Y $HEIGHT"

# The name field lies 76 pixels right of and below the frame's corner.
field="246x23+$((X + 76))+$((Y + 76))"
darkness() {
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "$field" -colorspace gray -threshold 30% -format '%[fx:1-mean]' info:
}
before=$(darkness)
xdotool type --delay 20 "Ann"
for _ in $(seq 300); do
    after=$(darkness)
    [ "$after" != "$before" ] && break
    sleep 0.1
done
awk "BEGIN { exit !($after > $before) }" || fail "typed text did not appear in the name field ($before, $after)"

# Ann is typed and not saved: Alt+F4 asks first (a second window, the
# question), and No ends the program.
xdotool key alt+F4
asking() { [ "$(xdotool search --onlyvisible --name '^Zodikon$' 2>/dev/null | wc -l)" -ge 2 ]; }
for _ in $(seq 100); do asking && break; sleep 0.1; done
asking || fail "Alt+F4 did not ask about the typing that is not saved"
kill -0 $app_pid 2>/dev/null || fail "Alt+F4 ended the program without asking about the typing"
xdotool key n
for _ in $(seq 300); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
kill -0 $app_pid 2>/dev/null && fail "the program did not end on Alt+F4 and No"
wait $app_pid
echo "shell on sdl: ok"
