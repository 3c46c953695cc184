#!/bin/bash
# The program under a tiling window manager (i3 on Xvfb, with a config of
# its own), used as a user would. The window manager places the frame itself
# as it maps it, and has no icons: the program must follow the first place
# (menus open under their titles, document windows drag with the mouse), a
# minimize that the window manager does not carry out must leave the frame
# as it was, a workspace switch and back changes nothing, and the window
# manager's close ends the program.
# Usage: desktop_tiling.sh <zodikon> <1|hidpi>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
mode=$2
failure_shot=${TMPDIR:-/tmp}/desktop_tiling_${mode}_failure.png
wm_pid=
trap 'kill -KILL $app_pid 2>/dev/null || true; kill $wm_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
set -E
trap 'fail "line $LINENO: $BASH_COMMAND failed"' ERR

until_true() { # what command...
    what=$1
    shift
    for _ in $(seq 300); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    fail "$what"
}

if [ "$mode" = hidpi ]; then
    xvfb_screen=2048x1536x24 xvfb_dpi=192
    scale=2
else
    scale=1
fi
s() { echo $(($1 * scale)); }
start_session
[ "$mode" = hidpi ] && echo 'Xft.dpi: 192' | xrdb -nocpp -merge
# The packaged config makes Alt the window manager's modifier: a config of
# the test's own leaves every Alt key to the program.
printf 'font pango:monospace 8\nfocus_follows_mouse no\n' >"$work/i3.conf"
i3 -c "$work/i3.conf" >"$work/wm.log" 2>&1 &
wm_pid=$!
until_true "i3 did not start: $(cat "$work/wm.log")" wmctrl -m

mkdir -m 700 "$work/home" "$work/run"
export XDG_RUNTIME_DIR=$work/run ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset ZODIKON_SCALE
"$app" 2>"$work/stderr" &
app_pid=$!
frame=$(wait_window '^Zodikon$') || fail "no frame window"
geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
tiled() { geometry "$frame"; [ "$WIDTH" -gt "$(s 700)" ]; }
until_true "i3 did not tile the frame" tiled
sleep 0.5
geometry "$frame"
fx=$X fy=$Y fw=$WIDTH fh=$HEIGHT

pixels() { # WxH+X+Y
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "$1" +repage -depth 8 rgb:- | md5sum
}
colour_at() { # x y
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:
}
colour_is() { [ "$(colour_at "$1" "$2")" = "$3" ]; }
bar="$(s 300)x$(s 16)+$((fx + $(s 4)))+$((fy + $(s 23)))"
caption="$(s 200)x1+$((fx + $(s 300)))+$((fy + $(s 6)))"
inner="$(s 300)x$(s 30)+$((fx + $(s 8)))+$((fy + $(s 44)))"
frame_now() { echo "$(pixels "$bar") $(pixels "$caption") $(pixels "$inner")"; }
as_it_was=$(frame_now)
frame_back() { [ "$(frame_now)" = "$as_it_was" ]; }
popup() { # the program's shown window other than the frame
    for w in $(xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null); do
        [ "$w" = "$frame" ] || { echo "$w"; return 0; }
    done
    return 1
}

# --- The File menu opens under its title, where i3 put the frame.
xdotool mousemove "$((fx + $(s 25)))" "$((fy + $(s 33)))" click 1
until_true "clicking File opened no menu" popup
geometry "$(popup)"
[ "$X" -le $((fx + $(s 40))) ] && [ "$Y" -le $((fy + $(s 60))) ] ||
    fail "the File menu opened at $X,$Y, not under its title at $((fx + $(s 4))),$((fy + $(s 40)))"
xdotool key Escape Escape
no_popup() { ! popup; }
until_true "the File menu did not close" no_popup

# --- A horoscope: the program fits its frame around the new window, which
# i3 refuses without a word; the frame stays tiled, its right border drawn
# down the whole screen, and its menus open under their titles.
xdotool mousemove "$((fx + $(s 150)))" "$((fy + $(s 87)))" click 1
xdotool type --delay 30 "Ann"
xdotool key Tab
xdotool type --delay 30 "07042005"
xdotool key Tab
xdotool type --delay 30 "0930"
xdotool mousemove "$((fx + $(s 240)))" "$((fy + $(s 133)))" click 1 # Find your birthplace
sleep 1
xdotool mousemove "$((fx + $(s 150)))" "$((fy + $(s 160)))" click 1 # on the map
sleep 0.5
xdotool key alt+w 1
sleep 0.5
xdotool mousemove "$((fx + $(s 240)))" "$((fy + $(s 156)))" click 1 # Display your horoscope
grey=192,192,192
right_border() { colour_is $((fx + fw - 3)) $((fy + fh / 2)) "$grey"; }
sleep 1.5
until_true "the frame is no longer drawn to the bottom of its tile" right_border
xdotool key alt+w
until_true "Alt+W opened no menu" popup
geometry "$(popup)"
[ "$X" -ge $((fx + $(s 100))) ] && [ "$X" -le $((fx + $(s 170))) ] && [ "$Y" -le $((fy + $(s 60))) ] ||
    fail "after the horoscope, the Window menu opened at $X,$Y, not under its title"
xdotool key Escape
until_true "the Window menu did not close" no_popup
xdotool key Escape # and the bar
geometry "$frame"
sleep 0.5

# --- A document window dragged by its caption follows the mouse.
# (A point of the caption left of its title.)
from_x=$((fx + $(s 40))) from_y=$((fy + $(s 56)))
navy=0,0,128
until_true "the Birth Information caption is not where the frame's place puts it" colour_is "$from_x" "$from_y" "$navy"
xdotool mousemove "$from_x" "$from_y" mousedown 1
for step in 1 2 3 4 5; do
    xdotool mousemove $((from_x + step * $(s 20))) $((from_y + step * $(s 12)))
    sleep 0.05
done
xdotool mouseup 1
until_true "the dragged window did not follow the mouse" colour_is $((from_x + $(s 100))) $((from_y + $(s 60))) "$navy"
inner="$(s 300)x$(s 30)+$((fx + $(s 108)))+$((fy + $(s 104)))"
sleep 0.3
as_it_was=$(frame_now)

# --- The frame's own minimize box: i3 has no icons, so nothing changes,
# and the program goes on taking clicks and keys.
xdotool mousemove $((fx + fw - $(s 31))) $((fy + $(s 11))) click 1
sleep 1.5
until_true "a minimize that i3 did not carry out left the frame changed" frame_back
xdotool key alt+f
until_true "after the minimize box, Alt+F opened no menu" popup
xdotool key Escape Escape
until_true "the File menu did not close" no_popup
until_true "the frame did not come back as it was" frame_back

# --- Another workspace and back.
i3-msg -q workspace 2
is_viewable() { xwininfo -id "$frame" | grep -q IsViewable; }
not_viewable() { ! is_viewable; }
until_true "the frame stayed in view on another workspace" not_viewable
i3-msg -q workspace 1
until_true "the frame did not come back" is_viewable
until_true "the frame did not come back as it was" frame_back
is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$frame")"; }
until_true "the frame did not get the focus back" is_active
sleep 0.3
xdotool key alt+f
until_true "after a workspace switch, Alt+F opened no menu" popup
xdotool key Escape Escape
until_true "the File menu did not close" no_popup

# --- i3's close ends the program, with status 0 and nothing on stderr.
i3-msg -q "[id=$frame] kill"
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
until_true "i3's close did not end the program" gone
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "the program wrote to stderr: $(cat "$work/stderr")"
echo "tiling desktop ($mode): ok"
