#!/usr/bin/env bash
# Sets up, builds and runs every test (no display needed: widget tests run offscreen).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${KALMORA_BUILD_DIR:-$root/build}"
ctest --output-on-failure -j"$(nproc)"
