#!/usr/bin/env bash
# Installs what is missing, builds, runs the whole test suite, then again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/check-library-line.sh"

# Tests never need a display or a sound card.
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# run_suite DIR TYPE CTEST_OPTIONS [CMAKE_OPTIONS...]
run_suite() {
  local dir="$1" type="$2" tests="$3"
  shift 3
  echo "== Building $dir ($type $*)"
  "$root/scripts/build.sh" "$dir" "$type" "$@"
  echo "== Testing $dir"
  # shellcheck disable=SC2086 # the test options are words
  ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)" --timeout 300 $tests
}

# The label "slow" (the solver proving every shipped level) runs in the optimised build only.
run_suite "$root/build/test" RelWithDebInfo ""
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  run_suite "$root/build/sanitize" Debug "--label-exclude slow" -DINKWORKS_SANITIZE=ON \
  -DINKWORKS_BUILD_BENCH=OFF
"$root/scripts/fuzz.sh"
echo "All tests passed."
