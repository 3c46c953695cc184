#!/bin/bash
# The program under a real window manager, used as a user would: the window
# manager moves, minimizes, maximizes and closes its windows, the user goes
# to another program and back, chooses menu items by their letters with text
# in a field, and ends the session with a message box up. Also: no display.
# Usage: desktop_session.sh <zodikon> <openbox|icewm|xfwm4> <1|hidpi>
# With hidpi the X server says 192 dpi (and Xft.dpi 192) and the program is
# left to choose its scale, which must be 2.
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
wm=$2
mode=$3
failure_shot=${TMPDIR:-/tmp}/desktop_session_${wm}_${mode}_failure.png
wm_pid=
# xfwm4's D-Bus session ends with xfwm4 itself (ending only its
# dbus-run-session would leave the session's bus running): the window
# manager's own children go first.
trap 'kill -KILL $app_pid 2>/dev/null || true; { [ -n "$wm_pid" ] && pkill -TERM -P "$wm_pid"; } 2>/dev/null || true; kill $wm_pid 2>/dev/null || true; wait $wm_pid 2>/dev/null || true; kill $other_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
other_pid=
# A command that fails unexpectedly says which, with a screenshot.
set -E
trap 'fail "line $LINENO: $BASH_COMMAND failed"' ERR

# Runs the command every tenth of a second until it succeeds; fails after
# thirty seconds (a busy machine).
until_true() { # what command...
    what=$1
    shift
    for _ in $(seq 300); do
        if "$@" >/dev/null; then return 0; fi
        sleep 0.1
    done
    fail "$what"
}

# --- No display: one clear line and a non-zero status, at once. (SDL's try
# leaves libdbus's buffers, which the sanitizer build is told of.)
LSAN_OPTIONS="suppressions=$(dirname "$0")/shell_sdl.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export LSAN_OPTIONS
out=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$app" 2>&1) && fail "ran without a display"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] && printf '%s' "$out" | grep -q "no display" ||
    fail "no clear message without a display: $out"
out=$(DISPLAY=:9999 timeout 10 "$app" 2>&1) && fail "ran with an unreachable display"
[ "$(printf '%s\n' "$out" | wc -l)" = 1 ] && printf '%s' "$out" | grep -q "cannot open the display :9999" ||
    fail "no clear message for an unreachable display: $out"

if [ "$mode" = hidpi ]; then
    xvfb_screen=2048x1536x24 xvfb_dpi=192
    scale=2
else
    scale=1
fi
start_x
[ "$mode" = hidpi ] && echo 'Xft.dpi: 192' | xrdb -nocpp -merge
case $wm in
    openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
    icewm) icewm >"$work/wm.log" 2>&1 & ;;
    # Xfce's window manager lives in a D-Bus session of its own.
    # NO_AT_BRIDGE: no accessibility bus, which would outlive the session.
    xfwm4) NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off >"$work/wm.log" 2>&1 & ;;
esac
wm_pid=$!
for _ in $(seq 300); do
    wmctrl -m >/dev/null 2>&1 && break
    kill -0 "$wm_pid" 2>/dev/null || fail "$wm ended at start: $(cat "$work/wm.log")"
    sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start: $(cat "$work/wm.log")"

mkdir -m 700 "$work/home" "$work/run"
export XDG_RUNTIME_DIR=$work/run ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset ZODIKON_SCALE
[ "$mode" = hidpi ] || export ZODIKON_SCALE=1

geometry() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
shot() { import -window root "$work/shot.png"; }
# The pixels of a rectangle of the screen, as text to compare.
pixels() { # WxH+X+Y
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "$1" +repage -depth 8 rgb:- | md5sum
}
darkness() { # WxH+X+Y
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "$1" -colorspace gray -threshold 30% -format '%[fx:1-mean]' info:
}
darker_than() { awk "BEGIN { exit !($(darkness "$1") > $2) }"; }
is_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")"; }
is_not_active() { ! is_active "$1"; }
window_state() { xprop -id "$1" WM_STATE | grep -q "window state: $2"; }
is_viewable() { xwininfo -id "$1" | grep -q IsViewable; }
is_not_viewable() { ! is_viewable "$1"; }
alive() { kill -0 "$app_pid" 2>/dev/null; }
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
s() { echo $(($1 * scale)); } # logical pixels to the display's

