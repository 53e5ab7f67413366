#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang in build/fuzz and runs each one briefly, from
# seeds made of the shipped files: scripts/fuzz.sh [SECONDS_PER_TARGET (default 10)] [TARGET...]
# The corpus each run grows is kept in build/fuzz/corpus, and an input that fails is saved in
# build/fuzz/findings with the fuzzer's report beside it. Fails when any target finds one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-10}"
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(level_file_fuzz solution_fuzz input_script_fuzz png_header_fuzz)
fi

if ! command -v clang++ >/dev/null 2>&1; then
  echo "== Fuzzing skipped: clang++ is not installed (scripts/setup.sh installs it)"
  exit 0
fi

build="$root/build/fuzz"
echo "== Building the fuzz targets in $build"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DINKWORKS_FUZZ=ON -DINKWORKS_BUILD_TESTS=OFF -DINKWORKS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" --target fuzz_targets --parallel "$(nproc)"

rm -rf "$build/seeds"
python3 "$root/fuzz/make_seeds.py" "$root/assets" "$build/seeds"
mkdir -p "$build/findings"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1
failed=()
for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  dict=()
  if [ -f "$build/seeds/$target.dict" ]; then
    dict=(-dict="$build/seeds/$target.dict")
  fi
  log="$build/findings/$target.log"
  echo "== Fuzzing $target for ${seconds}s"
  # New inputs go to the first folder only; the seeds are read.
  if "$build/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 "${dict[@]}" -artifact_prefix="$build/findings/$target-" \
    "$corpus" "$build/seeds/$target" >"$log" 2>&1; then
    grep -E "^Done [0-9]+ runs" "$log" || true
  else
    echo "!! $target found a failing input (report: $log):"
    grep -E "ERROR: |runtime error|terminate called|what\(\)|Test unit written" "$log" | head -n 8
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing failed: ${failed[*]}"
  exit 1
fi
echo "Fuzzing found nothing."
