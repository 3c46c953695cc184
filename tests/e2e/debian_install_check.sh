#!/usr/bin/env bash
# debian_install_check.sh BUILD WORK: installs the build into a fresh prefix
# and makes its Debian package and unpacks that into a scratch root; in both,
# checks every file that a desktop and a packager look for, validates the
# AppStream metainfo, the desktop entry and the manual pages, and runs the
# installed programs' --version.
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

files=(
  bin/zodikon bin/zodikon-cli
  share/zodikon/ZODIKON.hlp
  share/applications/zodikon.desktop
  share/metainfo/org.zodikon.zodikon.metainfo.xml
  share/man/man1/zodikon.1.gz share/man/man1/zodikon-cli.1.gz
)
for size in 16 24 32 48 64 128 256; do
  files+=("share/icons/hicolor/${size}x${size}/apps/zodikon.png")
done

# check_tree ROOT: the files, their validity and the programs' versions.
check_tree() {
  local root=$1
  for file in "${files[@]}"; do
    [[ -s $root/$file ]] || fail "$root lacks $file"
  done
  for size in 16 24 32 48 64 128 256; do
    local png=$root/share/icons/hicolor/${size}x${size}/apps/zodikon.png
    [[ $(identify -format '%wx%h' "$png") == "${size}x${size}" ]] || fail "$png is not $size px"
  done
  appstreamcli validate --no-net "$root/share/metainfo/org.zodikon.zodikon.metainfo.xml" >"$work/appstream.log" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/appstream.log")"
  local hints
  hints=$(desktop-file-validate "$root/share/applications/zodikon.desktop" 2>&1) ||
    fail "desktop-file-validate: $hints"
  [[ -z $hints ]] || fail "desktop-file-validate: $hints"
  for page in "$root"/share/man/man1/*.1.gz; do
    local warnings
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [[ -z $warnings ]] || fail "man --warnings $page: $warnings"
  done
  for program in zodikon zodikon-cli; do
    [[ $("$root/bin/$program" --version) == "$program "* ]] || fail "$program --version"
  done
}

# A fresh prefix, as cmake --install fills it; the test tool comes along.
cmake --install "$build" --prefix "$work/prefix" >/dev/null
check_tree "$work/prefix"
[[ -x $work/prefix/bin/zodikon-shot ]] || fail "cmake --install left out zodikon-shot"

# The Debian package: dependencies from dpkg-shlibdeps, no test tool.
(cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null)
deb=$(ls "$work"/package/zodikon_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libsdl2-2.0-0 libfreetype6 libfontconfig1 libstdc++6 fonts-liberation; do
  [[ $depends == *"$library"* ]] || fail "the package does not depend on $library: $depends"
done
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root/usr"
[[ ! -e $work/root/usr/bin/zodikon-shot ]] || fail "the package carries zodikon-shot"
echo "installed and packaged: ${#files[@]} files checked"
