#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
./scripts/install-deps.sh
./scripts/build.sh -DZELVO_BUILD_TESTS=ON
./scripts/start-cups.sh
cd "${ZELVO_BUILD_DIR:-build}"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"

# The device library and its tests again, built with AddressSanitizer and UndefinedBehaviorSanitizer
# in a build directory of their own; only the tests labelled zelvodll.
cd "$root"
asan=${ZELVO_ASAN_BUILD_DIR:-build-asan}
CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 cmake -S . -B "$asan" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVO_SANITIZE=ON >/dev/null
CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1 cmake --build "$asan" -j"$(nproc)" --target zelvodll_tests
cd "$asan"
QT_QPA_PLATFORM=offscreen ctest -L zelvodll --output-on-failure
