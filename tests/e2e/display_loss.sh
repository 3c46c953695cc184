#!/bin/sh
# The program ends, quietly and at once, when its X server goes away, whether
# the server shuts down (SIGTERM) or dies (SIGKILL); before that, the idle
# program sleeps. Usage: display_loss.sh <zodikon>
set -eu
. "$(dirname "$0")/x_session.sh"
app=$1
# The program's own stderr tells more than a screenshot of a lost display.
fail() {
    echo "FAIL: $*" >&2
    [ -s "$work/stderr" ] && sed 's/^/  program: /' "$work/stderr" >&2
    exit 1
}

# The CPU time (utime + stime, in clock ticks) the process has used so far.
cpu_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

for signal in TERM KILL; do
    start_x

    mkdir -p "$work/home"
    ZODIKON_HOME=$work/home SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ZODIKON_SCALE=1 \
        "$app" 2>"$work/stderr" &
    app_pid=$!
    timeout 60 xdotool search --sync --name '^Zodikon$' >/dev/null || fail "no frame window"
    sleep 1

    # Idle, the program waits for input: well under a tenth of the CPU.
    before=$(cpu_ticks $app_pid)
    sleep 2
    used=$(($(cpu_ticks $app_pid) - before))
    [ "$used" -lt 20 ] || fail "the idle program used $used ticks of CPU in 2 s"

    kill -$signal $xvfb_pid
    wait $xvfb_pid 2>/dev/null || true
    xvfb_pid=
    for _ in $(seq 50); do kill -0 $app_pid 2>/dev/null || break; sleep 0.1; done
    if kill -0 $app_pid 2>/dev/null; then
        used=$(cpu_ticks $app_pid)
        fail "still running 5 s after its X server got SIG$signal ($used ticks of CPU in all)"
    fi
    status=0
    wait $app_pid || status=$?
    app_pid=
    [ "$status" -eq 0 ] || fail "ended with status $status after SIG$signal to its X server"
    [ ! -s "$work/stderr" ] || fail "wrote to stderr after SIG$signal to its X server"
done
echo "display loss: ok"
