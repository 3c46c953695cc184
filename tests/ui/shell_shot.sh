#!/bin/sh
# zodikon-shot end to end on the headless screen: a script's mistake is named
# by its line before anything runs, a script drives the real program to a
# dump and a picture, and a held button repeats for its time. Usage: shell_shot.sh <zodikon-shot>
set -eu
shot=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'idle\nclick 1 2\nwave\n' >"$work/bad.shot"
if "$shot" "$work/bad.shot" >"$work/out" 2>"$work/err"; then fail "a bad script ran"; fi
grep -q 'line 3: unknown line "wave"' "$work/err" || fail "no line number: $(cat "$work/err")"

mkdir "$work/home"
cat >"$work/run.shot" <<SCRIPT
home $work/home
today 1994-03-15
screen 800 600
control 701
type Ann
key Tab
type 0101
control 722
dump
key Enter
menu "&Preferences" "Sill&y"
shot $work/screen.png 2
dump
SCRIPT
"$shot" "$work/run.shot" >"$work/out" 2>"$work/err" || fail "the script failed: $(cat "$work/err")"
grep -q 'Peltrane:MDIDlg "Birth Information"' "$work/out" || fail "no Birth Information window"
grep -q "message \"Sorry, I can't use this date\"" "$work/out" || fail "no entry problem shown"
grep -q 'record: name "Ann" date "01/01/"' "$work/out" || fail "the record does not hold the fields"
grep -q '^Preference=Silly$' "$work/out" || fail "the preference was not written"
[ -s "$work/screen.png" ] || fail "no screenshot"
size=$(identify -format '%wx%h' "$work/screen.png")
[ "$size" = "1600x1200" ] || fail "screenshot is $size"
# A held arrow button steps the day until the hold's time has passed on the
# program's clock (a step takes 3 to 4 ticks), and the script goes on.
mkdir "$work/held"
cat >"$work/hold.shot" <<SCRIPT
home $work/held
today 2026-12-20
type Mary Smith
key Tab
type 122560
key Tab
type 0930
key Tab
control 721
click 470 267
key Ctrl+F4
control 722
hold 479 173 1000
dump
SCRIPT
timeout 30 "$shot" "$work/hold.shot" >"$work/out" 2>"$work/err" || fail "the hold failed: $(cat "$work/err")"
grep -q 'EDIT "12/2[4-6]/26" id 800' "$work/out" || fail "the held arrow did not step: $(grep 'id 800' "$work/out")"
echo "zodikon-shot: ok"
