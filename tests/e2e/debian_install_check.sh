#!/usr/bin/env bash
# debian_install_check.sh BUILD WORK: installs the build into a fresh prefix
# and makes its Debian package and unpacks that into a scratch root; in both,
# checks every file that a desktop and a packager look for, validates the
# AppStream metainfo, the desktop entry and the manual pages, and runs the
# installed programs. The package must pass lintian --pedantic with no error
# or warning and only the infos that docs/packaging.md explains, and its
# programs must work without the build tree: no build path in any file, the
# texts checked from the program itself, and without a display only the
# installed tools named.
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
  share/doc/zodikon/copyright share/doc/zodikon/changelog.gz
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
  grep -q "<project_license>MIT</project_license>" \
    "$root/share/metainfo/org.zodikon.zodikon.metainfo.xml" || fail "no MIT project_license"
  # The programs as a user runs them: from elsewhere, in a bare environment.
  local out status=0
  out=$(cd / && env -i PATH=/usr/bin:/bin "$root/bin/zodikon-cli" texts) || status=$?
  [[ $status -eq 0 && $out == *"512 of 512 present"* ]] || fail "zodikon-cli texts ($status): $out"
  out=$(cd / && env -i LANG=C.UTF-8 "$root/bin/zodikon-cli" calendar 01/20/90 12/01/2026 12/31/2026 \
    --ics --name Mary) || fail "zodikon-cli calendar --ics"
  [[ $out == *"BEGIN:VEVENT"* ]] || fail "calendar --ics wrote no event"
  status=0
  out=$(cd / && env -i "$root/bin/zodikon" 2>&1) || status=$?
  [[ $status -eq 1 && $out == *"no display"* && $out == *"zodikon-cli"* ]] ||
    fail "zodikon without a display ($status): $out"
  if [[ -x $root/bin/zodikon-shot ]]; then
    [[ $out == *"zodikon-shot"* ]] || fail "zodikon-shot is installed but not named: $out"
  else
    [[ $out != *"zodikon-shot"* ]] || fail "names zodikon-shot, which is not installed: $out"
  fi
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

# What a distribution ships comes from the hardened release build: the
# sanitizer builds keep source paths and lack the flags by design.
if ! grep -q '^ZODIKON_HARDENING:BOOL=ON$' "$build/CMakeCache.txt"; then
  echo "installed and packaged: ${#files[@]} files checked (lintian and the build paths: in the release build)"
  exit 0
fi

# No file of the package holds the source or the build folder's path.
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
for folder in "$source_dir" "$build"; do
  if holders=$(grep -rlaF "$folder" "$work/root"); then
    fail "files holding the path $folder: $holders"
  fi
done

# The Debian changelog, and lintian: no error, no warning, and only the
# infos that docs/packaging.md explains.
zcat "$work/root/usr/share/doc/zodikon/changelog.gz" >"$work/changelog"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$(dpkg-deb -f "$deb" Version)" ]] ||
  fail "the changelog's version is not the package's"
explained='^I: zodikon: spelling-error-in-binary "permit to" "permit one to" \[usr/bin/zodikon(-cli)?\]$'
lintian --pedantic --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
if unexplained=$(grep -E '^[EWIXP]: ' "$work/lintian.log" | grep -vE "$explained"); then
  fail "lintian --pedantic: $unexplained"
fi
echo "installed and packaged: ${#files[@]} files checked"
