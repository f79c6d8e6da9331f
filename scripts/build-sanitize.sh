#!/usr/bin/env bash
# Configures and builds the sanitizer build into ./build-asan (or $ZELVO_ASAN_BUILD_DIR): every
# library, program and test with AddressSanitizer and UndefinedBehaviorSanitizer, assertions on
# (Qt's own inline checks included), lightly optimised to keep it quick. With clang and its fuzzer
# runtime at hand it is a clang build that also holds the fuzz targets of tests/fuzz; otherwise a
# gcc build without them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${ZELVO_ASAN_BUILD_DIR:-build-asan}
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

args=(-DCMAKE_BUILD_TYPE=Debug -DZELVO_SANITIZE=ON -DZELVO_BUILD_TESTS=ON)
probe='extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }'
if command -v clang++ >/dev/null \
  && echo "$probe" | clang++ -x c++ -fsanitize=fuzzer,address - -o /dev/null 2>/dev/null; then
  # Line tables only: reports name file and line at little cost.
  args+=(-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DZELVO_FUZZ=ON
    "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -gline-tables-only" "-DCMAKE_C_FLAGS_DEBUG=-O1 -gline-tables-only")
else
  args+=(-DCMAKE_CXX_FLAGS_DEBUG=-O1 -DCMAKE_C_FLAGS_DEBUG=-O1)
fi
cmake -S . -B "$build" -G Ninja "${args[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)"
