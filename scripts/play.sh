#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it. Extra arguments go to
# the game (see `inkworks --help`). Without a display it runs the headless demo instead.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" Release -DINKWORKS_BUILD_TESTS=OFF -DINKWORKS_BUILD_BENCH=OFF
game="$root/build/release/inkworks"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: running the headless demo instead of opening a window."
  exec "$game" --headless --level 1 --autoplay --frames 300 "$@"
fi
exec "$game" "$@"
