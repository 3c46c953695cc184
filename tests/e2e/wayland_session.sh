#!/bin/bash
# The program under a Wayland compositor with no X server at all (sway,
# headless, as an ordinary user: a user made for the test when the tests run
# as root). It must draw, take typing and menu keys (typed through a virtual
# keyboard, wtype), put text on the clipboard and the primary selection and
# take it back, a character it cannot hold as "?", and end on Alt+F4.
# Usage: wayland_session.sh <zodikon>
set -eu
app=$(readlink -f "$1")
user=zodikon-test
work=$(mktemp -d)
sway_pid=
app_pid=
failure_shot=${TMPDIR:-/tmp}/wayland_session_failure.png
# As root the program runs under runuser, which a KILL does not pass on:
# its child goes first.
trap '{ [ -n "$app_pid" ] && pkill -KILL -P "$app_pid"; } 2>/dev/null || true; kill -KILL $app_pid 2>/dev/null || true; kill $sway_pid 2>/dev/null || true; wait $sway_pid 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { # what
    echo "FAIL: $*" >&2
    as_user grim "$work/home/shot.png" 2>/dev/null && cp "$work/home/shot.png" "$failure_shot" 2>/dev/null
    exit 1
}
until_true() { # what command...
    what=$1
    shift
    for _ in $(seq 300); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    fail "$what"
}

# sway refuses to run as root: the test's own user, with nothing of root's.
if [ "$(id -u)" = 0 ]; then
    id "$user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --shell /usr/sbin/nologin "$user" 2>/dev/null ||
        id "$user" >/dev/null 2>&1 || fail "cannot make the test user $user"
    chmod 755 "$work"
    run_as=(runuser -u "$user" --)
    # The build may lie in a folder that only root may enter (/root): the
    # test user runs a copy of its own.
    install -m 755 "$app" "$work/zodikon"
    app=$work/zodikon
else
    run_as=()
fi
mkdir -p "$work/run" "$work/home"
chmod 700 "$work/run"
[ "$(id -u)" = 0 ] && chown -R "$user" "$work/run" "$work/home"
# In the sanitizer build, memory errors are found here as everywhere, but
# leaks are looked for only on X11: on Wayland the program draws through
# Mesa's EGL (its dispatch tables and the software driver's strings) and SDL
# keeps a keymap for every keyboard that comes and goes (each wtype is one),
# all held until the process ends, as SDL is not shut down at exit.
as_user() {
    "${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
        WAYLAND_DISPLAY="$socket" LANG=C.UTF-8 ZODIKON_HOME="$work/home" SDL_AUDIODRIVER=dummy \
        ASAN_OPTIONS="${ASAN_OPTIONS:-}" UBSAN_OPTIONS="${UBSAN_OPTIONS:-}" \
        LSAN_OPTIONS="detect_leaks=0" "$@"
}
printf 'xwayland disable\noutput HEADLESS-1 resolution 1024x768\n' >"$work/sway.conf"
chmod 644 "$work/sway.conf"
"${run_as[@]}" env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_RUNTIME_DIR="$work/run" \
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
    WLR_RENDERER=pixman sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
up() { ls "$work/run"/wayland-[0-9] >/dev/null 2>&1; }
until_true "sway did not start: $(tail -3 "$work/sway.log")" up
socket=$(basename "$(ls "$work/run"/wayland-[0-9] | head -n 1)")
until_true "grim cannot take a picture: $(as_user grim "$work/home/shot.png" 2>&1)" as_user grim "$work/home/shot.png"

as_user "$app" 2>"$work/stderr" &
app_pid=$!
navy() { # how many pixels of the active caption's colour are on the screen
    as_user grim "$work/home/shot.png"
    convert "$work/home/shot.png" -fill white +opaque 'rgb(0,0,128)' -fill black -opaque 'rgb(0,0,128)' \
        -negate -format '%[fx:int(mean*w*h)]' info:
}
drawn() { [ "$(navy)" -gt 2000 ]; }
until_true "nothing was drawn under Wayland: $(cat "$work/stderr")" drawn
kill -0 "$app_pid" || fail "the program ended: $(cat "$work/stderr")"
sleep 0.5

# Typing and the File menu, through a virtual keyboard that stays while it
# types (wtype -s waits).
key() { as_user wtype -s 400 "$@" -s 300; }
key Ann
before=$(navy)
key -P Alt_L -k f -p Alt_L
opened() { [ "$(navy)" != "$before" ]; }
until_true "Alt+F opened no menu" opened
key -k Escape -k Escape
shut() { [ "$(navy)" = "$before" ]; }
until_true "Escape did not close the menu" shut

# The name's text to the clipboard (Ctrl+C) and the primary selection (the
# selection itself), and back.
key -k End -P Shift_L -k Home -p Shift_L -P Control_L -k c -p Control_L
clipboard_is() { [ "$(as_user timeout 5 wl-paste $2 -n 2>/dev/null)" = "$1" ]; }
until_true "the clipboard did not get the name: \"$(as_user timeout 5 wl-paste -n 2>&1)\"" clipboard_is Ann ""
until_true "the primary selection did not get the name" clipboard_is Ann --primary
as_user wl-copy "Łódź ok"
key -k Delete -P Control_L -k v -p Control_L -s 300 -k End -P Shift_L -k Home -p Shift_L -P Control_L -k c -p Control_L
until_true "a pasted \"Łódź ok\" did not come back as \"?ód? ok\": \"$(as_user timeout 5 wl-paste -n 2>&1)\"" \
    clipboard_is "?ód? ok" ""

# The name is typed and not saved: Alt+F4 asks first, and No ends the
# program, with status 0.
key -P Alt_L -k F4 -p Alt_L
sleep 1
kill -0 "$app_pid" 2>/dev/null || fail "Alt+F4 ended the program without asking about the typing"
key -k n
gone() { ! kill -0 "$app_pid" 2>/dev/null; }
until_true "Alt+F4 and No did not end the program" gone
status=0
wait "$app_pid" || status=$?
[ "$status" = 0 ] || fail "the program ended with status $status: $(cat "$work/stderr")"
echo "wayland session: ok"
