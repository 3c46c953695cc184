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

# A script over the 1 MB limit is named as too long, not as unreadable.
head -c 1048577 /dev/zero | tr '\0' '#' >"$work/long.shot"
if "$shot" "$work/long.shot" >"$work/out" 2>"$work/err"; then fail "a long script ran"; fi
grep -q 'is over 1 MB' "$work/err" || fail "the long script: $(cat "$work/err")"

# A script that is not an ordinary file is refused before it is read: a
# folder, a FIFO, and a link to an endless device (exit 2, one line naming it).
mkdir "$work/folder.shot"
mkfifo "$work/fifo.shot"
ln -s /dev/zero "$work/zero.shot"
for script in folder fifo zero; do
  status=0
  timeout 20 "$shot" "$work/$script.shot" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "$script: exit status $status"
  grep -q "^zodikon-shot: $work/$script.shot is not an ordinary file" "$work/err" ||
    fail "$script: $(cat "$work/err")"
done

# Every setting of the environment is checked before anything runs: exit 2
# and one line that names it.
for setting in ZODIKON_SCREEN=100000x100000 ZODIKON_SCREEN=2147483647x2147483647 \
    ZODIKON_SCREEN=-2147483648x1 ZODIKON_SCALE=0 ZODIKON_TODAY=2026-02-30 \
    ZODIKON_DISPLAY=none; do
  status=0
  env "$setting" "$shot" "$work/bad.shot" >"$work/out" 2>"$work/err" || status=$?
  [ "$status" = 2 ] || fail "$setting: exit status $status"
  [ "$(wc -l <"$work/err")" = 1 ] && grep -q "^zodikon-shot: ${setting%%=*} takes " "$work/err" ||
    fail "$setting: $(cat "$work/err")"
done

mkdir "$work/home"
cat >"$work/run.shot" <<SCRIPT
home $work/home
today 1994-03-15
screen 800 600
control 701
type Ann "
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
grep -q 'record: name "Ann \\"" date "01/01/"' "$work/out" || fail "the record does not hold the fields"
grep -q '^Preference=Silly$' "$work/out" || fail "the preference was not written"
[ -s "$work/screen.png" ] || fail "no screenshot"
size=$(identify -format '%wx%h' "$work/screen.png")
[ "$size" = "1600x1200" ] || fail "screenshot is $size"
# A person typed in and the horoscope shown, for the arrow tests below.
person_script() { # home
    cat <<SCRIPT
home $1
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
SCRIPT
}
# A held arrow button steps the day until the hold's time has passed on the
# program's clock (a step takes 3 to 4 ticks), and the script goes on.
{ person_script "$work/held"; printf 'hold 495 173 1000\ndump\n'; } >"$work/hold.shot"
timeout 30 "$shot" "$work/hold.shot" >"$work/out" 2>"$work/err" || fail "the hold failed: $(cat "$work/err")"
grep -q 'EDIT "12/2[4-6]/26" id 800' "$work/out" || fail "the held arrow did not step: $(grep 'id 800' "$work/out")"
# A press held on the horoscope's arrow (which steps while the button is
# down and takes no message meanwhile) ends: the button is let go in time.
{ person_script "$work/arrow-home"; printf 'idle\npress 495 173\nrelease 495 173\ndump\n'; } >"$work/arrow.shot"
timeout 60 "$shot" "$work/arrow.shot" >"$work/out" 2>"$work/err" || fail "the held arrow: $(cat "$work/err")"
grep -q "Mary's horoscope for 12/20/2026" "$work/out" && fail "the held arrow did not step"
grep -q "Mary's horoscope for" "$work/out" || fail "no horoscope window: $(cat "$work/out")"
echo "zodikon-shot: ok"
