#!/bin/bash
# The scale that the program chooses on real X screens: at Xft.dpi 120 it
# stays at 1x, at 144 on a full HD screen it doubles (its text would
# otherwise be two thirds of the desktop's), and ZODIKON_SCALE=2 on a
# 640x480 screen, where the frame could not fit, says so on stderr and uses
# 1x.
# Usage: scale_fit.sh <zodikon>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
failure_shot=${TMPDIR:-/tmp}/scale_fit_failure.png
mkdir -m 700 "$work/home" "$work/run"
export XDG_RUNTIME_DIR=$work/run ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy

# screen | Xft.dpi | ZODIKON_SCALE | the frame's smallest and largest width | stderr says
cases=(
    "1920x1080x24|120||300|500|"
    "1920x1080x24|144||700|1000|"
    "640x480x24|96|2|300|500|do not fit the screen's 640x480 work area; using scale 1"
)
for entry in "${cases[@]}"; do
    IFS='|' read -r screen dpi asked least most says <<<"$entry"
    xvfb_screen=$screen xvfb_dpi=$dpi
    start_x
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    if [ -n "$asked" ]; then
        ZODIKON_SCALE=$asked "$app" 2>"$work/stderr" &
    else
        env -u ZODIKON_SCALE "$app" 2>"$work/stderr" &
    fi
    app_pid=$!
    frame=$(wait_window '^Zodikon$') || fail "$screen at $dpi dpi: no frame window"
    width=0
    for _ in $(seq 300); do
        eval "$(xdotool getwindowgeometry --shell "$frame")"
        width=$WIDTH
        [ "$HEIGHT" != 300 ] && [ "$HEIGHT" != 600 ] && break # fitted
        sleep 0.1
    done
    [ "$width" -ge "$least" ] && [ "$width" -le "$most" ] ||
        fail "$screen at $dpi dpi (ZODIKON_SCALE=$asked): the frame is $width wide, not $least-$most"
    if [ -n "$says" ]; then
        grep -q "$says" "$work/stderr" || fail "$screen: stderr did not say \"$says\": $(cat "$work/stderr")"
    else
        [ ! -s "$work/stderr" ] || fail "$screen at $dpi dpi wrote to stderr: $(cat "$work/stderr")"
    fi
    kill -KILL "$app_pid"
    wait "$app_pid" 2>/dev/null || true
    app_pid=
    kill "$xvfb_pid"
    wait "$xvfb_pid" 2>/dev/null || true
done
echo "scale fit: ok"
