#!/bin/sh
# A person's whole way through the program on the sdl backend in a real X
# server, driven by xdotool: enter a person, pick the birthplace on the map,
# display the horoscope, step the day with the arrows (a click and held
# down), type a date, switch to "Sill&y" and back, open the saved person with
# File Open, delete them with File Delete, close all and exit. A screenshot
# of every step is kept in the artifacts directory.
# Usage: horoscope_sdl.sh <zodikon> <zodikon-cli> <artifacts directory>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
cli=$2
shots=$3
rm -rf "$shots"
mkdir -p "$shots"
failure_shot=$shots/failure.png
start_session

home=$work/home
mkdir "$home"
ZODIKON_HOME=$home ZODIKON_TODAY=2026-12-20 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    ZODIKON_SCALE=1 "$app" 2>"$shots/program-errors.txt" &
app_pid=$!
frame=$(wait_window '^Zodikon$') || fail "no frame window"

# Waits for a shell condition, for up to thirty seconds on a busy machine.
wait_for() {
    for _ in $(seq 300); do
        if eval "$1"; then return 0; fi
        sleep 0.1
    done
    return 1
}
frame_at() {
    eval "$(xdotool getwindowgeometry --shell "$frame")"
}
shot() {
    sleep 0.3
    import -window root "$shots/$1.png"
}
# A digest of a rectangle of the screen, given relative to the frame's corner.
region() {
    import -window root "$work/now.png"
    convert "$work/now.png" -crop "$1x$2+$((X + $3))+$((Y + $4))" +repage rgb:- | md5sum
}
click_at() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click 1
}
double_click_at() {
    xdotool mousemove $((X + $1)) $((Y + $2)) click --repeat 2 --delay 80 1
}
visible_windows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | sort
}
# A menu command by the mouse (keys typed after a menu reach no window
# without a window manager to give the focus back): the menu bar's title, then the item, both
# relative to the frame's corner. The X server gives a click to the window
# under it when it is sent, so the item is clicked only once the popup is
# on the screen, and the next step waits until it has gone.
menu() {
    visible_windows >"$work/before-menu"
    click_at "$1" "$2"
    wait_for 'visible_windows | comm -13 "$work/before-menu" - | grep -q .' ||
        fail "the menu at ($1, $2) did not open"
    popup=$(visible_windows | comm -13 "$work/before-menu" - | head -n 1)
    click_at "$3" "$4"
    wait_for '! visible_windows | grep -qx "$popup"' || fail "the menu at ($1, $2) did not close"
}
preferences_serious() { menu 94 30 87 48; }
preferences_silly() { menu 94 30 74 67; }
file_open() { menu 21 30 37 67; }
file_delete() { menu 21 30 41 85; }
file_exit() { menu 21 30 31 110; }
window_close_all() { menu 187 30 194 103; }
setting() {
    grep -q "$1" "$home/qv.ini" 2>/dev/null
}

# The frame is fitted around the Birth Information window once it is set up.
wait_for 'frame_at; [ "$HEIGHT" != 300 ]' || fail "the Birth Information window did not open"
shot 01-start

xdotool type --delay 30 "Mary Smith"
xdotool key Tab
xdotool type --delay 30 "122560"
xdotool key Tab
xdotool type --delay 30 "0930"
xdotool key Tab
shot 02-person

# The birthplace button, then a click on the map.
before=$(region 200 100 20 70)
click_at 199 132
wait_for '[ "$(region 200 100 20 70)" != "$before" ]' || fail "the map did not open"
shot 03-map
click_at 181 173
shot 04-birthplace
xdotool key ctrl+F4

# "Display your horoscope" saves the person and shows the horoscope.
sleep 0.3
click_at 199 155
wait_for 'setting "^Mary Smith="' || fail "the person was not saved"
record=$(sed -n 's/^Mary Smith=//p' "$home/qv.ini")
"$cli" record "$record" >"$work/record.txt"
grep -q '^name=Mary Smith$' "$work/record.txt" || fail "the record has no name"
grep -q '^mapX=0$' "$work/record.txt" && fail "the record has no birthplace"
wait_for 'frame_at; [ "$X" != 319 ]' || fail "the horoscope window did not open"
shot 05-horoscope

# The date field (76 x 23) and the arrows beside it, relative to the frame.
field() { region 76 23 294 67; }
day=$(field)
click_at 380 72
wait_for '[ "$(field)" != "$day" ]' || fail "a click on the upper arrow did not step the day"
shot 06-one-day-on

# Held down, the arrow steps on, and the field shows each day as it comes.
# The program asks for the button's state as it steps: it stays down until
# the field has changed twice.
day=$(field)
xdotool mousemove $((X + 380)) $((Y + 72)) mousedown 1
wait_for '[ "$(field)" != "$day" ]' || { xdotool mouseup 1; fail "the held arrow did not step"; }
during=$(field)
wait_for '[ "$(field)" != "$during" ]' || { xdotool mouseup 1; fail "the held arrow stepped only once"; }
xdotool mouseup 1
shot 07-held-arrow

# A typed date.
day=$(field)
click_at 324 78
xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
xdotool type --delay 30 "011594"
xdotool key Tab
wait_for '[ "$(field)" != "$day" ]' || fail "the typed date did not show"
shot 08-typed-date

# The humorous texts and back.
report=$(region 300 100 16 110)
preferences_silly
wait_for 'setting "^Preference=Silly"' || fail "Sill&y was not stored"
wait_for '[ "$(region 300 100 16 110)" != "$report" ]' || fail "the report did not change"
shot 09-silly
preferences_serious
wait_for 'setting "^Preference=Serious"' || fail "&Serious was not stored"
shot 10-serious

# File Open: a double click on the saved person, once its list is shown.
list() { region 120 40 40 70; }
before=$(list)
file_open
wait_for '[ "$(list)" != "$before" ]' || fail "File Open did not show its list"
shot 11-get-file
double_click_at 78 84
wait_for "setting '^LastFile=$record'" || fail "File Open did not load the person"
shot 12-opened

# File Delete: the record and its entry go.
before=$(list)
file_delete
wait_for '[ "$(list)" != "$before" ]' || fail "File Delete did not show its list"
shot 13-delete-file
double_click_at 78 84
wait_for '[ ! -e "$record" ]' || fail "File Delete left the record file"
wait_for '! setting "^Mary Smith="' || fail "File Delete left the entry"
shot 14-deleted
click_at 190 170 # its Cancel

# Close All leaves the frame empty.
window_close_all
frame_at
colours() {
    import -window root "$work/now.png"
    convert "$work/now.png" -crop "300x150+$((X + 40))+$((Y + 60))" +repage -format %k info:
}
wait_for '[ "$(colours)" -le 2 ]' || fail "documents are still open after Close All ($(colours) colours)"
shot 15-closed-all

file_exit
wait_for '! kill -0 $app_pid 2>/dev/null' || fail "the program did not end on File Exit"
wait $app_pid
echo "horoscope on sdl: ok"
