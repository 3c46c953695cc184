# Sourced by the end-to-end scripts: waiting for the program's windows in the
# X server, with bounds generous enough for a busy machine.

# Prints the id of the first window whose name matches the pattern, once
# there is one; fails after a minute. `xdotool search --sync` gives up with
# an error when a window goes away while it looks (SDL makes and drops
# windows as it starts), so the search is asked again until it answers.
wait_window() { # name pattern
    for _ in $(seq 300); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1) || true
        if [ -n "$found" ]; then
            echo "$found"
            return 0
        fi
        sleep 0.2
    done
    return 1
}
