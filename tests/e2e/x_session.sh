# Sourced by the end-to-end scripts: a work directory, an X server of the
# script's own, clean-up on every way out, and waiting for the program's
# windows, with bounds generous enough for a busy machine. A script sets
# app_pid to the program it starts, and failure_shot to where `fail` keeps a
# screenshot of the screen.

work=$(mktemp -d)
app_pid=
xvfb_pid=
failure_shot=
# SDL takes SIGTERM for a request to quit, which the program may not get to:
# a test that fails ends it outright.
trap 'kill -KILL $app_pid 2>/dev/null || true; kill $xvfb_pid 2>/dev/null || true; wait $xvfb_pid 2>/dev/null || true; rm -rf "$work"' EXIT

fail() { # what
    echo "FAIL: $*" >&2
    if [ -n "$failure_shot" ]; then
        import -window root "$failure_shot" 2>/dev/null || true
    fi
    exit 1
}

# Starts an Xvfb on a display number of its own and points DISPLAY at it once
# it is up (up to thirty seconds on a busy machine). A script may set
# xvfb_screen and xvfb_dpi first. The number is drawn at random from a wide
# range rather than taken as the lowest free one: a server of the lowest
# number may just be ending, and a client would then reach the dying server
# instead of ours. The server is ours once its lock file holds its process id.
# It never resets: a server resets when its last client (such as the check
# below) leaves, and turns away whoever connects meanwhile, such as the
# window manager.
start_x() {
    for _ in 1 2 3 4 5; do
        number=$((200 + $(od -An -N2 -tu2 /dev/urandom) % 3000))
        Xvfb ":$number" -screen 0 "${xvfb_screen:-1024x768x24}" -dpi "${xvfb_dpi:-96}" \
            -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb_pid=$!
        DISPLAY=:$number
        export DISPLAY
        for _ in $(seq 300); do
            kill -0 "$xvfb_pid" 2>/dev/null || break # the number was taken
            if [ "$(tr -d ' \n' <"/tmp/.X$number-lock" 2>/dev/null)" = "$xvfb_pid" ] &&
                xdpyinfo >/dev/null 2>&1; then
                return 0
            fi
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    done
    fail "no Xvfb would start"
}

# The X server, and in a sanitizer build libdbus's buffers held until exit
# left out of the leak report: they are no leak of ours.
start_session() {
    start_x
    LSAN_OPTIONS="suppressions=$(dirname "$0")/shell_sdl.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    export LSAN_OPTIONS
}

# Prints the id of the first window whose name matches the pattern, once
# there is one; fails after a minute, or at once when the program has ended. `xdotool search --sync` gives up with
# an error when a window goes away while it looks (SDL makes and drops
# windows as it starts), so the search is asked again until it answers.
wait_window() { # name pattern
    for _ in $(seq 300); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            echo "the program ended before its window \"$1\" came" >&2
            return 1
        fi
        sleep 0.2
    done
    return 1
}
