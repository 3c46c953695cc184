#!/bin/sh
# The menu bar from the keyboard on the sdl backend in a real X server, with
# the mouse away from every window: Alt+F opens the File popup (a window of
# its own, which takes the X focus), Escape closes it, Alt+H Down Enter
# chooses About, Escape closes the box, and text typed afterwards lands in
# the name field. The screenshots of the steps stay in the artifacts folder.
# Usage: keyboard_menu.sh <zodikon> <artifacts folder>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
shots=$2
mkdir -p "$shots"
failure_shot=$shots/failure.png
start_session

mkdir "$work/home"
ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ZODIKON_SCALE=1 "$app" &
app_pid=$!
frame=$(timeout 60 xdotool search --sync --name '^Zodikon$' | head -n 1) || fail "no frame window"
for _ in $(seq 300); do
    eval "$(xdotool getwindowgeometry --shell "$frame")"
    [ "$HEIGHT" != 300 ] && break
    sleep 0.1
done
[ "$HEIGHT" != 300 ] || fail "the frame was not fitted around the Birth Information window"
xdotool mousemove 5 5

# An area of the client below the name field (whose caret blinks), where
# the File popup and the About box (a document window in the frame) show.
area="240x150+$((X + 10))+$((Y + 105))"
fingerprint() {
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "$area" -format '%#' info:
}
expect_area() { # same|changed fingerprint what
    for _ in $(seq 100); do
        now=$(fingerprint)
        { [ "$1" = same ] && [ "$now" = "$2" ]; } && return 0
        { [ "$1" = changed ] && [ "$now" != "$2" ]; } && return 0
        sleep 0.1
    done
    fail "$3"
}
sleep 1
plain=$(fingerprint)

windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}
expect_windows() { # count what
    for _ in $(seq 100); do
        [ "$(windows)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: $(windows) windows shown, expected $1"
}
shot() { # name
    import -window root "$shots/$1.png"
}

shown=$(windows)
xdotool key alt+f
expect_windows $((shown + 1)) "Alt+F did not open the File popup"
sleep 0.5 # the focus moves to the popup, and SDL's echo of Alt must not close it
expect_windows $((shown + 1)) "the File popup closed by itself"
shot file-popup
xdotool key Escape Escape
expect_windows "$shown" "Escape did not close the File popup"
expect_area same "$plain" "the client was not painted again where the File popup was"

xdotool key alt+h
expect_windows $((shown + 1)) "Alt+H did not open the Help popup"
xdotool key Down Return
expect_windows "$shown" "Enter did not close the Help popup"
expect_area changed "$plain" "Down and Enter did not open the About box"
sleep 1 # the frame is fitted around the box
shot about-box
about=$(fingerprint)
xdotool key Escape
expect_area changed "$about" "Escape did not close the About box"

# The name field lies 76 pixels right of and below the frame's corner.
eval "$(xdotool getwindowgeometry --shell "$frame")"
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
shot typed-after-menus
awk "BEGIN { exit !($after > $before) }" || fail "typed text did not reach the name field ($before, $after)"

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
app_pid=
echo "keyboard menu: ok"
