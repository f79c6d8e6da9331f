#!/usr/bin/env bash
# Installs what is needed, builds and starts Folivant from the build's program folder.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DZELVO_BUILD_TESTS=OFF
exec "${ZELVO_BUILD_DIR:-build}/bin/Folivant" "$@"
