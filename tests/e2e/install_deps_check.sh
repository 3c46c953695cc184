#!/usr/bin/env bash
# install_deps_check.sh SCRIPT WORK: scripts/install-deps against stand-ins
# for dpkg-query, apt-get, id and sleep: a package that is unpacked but not
# configured counts as installed, only the missing ones of the asked set are
# installed, a busy package manager is waited for, any other failure is
# reported at once, and a user without root or sudo is told what to run.
set -euo pipefail
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"
stubs=$work/bin

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# dpkg-query -W -f=... NAME: the status that $work/status gives the name
# ("ii" when it names none), or an error for a name marked "none".
cat >"$stubs/dpkg-query" <<'STUB'
#!/usr/bin/env bash
name=${!#}
status=$(awk -v n="$name" '$1 == n { print $2 }' "$STUB_WORK/status")
[[ $status == none ]] && exit 1
printf '%s ' "${status:-ii}"
STUB
# apt-get: logs its arguments; fails with a lock message while
# $work/busy-updates counts down, or with another error when $work/broken exists.
cat >"$stubs/apt-get" <<'STUB'
#!/usr/bin/env bash
echo "$*" >>"$STUB_WORK/apt.log"
if [[ -e $STUB_WORK/broken ]]; then
  echo "E: Unable to locate package" >&2
  exit 100
fi
busy=$(cat "$STUB_WORK/busy-updates" 2>/dev/null || echo 0)
if [[ $busy -gt 0 ]]; then
  echo $((busy - 1)) >"$STUB_WORK/busy-updates"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 1 (apt-get)" >&2
  exit 100
fi
STUB
# id -u: $work/uid, or 0.
printf '#!/bin/sh\ncat "$STUB_WORK/uid" 2>/dev/null || echo 0\n' >"$stubs/id"
printf '#!/bin/sh\nexit 0\n' >"$stubs/sleep"
chmod +x "$stubs"/*

# A PATH of only the stand-ins and the few commands the script uses: no sudo.
bare=$work/bare
mkdir -p "$bare"
for tool in bash awk grep mktemp rm cat; do
  ln -s "$(command -v "$tool")" "$bare/$tool"
done

# run [ARG...]: the script with the stand-ins first on the PATH (set SEARCH to
# replace the rest of the PATH); its status in $status.
run() {
  rm -f "$work/apt.log"
  touch "$work/apt.log"
  status=0
  STUB_WORK=$work PATH=$stubs:${SEARCH:-$PATH} ZODIKON_APT_WAIT=60 "$script" "$@" >"$work/out" 2>&1 ||
    status=$?
}

# Every package present, one of them only unpacked, one half-configured.
printf 'cmake iU\nxvfb iF\n' >"$work/status"
run
[[ $status -eq 0 && ! -s $work/apt.log ]] || fail "present packages: status $status, apt: $(cat "$work/apt.log")"

# Two missing: both are installed, and nothing else; dpkg's lock is waited for.
printf 'cmake none\nxdotool un\n' >"$work/status"
run test
[[ $status -eq 0 ]] || fail "missing packages: status $status: $(cat "$work/out")"
grep -q "install .* cmake xdotool$" "$work/apt.log" || fail "install line: $(cat "$work/apt.log")"
grep -q "DPkg::Lock::Timeout=60" "$work/apt.log" || fail "no lock timeout: $(cat "$work/apt.log")"

# The run set leaves out what only the tests need; the test set has both.
printf 'cmake none\nlibgtest-dev none\n' >"$work/status"
run run
grep -q "install .* cmake$" "$work/apt.log" || fail "run set: $(cat "$work/apt.log")"
run test
grep -q "install .* cmake libgtest-dev$" "$work/apt.log" || fail "test set: $(cat "$work/apt.log")"
run everything
[[ $status -eq 2 && ! -s $work/apt.log ]] || fail "an unknown set: status $status"

# An ordinary user without sudo: told that it needs root or sudo and given
# the one apt-get line, and apt is never called.
echo 1000 >"$work/uid"
SEARCH=$bare run test
[[ $status -eq 1 && ! -s $work/apt.log ]] || fail "no sudo: status $status, apt: $(cat "$work/apt.log")"
grep -q "needs root or sudo" "$work/out" || fail "no word of root or sudo: $(cat "$work/out")"
grep -qx "  apt-get install -y --no-install-recommends cmake libgtest-dev" "$work/out" ||
  fail "no apt-get line: $(cat "$work/out")"
rm "$work/uid"

# The package lists locked twice by another apt: waited for, then done.
echo 2 >"$work/busy-updates"
run
[[ $status -eq 0 ]] || fail "busy lists: status $status: $(cat "$work/out")"
[[ $(grep -c update "$work/apt.log") -eq 3 ]] || fail "updates tried: $(cat "$work/apt.log")"
grep -q "waiting" "$work/out" || fail "no word of the wait: $(cat "$work/out")"

# Any other failure ends the script at once, with apt's message.
touch "$work/broken"
run
[[ $status -ne 0 && $(grep -c update "$work/apt.log") -eq 1 ]] || fail "broken apt: status $status"
grep -q "Unable to locate package" "$work/out" || fail "apt's message lost: $(cat "$work/out")"
echo "install-deps: every situation checked"
