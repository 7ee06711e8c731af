#!/usr/bin/env bash
# Makes the pictures of the user guides (docs/liesmich/, docs/userguide/) anew from the real window,
# under a virtual X server: the walk-through of LIESMICH.md and USERGUIDE.md with the example
# model examples/segler.dam and the airfoil file examples/mh32.dat; and the first rib sheet of
# examples/segler.kalmora as printed by `kalmora --ribs FILE.pdf`.
# Needs xvfb-run (Debian package xvfb), fonts-liberation and pdftoppm (poppler-utils).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${KALMORA_BUILD_DIR:-$root/build}
command -v xvfb-run >/dev/null || { echo "screenshots.sh: xvfb-run fehlt (apt-get install xvfb)" >&2; exit 2; }
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target kalmora_screenshots kalmora kalmora-gui -j"$(nproc)"
# The same model, airfoil and centre of gravity as the walk-through of the guides:
# the German window for LIESMICH.md, the English one for USERGUIDE.md.
for pair in liesmich:de userguide:en; do
  out="$root/docs/${pair%%:*}"
  mkdir -p "$out"
  xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$build/tools/kalmora_screenshots" "$root/examples/segler.dam" "$root/examples/mh32.dat" 90 \
    "$out" "${pair##*:}"
  # The rib sheet: the program's own PDF page, at 60 dpi.
  sheet=$(mktemp -d)
  "$build/kalmora" --lang "${pair##*:}" --ribs "$sheet/rippen.pdf" "$root/examples/segler.kalmora"
  pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$sheet/rippen.pdf" "$out/rippenblatt"
  rm -r "$sheet"
  ls -l "$out"
done
