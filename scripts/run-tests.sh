#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test twice: in the normal build and in
# the sanitizer build of every library, program and test (scripts/build-sanitize.sh). Then, where
# that build holds the fuzz targets of tests/fuzz (clang), runs each for a short fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DZELVO_BUILD_TESTS=ON
./scripts/start-cups.sh
(cd "${ZELVO_BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

./scripts/build-sanitize.sh
asan=${ZELVO_ASAN_BUILD_DIR:-build-asan}
(cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

if [ -d "$asan/fuzz-bin" ]; then
  # 13 s a target on average, shared out by speed: about the 220 target-seconds that 11 targets
  # took at 20 s each.
  ./scripts/run-fuzzers.sh "${ZELVO_FUZZ_SECONDS:-13}"
else
  echo "no clang with its fuzzer runtime: fuzz targets not run"
fi
