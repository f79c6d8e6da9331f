#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test twice: in the normal build and in
# a build of every library, program and test with AddressSanitizer and UndefinedBehaviorSanitizer.
# Then, where clang is at hand, runs each fuzz target of tests/fuzz for a short fixed time.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
./scripts/install-deps.sh
./scripts/build.sh -DZELVO_BUILD_TESTS=ON
(cd "${ZELVO_BUILD_DIR:-build}" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

# The sanitizer build: assertions on (Qt's own inline checks included), optimised lightly and
# without debug information to keep it quick; a report stops the test (see cmake/Zelvo.cmake).
asan=${ZELVO_ASAN_BUILD_DIR:-build-asan}
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
cmake -S . -B "$asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-O1 \
  -DCMAKE_C_FLAGS_DEBUG=-O1 -DZELVO_SANITIZE=ON -DZELVO_BUILD_TESTS=ON >/dev/null
cmake --build "$asan" -j"$(nproc)"
(cd "$asan" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")

if command -v clang++ >/dev/null; then
  ./scripts/run-fuzzers.sh "${ZELVO_FUZZ_SECONDS:-20}"
else
  echo "clang++ not found: fuzz targets not run"
fi