start_app() {
    "$app" 2>"$work/stderr" &
    app_pid=$!
    frame=$(wait_window '^Zodikon$') || fail "no frame window"
    # Fitted around the Birth Information window once that is set up.
    fitted() { geometry "$frame"; [ "$HEIGHT" != "$(s 300)" ]; }
    until_true "the frame was not fitted" fitted
}

start_app
geometry "$frame"
[ "$mode" != hidpi ] || [ "$WIDTH" -ge 700 ] || fail "192 dpi did not choose scale 2: width $WIDTH"

# --- The icon: five sizes on the frame, up to the 128 pixels of a dock.
icons=$(xprop -id "$frame" _NET_WM_ICON | grep -c -E 'Icon \(((16|32|48|64|128) x \2)\)') || true
[ "$icons" = 5 ] || fail "the frame has $icons of the icon's five sizes"

# --- The window manager moves the frame: a click lands where it is now.
wmctrl -i -r "$frame" -e 0,40,40,-1,-1
moved() { geometry "$frame"; [ "$X" = 40 ] && [ "$Y" = 40 ]; }
until_true "the window manager did not move the frame" moved
field="$(s 240)x$(s 20)+$((40 + $(s 78)))+$((40 + $(s 78)))"
empty=$(darkness "$field")
xdotool mousemove $((40 + $(s 150))) $((40 + $(s 87))) click 1
xdotool type --delay 30 "Ann"
until_true "a click at the moved frame's name field did not take the typing" darker_than "$field" "$empty"
# Right of "Ann" and its (blinking) caret: where more letters would go.
after_text="$(s 200)x$(s 18)+$((40 + $(s 112)))+$((40 + $(s 79)))"
typed=$(pixels "$after_text")
bar="$(s 300)x$(s 16)+$((40 + $(s 4)))+$((40 + $(s 23)))"
bar_closed=$(pixels "$bar")

# --- Menu items chosen by their letters type nothing into the field.
bar_is() { [ "$(pixels "$bar")" = "$1" ]; }
bar_is_not() { [ "$(pixels "$bar")" != "$1" ]; }
for keys in "alt+p y" "alt+w t"; do
    set -- $keys
    xdotool key "$1"
    until_true "$1 did not open its menu" bar_is_not "$bar_closed"
    xdotool key "$2"
    until_true "$1 $2 left the menu open" bar_is "$bar_closed"
    [ "$(pixels "$after_text")" = "$typed" ] || fail "$1 $2 typed into the field"
done

# --- Another program takes the focus while a menu is open, and gives it back.
xmessage -name other "another program" >/dev/null 2>&1 &
other_pid=$!
other=$(wait_window '^other$') || fail "no other program"
wmctrl -ia "$frame"
until_true "the frame did not get the focus" is_active "$frame"
xdotool key alt+f
until_true "Alt+F did not open the File menu" bar_is_not "$bar_closed"
wmctrl -ia "$other"
until_true "the other program did not get the focus" is_not_active "$frame"
until_true "the menu stayed open when the focus left" bar_is "$bar_closed"
caption="$(s 100)x1+$((40 + $(s 120)))+$((40 + $(s 6)))"
inactive_caption=$(pixels "$caption")
wmctrl -ia "$frame"
until_true "the frame did not get the focus back" is_active "$frame"
until_true "the caption did not show the frame active again" bar_is "$bar_closed"
caption_changed() { [ "$(pixels "$caption")" != "$inactive_caption" ]; }
until_true "the caption stayed inactive" caption_changed
before=$(darkness "$field")
xdotool type --delay 30 "x"
until_true "typing after coming back was swallowed" darker_than "$field" "$before"
kill "$other_pid" 2>/dev/null || true

# --- Minimize through the program's box, restore through the window manager.
geometry "$frame"
xdotool mousemove $((X + WIDTH - $(s 31))) $((Y + $(s 11))) click 1
until_true "the minimize box did not iconify the frame" window_state "$frame" Iconic
wmctrl -ia "$frame"
until_true "the window manager did not restore the frame" window_state "$frame" Normal
until_true "the restored frame lost its caption" caption_changed

