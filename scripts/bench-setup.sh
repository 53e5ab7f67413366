#!/usr/bin/env bash
# Installs what the benchmarks compare against (not needed to build, test or play the game):
# ImageMagick, beside which bench/clip_bench measures the GIF export.
set -euo pipefail

if command -v convert >/dev/null 2>&1; then
  exit 0
fi
SUDO=()
if [ "$(id -u)" -ne 0 ]; then
  SUDO=(sudo)
fi
"${SUDO[@]}" apt-get update
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y imagemagick
