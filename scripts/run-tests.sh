#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test twice: in the normal build and in
# the sanitizer build of every library, program and test (scripts/build-sanitize.sh). Then, where
# that build holds the fuzz targets of tests/fuzz (clang), runs each for a short fixed time.
# After each test run the skipped cases are listed (scripts/check-skips.sh); under CI=true a skip
# without an allowed reason fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DZELVO_BUILD_TESTS=ON
./scripts/start-cups.sh

run_ctest() {
  local build=$1 status=0
  rm -rf "$build/test-logs"
  mkdir -p "$build/test-logs"
  rm -f "$build"/sanitizer-logs/report.*
  (cd "$build" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)") \
    2>&1 | tee "$build/test-logs/ctest.out" || status=1
  # The sanitizer build's reports, of the tests and of every program they started.
  if compgen -G "$build/sanitizer-logs/report.*" >/dev/null; then
    for report in "$build"/sanitizer-logs/report.*; do
      echo "=== $report"
      cat "$report"
    done
    echo "sanitizer reports in $build/sanitizer-logs: FAILED"
    status=1
  fi
  ./scripts/check-skips.sh "$build" "$build/test-logs/ctest.out" || status=1
  # The steps the whole-road test took through the real program.
  [ -f "$build/test-logs/whole-road.log" ] && cat "$build/test-logs/whole-road.log"
  return $status
}

run_ctest "${ZELVO_BUILD_DIR:-build}"

./scripts/build-sanitize.sh
run_ctest "${ZELVO_ASAN_BUILD_DIR:-build-asan}"

asan=${ZELVO_ASAN_BUILD_DIR:-build-asan}
if [ -d "$asan/fuzz-bin" ]; then
  # About 220 target-seconds in all (about half a minute on 8 cores), shared out by speed.
  targets=$(find tests/fuzz -maxdepth 1 -name 'fuzz_*.cpp' | wc -l)
  ./scripts/run-fuzzers.sh "${ZELVO_FUZZ_SECONDS:-$((220 / targets))}"
else
  echo "no clang with its fuzzer runtime: fuzz targets not run"
fi