# --- Hidden and shown again from outside: the desktop's own minimize (a task
# bar's, and the window manager's key where it has one), a workspace switch
# and back. Each ends with the frame as it was: its caption and menu bar,
# the Birth Information window inside, menus that open, typing that lands.
inner="$(s 300)x$(s 30)+$((40 + $(s 4)))+$((40 + $(s 44)))"
frame_now() { echo "$(pixels "$bar") $(pixels "$caption") $(pixels "$inner")"; }
wmctrl -ia "$frame"
until_true "the frame did not get the focus" is_active "$frame"
sleep 0.3
as_it_was=$(frame_now)
frame_back() { [ "$(frame_now)" = "$as_it_was" ]; }
hide_ways=("xdotool windowminimize $frame")
[ "$wm" = xfwm4 ] && hide_ways+=("xdotool key alt+F9") # xfwm4's key to hide a window
for way in "${hide_ways[@]}" "wmctrl -s 1"; do
    for round in 1 2; do
        $way
        case $way in
            wmctrl*) until_true "$way: the frame stayed in view" is_not_viewable "$frame"
                     wmctrl -s 0 ;;
            *) until_true "$way: the frame was not iconified" window_state "$frame" Iconic
               wmctrl -ia "$frame" ;;
        esac
        until_true "$way (round $round): the frame did not come back" is_viewable "$frame"
        until_true "$way (round $round): the frame did not come back as it was" frame_back
    done
    wmctrl -ia "$frame"
    until_true "the frame did not get the focus" is_active "$frame"
    xdotool key alt+f
    until_true "after $way, Alt+F did not open the File menu" bar_is_not "$bar_closed"
    xdotool key Escape Escape
    until_true "after $way, the File menu did not close" bar_is "$bar_closed"
    # (Coming back, the dialog selects the field's text: type after it.)
    xdotool key End
    before=$(darkness "$field")
    xdotool type --delay 30 "y"
    until_true "after $way, typing was lost" darker_than "$field" "$before"
    as_it_was=$(frame_now)
done

# The menu bar in use by the keyboard (Alt tapped) as the desktop iconifies
# the frame: the menu ends with it, and the frame comes back as it was.
xdotool key alt
until_true "an Alt tap did not put the menu bar in use" bar_is_not "$bar_closed"
xdotool windowminimize "$frame"
until_true "the frame with its bar in use was not iconified" window_state "$frame" Iconic
wmctrl -ia "$frame"
until_true "the frame with its bar in use did not come back" is_viewable "$frame"
until_true "the frame with its bar in use did not come back as it was" frame_back

# --- Maximize fills the work area and no more.
read -r wa_x wa_y wa_w wa_h <<<"$(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,//g' | awk '{print $1, $2, $3, $4}')"
xdotool mousemove $((X + WIDTH - $(s 13))) $((Y + $(s 11))) click 1
# The sizing border may go off the screen's edges, but not over a panel.
screen_h=$(xwininfo -root | awk '/Height:/ {print $2}')
slack=0
[ $((wa_y + wa_h)) -lt "$screen_h" ] || slack=$(s 8)
maximized() {
    geometry "$frame"
    [ "$WIDTH" -ge $((wa_w - $(s 8))) ] && [ $((Y + HEIGHT)) -le $((wa_y + wa_h + slack)) ] &&
        [ "$Y" -ge $((wa_y - $(s 8))) ]
}
for _ in $(seq 300); do maximized && break; sleep 0.1; done
geometry "$frame"
maximized || fail "maximized to $X,$Y ${WIDTH}x$HEIGHT, not the work area $wa_x,$wa_y ${wa_w}x$wa_h"
geometry "$frame"
zoom_box() { echo "$(s 12)x$(s 10)+$((X + WIDTH - $(s 19)))+$((Y + $(s 6)))"; }
restore_box=$(pixels "$(zoom_box)")
xdotool mousemove $((X + WIDTH - $(s 13))) $((Y + $(s 11))) click 1
restored() { geometry "$frame"; [ "$X" = 40 ] && [ "$Y" = 40 ]; }
until_true "the restore box did not restore the frame" restored
geometry "$frame"
normal_size="${WIDTH}x$HEIGHT"

