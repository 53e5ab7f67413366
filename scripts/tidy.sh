#!/usr/bin/env bash
# Runs clang-tidy with the repo's .clang-tidy over our sources, using the compile database of
# the test build (made by scripts/test.sh or scripts/build.sh build/test RelWithDebInfo).
# Extra arguments are file patterns, e.g. scripts/tidy.sh src/gameplay
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
database="$root/build/test"
if [ ! -f "$database/compile_commands.json" ]; then
  "$root/scripts/build.sh" "$database" RelWithDebInfo
fi
patterns=("$@")
if [ ${#patterns[@]} -eq 0 ]; then
  patterns=("$root/(src|tools|tests|bench)/")
fi
exec run-clang-tidy -quiet -p "$database" -j "$(nproc)" "${patterns[@]}"
