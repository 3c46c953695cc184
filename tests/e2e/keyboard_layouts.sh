#!/bin/bash
# Typing on the keyboards people use, through real key codes (never
# `xdotool type`, which goes around the layout), with xterm beside the
# program as the control of what each layout types. For each layout the
# same keys go to xterm and to the Name field; the field's text then goes
# to xterm through the selection (PRIMARY), where both lines are compared
# with what the layout must type. AltGr (the right Alt on these layouts)
# types its characters and opens no menu; the left Alt keeps the menus, and
# Alt+- opens the document window's system menu on the key that has "-".
# A character that the program cannot hold arrives as "?".
# Usage: keyboard_layouts.sh <zodikon>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
failure_shot=${TMPDIR:-/tmp}/keyboard_layouts_failure.png
wm_pid=
xterm_pid=
trap 'kill -KILL $app_pid 2>/dev/null || true; kill $xterm_pid $wm_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT
export LANG=C.UTF-8 LC_ALL=C.UTF-8

until_true() { # what command...
    what=$1
    shift
    for _ in $(seq 300); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    fail "$what"
}

start_session
openbox --sm-disable >"$work/wm.log" 2>&1 &
wm_pid=$!
until_true "openbox did not start: $(cat "$work/wm.log")" wmctrl -m

# The control: every line typed or pasted into xterm lands in a file.
: >"$work/typed"
xterm -geometry 70x8+0+560 -xrm 'XTerm*selectToClipboard: false' -title control \
    -e sh -c "cat >'$work/typed'" &
xterm_pid=$!
control=$(wait_window '^control$') || fail "no xterm"

mkdir -m 700 "$work/home" "$work/run"
XDG_RUNTIME_DIR=$work/run ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    ZODIKON_SCALE=1 "$app" 2>"$work/stderr" &
app_pid=$!
frame=$(wait_window '^Zodikon$') || fail "no frame window"
fitted() { eval "$(xdotool getwindowgeometry --shell "$frame")"; [ "$HEIGHT" != 300 ]; }
until_true "the frame was not fitted" fitted
eval "$(xdotool getwindowgeometry --shell "$frame")"
fx=$X fy=$Y
field_x=$((fx + 150)) field_y=$((fy + 87))

lines() { wc -l <"$work/typed"; }
# Waits for the line after `count` lines and prints it.
line_after() { # count
    for _ in $(seq 100); do
        if [ "$(lines)" -gt "$1" ]; then
            sed -n "$(($1 + 1))p" "$work/typed"
            return 0
        fi
        sleep 0.1
    done
    echo "(nothing arrived)"
}
focus() { # window
    xdotool windowactivate "$1" 2>/dev/null || true
    active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$1")"; }
    until_true "window $1 did not get the focus" active "$1"
}
press() { # key codes...
    for k in "$@"; do
        xdotool key "$k"
        sleep 0.05
    done
}
shot_of() { # WxH+X+Y
    import -window root "$work/shot.png"
    convert "$work/shot.png" -crop "$1" +repage -depth 8 rgb:- | md5sum
}

# layout | key codes | what xterm types | what the program keeps
cases=(
    "us|38 50+38 24 20 56|aAq-b|aAq-b"
    "de|38 49 26 21 26 20 48 47 34 108+26 108+24 56 108 41|aêéßäöü€@bf|aêéßäöü€@bf"
    "fr|24 108+26 108+19 15 56|a€@-b|a€@-b"
    "us(intl)|38 108+39 108+14 56|aß€b|aß€b"
    "pl|38 108+46 56|ałb|a?b"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r layout keys want_xterm want_program <<<"$entry"
    if [[ $layout == *"("* ]]; then
        setxkbmap "${layout%%(*}" -variant "$(echo "$layout" | sed 's/.*(\(.*\))/\1/')"
    else
        setxkbmap "$layout"
    fi
    sleep 0.3
    # shellcheck disable=SC2086
    {
        focus "$control"
        before=$(lines)
        press $keys
        xdotool key Return
        got=$(line_after "$before")
        [ "$got" = "$want_xterm" ] || fail "$layout: xterm typed \"$got\", not \"$want_xterm\" (is the layout installed?)"

        focus "$frame"
        xdotool mousemove "$field_x" "$field_y" click 1
        sleep 0.2
        press $keys
        sleep 0.3
        # The field's text, selected, pasted into xterm by a middle click.
        xdotool key End shift+Home
        sleep 0.3
        before=$(lines)
        xdotool mousemove 100 600 click 2
        focus "$control"
        xdotool key Return
        got=$(line_after "$before")
        [ "$got" = "$want_program" ] || fail "$layout: the program kept \"$got\", not \"$want_program\""
        focus "$frame"
        xdotool mousemove "$field_x" "$field_y" click 1
        xdotool key End shift+Home Delete
    }
done

# The left Alt opens the menus on every layout (here German), the right Alt
# too where it is no AltGr (US), and Alt with the key that has "-" opens the
# document window's system menu (French).
bar="300x16+$((fx + 4))+$((fy + 23))"
sysmenu="120x80+$((fx + 6))+$((fy + 58))"
# (Escape twice leaves a menu of the bar, once a system menu.)
for entry in "de|64+41|$bar|Alt+F did not open the File menu|Escape Escape" \
    "us|108+41|$bar|the right Alt of the US layout, an Alt, did not open the File menu|Escape Escape" \
    "fr|64+15|$sysmenu|Alt+- did not open the Birth Information window's system menu|Escape"; do
    IFS='|' read -r layout keys area what escapes <<<"$entry"
    setxkbmap "$layout"
    focus "$frame"
    xdotool mousemove "$fx" "$((fy - 5))"
    sleep 0.3
    closed=$(shot_of "$area")
    xdotool key "$keys"
    opened() { [ "$(shot_of "$area")" != "$closed" ]; }
    until_true "$layout: $what" opened
    # shellcheck disable=SC2086
    xdotool key $escapes
    shut() { [ "$(shot_of "$area")" = "$closed" ]; }
    until_true "$layout: the menu did not close on Escape" shut
done
setxkbmap us
echo "keyboard layouts: ok"
