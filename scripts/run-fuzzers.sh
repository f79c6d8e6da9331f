#!/usr/bin/env bash
# Runs each fuzz target of tests/fuzz over its seed corpus; fails on any crash, leak, sanitizer
# report, input slower than the time limit or memory beyond the memory limit. The targets live in
# the clang sanitizer build (scripts/build-sanitize.sh, brought up to date first).
#   scripts/run-fuzzers.sh [seconds, default 20] [target...]
# The seconds are a target's share on average. The time is shared by speed, measured here: a first
# pass runs every target for a few seconds, then the rest of the time goes out in inverse
# proportion to the square root of the inputs each ran a second, at most three average shares. A
# target that runs a few hundred inputs a second so gets several times the time of one that runs
# tens of thousands (and reaches its coverage within seconds), without the slowest taking all of
# it. The second pass starts from the inputs the first one found.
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
count=${#targets[@]}
budget=$((seconds * count))
# The first pass: a quarter of the average share, at least 3 s (a target's start and its seeds
# count in it: the window targets take a second to start under the sanitizers).
probe=$((seconds / 4))
[ "$probe" -ge 3 ] || probe=3
[ $((probe * count)) -lt "$budget" ] || probe=$((budget / count > 1 ? budget / count : 1))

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
statOf() { grep -E "^stat::$1" "$2" | tail -n 1 | awk '{print $2}'; }

# Runs target $1 for $2 seconds as pass $3; a report leaves $scratch/$1.failed.
runOne() {
  local t=$1 time=$2 pass=$3 log="$build/fuzz-artifacts/$1.$3.log" work="$build/fuzz-corpus/$1"
  mkdir -p "$work" "$scratch/$t"
  # An input may take 5 s and 2 GB: a picture reader that spins on a few bytes, or allocates what
  # a header claims, is a report (the 1 GiB picture limit of the programs fits below).
  local args=(-max_total_time="$time" -timeout=5 -rss_limit_mb=2560
    -malloc_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$t-")
  [ -f "tests/fuzz/dict/$t.dict" ] && args+=(-dict="tests/fuzz/dict/$t.dict")
  # New inputs go into the build folder; the seeds in the repository are only read.
  if ! TMPDIR="$scratch/$t" "$build/fuzz-bin/$t" "${args[@]}" "$work" "tests/fuzz/corpus/$t" >"$log" 2>&1; then
    { echo "$t: FAILED (log: $log)"; tail -n 40 "$log"; } >"$scratch/$t.result"
    touch "$scratch/$t.failed"
  fi
}

# Runs the targets of "name seconds" lines, the longest first, at most $jobs at a time.
runPass() {
  local pass=$1 running=0 t time
  while read -r t time; do
    [ -e "$scratch/$t.failed" ] && continue
    if [ "$running" -ge "$jobs" ]; then
      wait -n || true
      running=$((running - 1))
    fi
    runOne "$t" "$time" "$pass" </dev/null &
    running=$((running + 1))
  done < <(sort -k2,2nr)
  wait
}

started=$(date +%s)
for t in "${targets[@]}"; do echo "$t $probe"; done | runPass 1

# The shares of the rest: weight 1/sqrt(inputs a second), none beyond three average shares (a
# target that mostly waits must not hold up the whole run), whole seconds, at least one each.
rest=$((budget - probe * count))
shares=$(for t in "${targets[@]}"; do
  speed=$(statOf average_exec_per_sec "$build/fuzz-artifacts/$t.1.log")
  echo "$t ${speed:-1}"
done | awk -v rest="$rest" -v cap="$((3 * seconds - probe))" '
  { name[NR] = $1; speed[NR] = $2 < 1 ? 1 : $2; weight[NR] = 1 / sqrt(speed[NR]) }
  END {
    left = rest
    do {
      capped = 0; sum = 0
      for (i = 1; i <= NR; ++i) if (!(i in share)) sum += weight[i]
      for (i = 1; i <= NR; ++i)
        if (!(i in share) && left * weight[i] / sum > cap) { share[i] = cap; left -= cap; capped = 1 }
    } while (capped)
    for (i = 1; i <= NR; ++i) {
      s = int((i in share ? share[i] : left * weight[i] / sum) + 0.5)
      print name[i], s < 1 ? 1 : s, speed[i]
    }
  }')
echo "$shares" | awk '{print $1, $2}' | runPass 2
ended=$(date +%s)

failed=()
total=0
for t in "${targets[@]}"; do
  if [ -e "$scratch/$t.failed" ]; then
    cat "$scratch/$t.result"
    failed+=("$t")
    continue
  fi
  read -r _ share speed < <(grep "^$t " <<<"$shares")
  runs=0
  for pass in 1 2; do
    n=$(statOf number_of_executed_units "$build/fuzz-artifacts/$t.$pass.log")
    runs=$((runs + ${n:-0}))
  done
  total=$((total + probe + share))
  echo "$t: $runs runs in $probe + $share s ($speed/s in the first pass), no report"
done
echo "fuzzing took $((ended - started)) s: $total target-seconds on $jobs cores"
[ ${#failed[@]} -eq 0 ] || { echo "fuzz targets with reports: ${failed[*]}"; exit 1; }
