#!/usr/bin/env bash
# Runs each fuzz target of tests/fuzz for a fixed time over its seed corpus; fails on any crash,
# leak or sanitizer report. The targets live in the clang sanitizer build (scripts/build-sanitize.sh,
# brought up to date first).
#   scripts/run-fuzzers.sh [seconds per target, default 20] [target...]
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
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in tests/fuzz/fuzz_*.cpp; do
    t=$(basename "$f" .cpp)
    if [[ " ${waiting[*]} " == *" $t "* ]]; then echo "$t: waits on a known fault"; else targets+=("$t"); fi
  done
fi

export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$root/tests/sanitizers/lsan.supp
export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES='*=false'
# The targets' scratch files go to memory where it can be had: several targets save a file per
# input, and a saved file is synced to disk.
scratch=$(mktemp -d /dev/shm/zelvo-fuzz.XXXXXX 2>/dev/null || mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR="$scratch"
failed=()
for t in "${targets[@]}"; do
  work="$build/fuzz-corpus/$t"
  mkdir -p "$work" "$build/fuzz-artifacts"
  args=(-max_total_time="$seconds" -timeout=10 -print_final_stats=1
    -artifact_prefix="$build/fuzz-artifacts/$t-")
  [ -f "tests/fuzz/dict/$t.dict" ] && args+=(-dict="tests/fuzz/dict/$t.dict")
  # New inputs go into the build folder; the seeds in the repository are only read.
  if "$build/fuzz-bin/$t" "${args[@]}" "$work" "tests/fuzz/corpus/$t" >"$build/fuzz-artifacts/$t.log" 2>&1; then
    statOf() { grep -E "^stat::$1" "$build/fuzz-artifacts/$t.log" | awk '{print $2}'; }
    echo "$t: $(statOf number_of_executed_units) runs, $(statOf average_exec_per_sec)/s, no report"
  else
    echo "$t: FAILED (log: $build/fuzz-artifacts/$t.log)"
    tail -n 40 "$build/fuzz-artifacts/$t.log"
    failed+=("$t")
  fi
done
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets with reports: ${failed[*]}"; exit 1; }
