#!/usr/bin/env bash
# Whole-process start-up, measured side by side (never in the tests):
#  1. `kalmora --report examples/segler.dam`, `kalmora --airfoil` on the
#     airfoil files and the PDF files of `--pdf` and `--plan`, each against an
#     empty C++ program, run alternately (alternate.py: median wall time, mean
#     processor time);
#  2. the main window: time from exec to the window mapped, and resident memory
#     then, `kalmora` against a bare Qt window with the same widgets, alternately
#     on one Xvfb server (medians).
# Usage: bench/startup/measure.sh [BUILD_DIR] [ROUNDS] [AIRFOIL_FILES...]
# Build first: cmake --build BUILD --target kalmora kalmora_empty kalmora_bare_window kalmora_startup_probe
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
rounds=${2:-30}
shift $(( $# > 2 ? 2 : $# ))
airfoils=("$@")
[[ ${#airfoils[@]} -gt 0 ]] || airfoils=("$root"/tests/data/airfoils/*.dat)
cd "$root"

pdf=$(mktemp -d)
trap 'rm -rf "$pdf"' EXIT
echo "== command line (alternately, $((rounds * 10)) rounds; ratios against the empty program)"
ALTERNATE_NAMES="empty C++ program|kalmora --report examples/segler.dam|kalmora --airfoil (${#airfoils[@]} files)|kalmora --version|kalmora --pdf|kalmora --plan (PDF, A4)" \
  python3 "$root/bench/startup/alternate.py" $((rounds * 10)) \
  -- "$build/bench/kalmora_empty" \
  -- "$build/kalmora" --report examples/segler.dam \
  -- "$build/kalmora" --airfoil "${airfoils[@]}" \
  -- "$build/kalmora" --version \
  -- "$build/kalmora" --pdf "$pdf/seite.pdf" examples/segler.dam \
  -- "$build/kalmora" --plan "$pdf/plan.pdf" examples/segler.dam

echo "== window (exec -> mapped, resident memory; $rounds rounds, alternately, under Xvfb)"
xvfb-run -a -s "-screen 0 1600x1000x24" bash -c '
  probe=$1; bare=$2; app=$3; rounds=$4
  for ((i = 0; i < rounds; i++)); do
    b=$("$probe" "$bare" 2>/dev/null) && echo "bare $b"
    k=$("$probe" "$app" 2>/dev/null) && echo "kalmora $k"
  done' _ "$build/bench/kalmora_startup_probe" "$build/bench/kalmora_bare_window" \
  "$build/kalmora" "$rounds" |
python3 -c '
import statistics, sys
t = {"bare": [], "kalmora": []}; m = {"bare": [], "kalmora": []}; c = {"bare": [], "kalmora": []}
for line in sys.stdin:
    k, ms, kb, cpu = line.split()
    t[k].append(float(ms)); m[k].append(int(kb)); c[k].append(float(cpu))
for k in t:
    print("%-8s exec->mapped median %6.1f ms (min %6.1f)  cpu mean %6.1f ms  RSS median %6d kB" %
          (k, statistics.median(t[k]), min(t[k]), statistics.mean(c[k]), statistics.median(m[k])))
print("ratio    exec->mapped %.2f  cpu %.2f  RSS %.2f" % (
    statistics.median(t["kalmora"]) / statistics.median(t["bare"]),
    statistics.mean(c["kalmora"]) / statistics.mean(c["bare"]),
    statistics.median(m["kalmora"]) / statistics.median(m["bare"])))
'
