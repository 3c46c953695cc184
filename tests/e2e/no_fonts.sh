#!/bin/sh
# With no font installed at all the program names the face it lacks and the
# Debian packages that bring it, and ends with a non-zero status, rather than
# show blank windows.
# Usage: no_fonts.sh <zodikon>
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/home"
cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF
status=0
FONTCONFIG_FILE=$work/fonts.conf ZODIKON_HOME=$work/home ZODIKON_DISPLAY=headless \
    timeout 60 "$1" 2>"$work/stderr" || status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] || { echo "FAIL: status $status without fonts" >&2; exit 1; }
grep -q 'no usable font for ".*": install .*fonts-liberation' "$work/stderr" ||
    { echo "FAIL: no clear message: $(cat "$work/stderr")" >&2; exit 1; }
echo "no fonts: ok"
