#!/usr/bin/env bash
# Sets up, builds and starts Kalmora with a shipped example model.
# Usage: scripts/run.sh [MODEL.dam]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
model=${1:-$root/examples/segler.dam}
if [[ -f "$model" ]]; then
  exec "${KALMORA_BUILD_DIR:-$root/build}/kalmora" "$model"
else
  exec "${KALMORA_BUILD_DIR:-$root/build}/kalmora"
fi
