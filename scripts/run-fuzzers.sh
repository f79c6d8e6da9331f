#!/usr/bin/env bash
# Runs each fuzz target of tests/fuzz for a fixed time over its seed corpus; fails on any crash,
# leak, sanitizer report, input slower than the time limit or memory beyond the memory limit. The
# targets live in the clang sanitizer build (scripts/build-sanitize.sh, brought up to date first).
#   scripts/run-fuzzers.sh [seconds, default 20] [target...]
# The seconds are a target's share on average: a target that runs a few hundred inputs a second
# gets three shares, a fast one (thousands a second, its coverage reached within seconds) half a
# share, so the whole run takes about as long as the same seconds for each.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
seconds=${1:-20}
shift || true
build=${ZELVO_ASAN_BUILD_DIR:-build-asan}
./scripts/build-sanitize.sh
if [ ! -d "$build/fuzz-bin" ]; then
  echo "the fuzz targets need clang and its fuzzer runtime (scripts/install-deps.sh)" >&2
  exit 1
fi

# Targets left out of the default run until a known fault they hit is mended (named here with it).
waiting=()
# Targets whose inputs are slow (each reads and writes files, or builds a window): three shares.
slow=(fuzz_createimage fuzz_capturesettings fuzz_printsettings fuzz_sidefile fuzz_pdfimage
  fuzz_tiffpages fuzz_imageloaders fuzz_capturereport fuzz_registry)
isSlow() { [[ " ${slow[*]} " == *" $1 "* ]]; }
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  # The slow ones first, so the long runs overlap and the short ones fill in after.
  for pass in slow fast; do
    for f in tests/fuzz/fuzz_*.cpp; do
      t=$(basename "$f" .cpp)
      if isSlow "$t"; then [ $pass = slow ] || continue; else [ $pass = fast ] || continue; fi
      if [[ " ${waiting[*]} " == *" $t "* ]]; then echo "$t: waits on a known fault"; else targets+=("$t"); fi
    done
  done
fi
# Shares: total seconds = seconds x number of targets, split 3 : 0.5.
shares=0
for t in "${targets[@]}"; do if isSlow "$t"; then shares=$((shares + 6)); else shares=$((shares + 1)); fi; done
secondsOf() {
  local weight=1
  isSlow "$1" && weight=6
  local s=$((seconds * ${#targets[@]} * weight / shares))
  [ "$s" -ge 1 ] || s=1
  echo "$s"
}

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*=false'
# The targets' scratch files go to memory where it can be had: several targets save a file per
# input, and a saved file is synced to disk.
scratch=$(mktemp -d /dev/shm/zelvo-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
# One target per core at a time: each target is one process, and a run is a fixed time.
jobs=${ZELVO_FUZZ_JOBS:-$(nproc)}
mkdir -p "$build/fuzz-artifacts"
runOne() {
  local t=$1 log="$build/fuzz-artifacts/$1.log" work="$build/fuzz-corpus/$1"
  mkdir -p "$work" "$scratch/$t"
  # An input may take 5 s and 2 GB: a picture reader that spins on a few bytes, or allocates what
  # a header claims, is a report (the 1 GiB picture limit of the programs fits below).
  local args=(-max_total_time="$(secondsOf "$t")" -timeout=5 -rss_limit_mb=2560
    -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-")
  [ -f "tests/fuzz/dict/$t.dict" ] && args+=(-dict="tests/fuzz/dict/$t.dict")
  # New inputs go into the build folder; the seeds in the repository are only read.
  if TMPDIR="$scratch/$t" "$build/fuzz-bin/$t" "${args[@]}" "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    statOf() { grep -E "^stat::$1" "$log" | awk '{print $2}'; }
    echo "$t: $(statOf number_of_executed_units) runs in $(secondsOf "$t") s, $(statOf average_exec_per_sec)/s, no report" >"$scratch/$t.result"
  else
    { echo "$t: FAILED (log: $log)"; tail -n 40 "$log"; } >"$scratch/$t.result"
    touch "$scratch/$t.failed"
  fi
}
running=0
for t in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  runOne "$t" &
  running=$((running + 1))
done
wait
failed=()
for t in "${targets[@]}"; do
  cat "$scratch/$t.result"
  [ -e "$scratch/$t.failed" ] && failed+=("$t")
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets with reports: ${failed[*]}"; exit 1; }