# --- The window manager maximizes the frame and gives it back (its key, a
# double click on a task bar, here wmctrl): maximized, the frame shows its
# restore box, also back from its icon; given back, it is where and as large
# as it was. Its restore box gives it back too, and the window manager is told.
wm_maximized() { geometry "$frame"; [ "$X" != 40 ] && [ "$WIDTH" -ge $((wa_w - $(s 8))) ]; }
shows_restore_box() { geometry "$frame"; [ "$(pixels "$(zoom_box)")" = "$restore_box" ]; }
back_in_place() { geometry "$frame"; [ "$X" = 40 ] && [ "$Y" = 40 ] && [ "${WIDTH}x$HEIGHT" = "$normal_size" ]; }
not_maximized_for_wm() { ! xprop -id "$frame" _NET_WM_STATE | grep -q MAXIMIZED; }
for way in wmctrl icon box; do
    wmctrl -i -r "$frame" -b add,maximized_vert,maximized_horz
    until_true "the window manager did not maximize the frame" wm_maximized
    until_true "maximized by the window manager, the frame shows no restore box" shows_restore_box
    case $way in
        wmctrl) wmctrl -i -r "$frame" -b remove,maximized_vert,maximized_horz ;;
        icon) # the window manager keeps it maximized while it is an icon
            xdotool windowminimize "$frame"
            until_true "the maximized frame was not iconified" window_state "$frame" Iconic
            wmctrl -ia "$frame"
            until_true "the maximized frame did not come back" window_state "$frame" Normal
            until_true "the frame came back from its icon not maximized" wm_maximized
            until_true "back from its icon, the frame shows no restore box" shows_restore_box
            sleep 0.5 # (what the frame showed before may linger a moment)
            wm_maximized && shows_restore_box || fail "back from its icon, the frame did not stay maximized"
            wmctrl -i -r "$frame" -b remove,maximized_vert,maximized_horz ;;
        box)
            sleep 0.6 # not the second click of a double click with the one above
            geometry "$frame"
            xdotool mousemove $((X + WIDTH - $(s 13))) $((Y + $(s 11))) click 1
            until_true "the restore box left the window manager's maximizing on" not_maximized_for_wm ;;
    esac
    until_true "given back by $way, the frame is not where it was" back_in_place
done

# --- Alt+F4 on the help viewer: where the window manager takes the F4, only
# Alt reaches the program, and its release must open no menu in the frame.
xdotool key alt+h t
help=$(wait_window '^Zodikon Help$') || fail "no help viewer"
wmctrl -ia "$help"
until_true "the help viewer did not get the focus" is_active "$help"
xdotool key alt+F4
help_gone() { ! xdotool search --name '^Zodikon Help$'; }
until_true "Alt+F4 did not close the help viewer" help_gone
until_true "the frame did not get the focus after the help viewer" is_active "$frame"
sleep 0.3
bar_is "$bar_closed" || fail "Alt+F4 on the help viewer left the frame's menu bar highlighted"
xdotool key End
before=$(darkness "$field")
xdotool type --delay 30 "abc"
until_true "after Alt+F4 on the help viewer, typing was lost" darker_than "$field" "$before"

# --- The help viewer closed by the window manager while the frame is active.
xdotool key alt+h t
help=$(wait_window '^Zodikon Help$') || fail "no help viewer"
wmctrl -ia "$frame"
until_true "the frame did not get the focus over the help viewer" is_active "$frame"
wmctrl -i -c "$help"
until_true "the window manager's close did not close the help viewer" help_gone
alive || fail "closing the help viewer ended the program"

