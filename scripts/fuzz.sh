#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
# A finding fails the script; the crashing input is left in build-fuzz/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${KALMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKALMORA_FUZZ=ON -DKALMORA_BUILD_GUI=OFF -DKALMORA_BUILD_TESTS=OFF -DKALMORA_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" >/dev/null
mkdir -p "$build/findings"
passed=0
failed=0
for target in "$build"/fuzz/*_fuzz; do
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [[ -d "$root/fuzz/corpus/${name%_fuzz}" ]] && seeds+=("$root/fuzz/corpus/${name%_fuzz}")
  extra=()
  [[ -f "$root/fuzz/${name%_fuzz}.dict" ]] && extra+=("-dict=$root/fuzz/${name%_fuzz}.dict")
  echo "== $name: ${seconds}s"
  if ! "$target" "$corpus" "${seeds[@]}" "${extra[@]}" -max_total_time="$seconds" -max_len=65536 \
       -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/findings/$name-" -print_final_stats=1 \
       2>"$build/$name.log"; then
    echo "FINDING in $name (see $build/$name.log)"; tail -40 "$build/$name.log"
    failed=$((failed + 1))
  else
    passed=$((passed + 1))
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
  inputs=$(find "$corpus" -type f | wc -l)
  echo "   ${runs:-?} executions, ${inputs} inputs in the working corpus"
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
