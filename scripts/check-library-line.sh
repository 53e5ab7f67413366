#!/usr/bin/env bash
# Fails, naming file and line, when code reaches a library past the platform's backend folders:
# - src/ and tools/ include a library header only inside a backend folder
#   (src/platform/<subsystem>/<backend>/), and nlohmann only through src/platform/core/json.h;
# - tests/ include raw libraries only under tests/platform (tests of a backend against the
#   library itself); bench/ may, since it measures the engine against raw Box2D;
# - a platform backend header is included only by src/platform, and by the backend tests in
#   tests/platform/<subsystem>/<backend>/; a front header of the platform includes none.
# Usage: scripts/check-library-line.sh [ROOT] (the repository root by default).
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
cd "$root"

backends='(sdl|sdl_mixer|sqlite|box2d|desktop)'
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]'
library_header='(SDL2/|SDL[._]|box2d/|sqlite3\.h|nlohmann/|curl/|gif_lib\.h)'
backend_header="platform/[a-z0-9_]+/${backends}/"

# Where a library header may be included; the path is relative to the root.
library_allowed() {
  local file="$1" header="$2"
  if [[ "$header" == nlohmann/* ]]; then
    [[ "$file" == src/platform/core/json.h || "$file" == tests/platform/* || "$file" == bench/* ]]
    return
  fi
  [[ "$file" =~ ^src/platform/[a-z0-9_]+/${backends}/ || "$file" == tests/platform/* ||
    "$file" == bench/* ]]
}

backend_allowed() {
  local file="$1"
  if [[ "$file" =~ ^src/platform/[a-z0-9_]+/${backends}/ ||
    "$file" =~ ^tests/platform/[a-z0-9_]+/${backends}/ ]]; then
    return 0
  fi
  # A front header would hand the backend to everyone who includes it.
  [[ "$file" == src/platform/* && "$file" != *.h && "$file" != *.hpp ]]
}

failures=0
report() {
  echo "$1: $2" >&2
  failures=$((failures + 1))
}

folders=()
for folder in src tools tests bench; do
  [[ -d "$folder" ]] && folders+=("$folder")
done

while IFS=: read -r file line text; do
  header="$(sed -E 's/^[^<"]*[<"]([^>"]*)[>"].*$/\1/' <<<"$text")"
  if [[ "$header" =~ ^${library_header} ]] && ! library_allowed "$file" "$header"; then
    if [[ "$header" == nlohmann/* ]]; then
      report "$file:$line" "includes <$header>: only src/platform/core/json.h wraps nlohmann"
    elif [[ "$file" == tests/* ]]; then
      report "$file:$line" "includes the library header <$header> outside tests/platform"
    else
      report "$file:$line" "includes the library header <$header> outside a backend folder"
    fi
  elif [[ "$header" =~ ^${backend_header} ]] && ! backend_allowed "$file"; then
    if [[ "$file" == src/platform/* ]]; then
      report "$file:$line" "a front header includes the backend header \"$header\""
    else
      report "$file:$line" "includes the backend header \"$header\" from outside src/platform"
    fi
  fi
done < <(grep -rnE --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.cc' \
  "${include}(${library_header}|${backend_header})" "${folders[@]}" || true)

if ((failures > 0)); then
  echo "check-library-line: $failures include(s) cross the library line" >&2
  exit 1
fi
echo "check-library-line: every library include stays behind its backend"
