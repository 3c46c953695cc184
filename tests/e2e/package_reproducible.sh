#!/usr/bin/env bash
# package_reproducible.sh SOURCE WORK: builds the program and its Debian
# package from two copies of the source tree in folders of different names
# and depths, and checks that the two packages are the same bytes and that
# neither folder's path is in any file of them. JOBS=N limits each build
# (default 4).
set -euo pipefail
source_dir=$1
work=$2
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

build_package() {
  local tree=$1
  mkdir -p "$tree"
  (cd "$source_dir" && tar --exclude=./build --exclude=./.git -cf - .) | tar -xf - -C "$tree"
  (
    cd "$tree"
    env -u SOURCE_DATE_EPOCH cmake --preset release -DZODIKON_TESTS=OFF -DZODIKON_WERROR=ON >/dev/null
    cmake --build --preset release -j "${JOBS:-4}" >"$tree.build.log" 2>&1 ||
      fail "the build in $tree: $(tail -n 20 "$tree.build.log")"
    cd build/release
    env -u SOURCE_DATE_EPOCH cpack -G DEB -B "$tree.package" >/dev/null
  )
}

first=$work/one/zodikon
second=$work/another-folder/deeper/src
build_package "$first"
build_package "$second"
a=$(ls "$first".package/zodikon_*.deb)
b=$(ls "$second".package/zodikon_*.deb)

for deb in "$a" "$b"; do
  dpkg-deb -x "$deb" "$deb.root"
  for folder in "$first" "$second" "$work"; do
    if holders=$(grep -rlaF "$folder" "$deb.root"); then
      fail "files of $(basename "$deb") holding the path $folder: $holders"
    fi
  done
done
if ! cmp -s "$a" "$b"; then
  if command -v diffoscope >/dev/null; then
    diffoscope "$a" "$b" | head -n 60 >&2 || true
  else
    diff -r "$a.root" "$b.root" >&2 || true
    diff <(dpkg-deb -c "$a") <(dpkg-deb -c "$b") >&2 || true
  fi
  fail "the packages built in two folders differ"
fi
echo "reproducible: the same $(basename "$a") from two folders, no build path in it"
