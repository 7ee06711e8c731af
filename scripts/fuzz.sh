#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time,
# starting from its seed corpus (so every seed is replayed first).
# Usage: scripts/fuzz.sh [SECONDS_PER_TARGET]   (default 60)
#   KALMORA_FUZZ_BUILD_DIR  the build tree (build-fuzz/ by default)
#   KALMORA_FUZZ_PREBUILT=1 take the targets already built there (CI builds them
#                           in its sanitizer tree together with the tests)
#   KALMORA_FUZZ_JOBS       targets run at the same time (the number of cores)
# A finding fails the script; the crashing input is left in <build>/findings/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
build=${KALMORA_FUZZ_BUILD_DIR:-$root/build-fuzz}
jobs=${KALMORA_FUZZ_JOBS:-$(nproc)}
if [[ "${KALMORA_FUZZ_PREBUILT:-}" != 1 ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKALMORA_FUZZ=ON -DKALMORA_BUILD_GUI=OFF -DKALMORA_BUILD_TESTS=OFF -DKALMORA_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build "$build" -j"$(nproc)" >/dev/null
fi
mkdir -p "$build/findings"

# One target: its working corpus, seeds and dictionary; the verdict in <name>.status.
run_target() {
  local target=$1 name corpus
  name=$(basename "$target")
  corpus="$build/corpus/$name"
  mkdir -p "$corpus"
  local seeds=() extra=()
  [[ -d "$root/fuzz/corpus/${name%_fuzz}" ]] && seeds+=("$root/fuzz/corpus/${name%_fuzz}")
  [[ -f "$root/fuzz/${name%_fuzz}.dict" ]] && extra+=("-dict=$root/fuzz/${name%_fuzz}.dict")
  if "$target" "$corpus" "${seeds[@]}" "${extra[@]}" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$build/findings/$name-" -print_final_stats=1 \
    2>"$build/$name.log"; then
    echo passed >"$build/$name.status"
  else
    echo failed >"$build/$name.status"
  fi
}

targets=("$build"/fuzz/*_fuzz)
running=0
for target in "${targets[@]}"; do
  rm -f "$build/$(basename "$target").status"
  run_target "$target" &
  running=$((running + 1))
  if [[ $running -ge $jobs ]]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

passed=0
failed=0
for target in "${targets[@]}"; do
  name=$(basename "$target")
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$name.log")
  inputs=$(find "$build/corpus/$name" -type f | wc -l)
  if [[ "$(cat "$build/$name.status" 2>/dev/null)" == passed ]]; then
    echo "== $name: ${seconds}s, ${runs:-?} executions, ${inputs} inputs in the working corpus"
    passed=$((passed + 1))
  else
    echo "FINDING in $name (see $build/$name.log)"
    tail -40 "$build/$name.log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
