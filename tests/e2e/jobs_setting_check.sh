#!/usr/bin/env bash
# jobs_setting_check.sh SCRIPTS: the -j N / JOBS=N setting that scripts/run
# and scripts/test share, over a table of command lines.
set -euo pipefail
library=$1/jobs.bash

# case ENV-JOBS WANTED-STATUS WANTED-JOBS WANTED-ARGS -- ARG...
failures=0
check() {
  local env_jobs=$1 want_status=$2 want_jobs=$3 want_args=$4
  shift 5
  local out status=0
  out=$(JOBS=$env_jobs bash -c 'source "$0" "$@"; echo "$jobs|${args[*]}"' "$library" "$@" 2>&1) ||
    status=$?
  if ((status != want_status)) || { ((status == 0)) && [[ $out != "$want_jobs|$want_args" ]]; }; then
    echo "FAIL: JOBS='$env_jobs' $*: status $status, '$out'" >&2
    failures=$((failures + 1))
  fi
}
all=$(nproc)
check "" 0 "$all" "" --
check "" 0 3 "" -- -j 3
check "" 0 3 "" -- -j3
check "" 0 3 "" -- --jobs=3
check 5 0 5 "" --
check 5 0 2 "" -- -j 2
check "" 0 4 "extra" -- extra -j 4
check "" 2 "" "" -- -j 0
check "" 2 "" "" -- -j many
check "" 2 "" "" -- -j
check x 2 "" "" --
((failures == 0)) || exit 1
echo "jobs setting: every case as expected"