# --- A message box: a dialog of the frame, kept above it; SIGTERM ends all.
xdotool mousemove 40 40 # away from the buttons, so the field keeps its text
xdotool mousemove $((40 + $(s 240))) $((40 + $(s 156))) click 1 # Display your horoscope
box() { for w in $(xdotool search --pid "$app_pid"); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q DIALOG && xprop -id "$w" WM_STATE | grep -q Normal && echo "$w" && return 0
done; return 1; }
until_true "no message box came" box
msgbox=$(box)
xprop -id "$msgbox" WM_TRANSIENT_FOR | grep -qi "$(printf '0x%x' "$frame")" || fail "the message box is not transient for the frame"
xprop -id "$msgbox" WM_NAME | grep -q '"Zodikon"' || fail "the message box has no title"
xprop -id "$msgbox" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the message box is in the task bar"
box_on_top() { xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr ',' '\n' | tail -n 2 | tail -n 1 | grep -qi "$(printf '0x%x' "$msgbox")"; }
until_true "the message box is not above the frame" box_on_top
geometry "$frame"
xdotool mousemove $((X + $(s 30))) $((Y + HEIGHT - $(s 20))) click 1
until_true "a click on the frame put it above its message box" box_on_top
kill -TERM "$app_pid"
for _ in $(seq 10); do gone && break; sleep 0.1; done
gone || fail "SIGTERM with a message box up did not end the program within a second"
{ wait "$app_pid"; } 2>/dev/null || true

# --- SIGHUP with a menu open.
start_app
geometry "$frame"
bar="$(s 300)x$(s 16)+$((X + $(s 4)))+$((Y + $(s 23)))"
bar_closed=$(pixels "$bar")
xdotool key alt+f
until_true "Alt+F did not open the File menu" bar_is_not "$bar_closed"
kill -HUP "$app_pid"
for _ in $(seq 10); do gone && break; sleep 0.1; done
gone || fail "SIGHUP with a menu open did not end the program within a second"
{ wait "$app_pid"; } 2>/dev/null || true

# --- Alt+F4 with unsaved typing: the question comes up with no menu of its
# own dropped down (the Alt's release is no tap), and N answers No.
start_app
geometry "$frame"
xdotool mousemove $((X + $(s 150))) $((Y + $(s 87))) click 1
xdotool type --delay 30 "Una"
sleep 0.3
xdotool key alt+F4
until_true "Alt+F4 with unsaved typing asked no question" box
menu_open() { for w in $(xdotool search --pid "$app_pid"); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE | grep -q POPUP_MENU && is_viewable "$w" && return 0
done; return 1; }
sleep 0.5
menu_open && fail "the question after Alt+F4 opened with a menu dropped down"
xdotool key n
until_true "N did not answer the question after Alt+F4" gone
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "answering No ended the program with status $status"

# --- The window manager closes the frame while the help viewer is active:
# the program ends, with status 0 and nothing on stderr.
start_app
xdotool key alt+h t
help=$(wait_window '^Zodikon Help$') || fail "no help viewer"
wmctrl -ia "$help"
until_true "the help viewer did not get the focus" is_active "$help"
wmctrl -i -c "$frame"
until_true "the window manager's close of the frame did not end the program" gone
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/stderr")"
[ ! -s "$work/stderr" ] || fail "the program wrote to stderr: $(cat "$work/stderr")"
# --- Desktop mode: the one window and its frame fit the work area.
ZODIKON_DISPLAY=desktop "$app" 2>"$work/stderr" &
app_pid=$!
desktop=$(wait_window '^Zodikon$') || fail "no desktop window"
fits() {
    read -r left right top bottom <<<"$(xprop -id "$desktop" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    [ -n "$bottom" ] || return 1
    # The client's place on the screen, inside the window manager's frame.
    eval "$(xwininfo -id "$desktop" | awk '/Absolute upper-left X/ {print "X=" $4} /Absolute upper-left Y/ {print "Y=" $4} /Width:/ {print "WIDTH=" $2} /Height:/ {print "HEIGHT=" $2}')"
    [ $((X - left)) -ge "$wa_x" ] && [ $((Y - top)) -ge "$wa_y" ] &&
        [ $((X + WIDTH + right)) -le $((wa_x + wa_w)) ] && [ $((Y + HEIGHT + bottom)) -le $((wa_y + wa_h)) ] &&
        [ "$WIDTH" -ge $((wa_w / 2)) ]
}
until_true "the desktop window does not fit the work area" fits
xprop -id "$desktop" WM_NORMAL_HINTS | grep -q "maximum size" && fail "the desktop window cannot be resized"
wmctrl -i -c "$desktop"
until_true "closing the desktop window did not end the program" gone
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "desktop mode ended with status $status: $(cat "$work/stderr")"
echo "desktop session under $wm ($mode): ok"
