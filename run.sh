#!/usr/bin/env bash
# Builds and starts the program: ./run.sh starts Korvex, ./run.sh dunmere
# starts Dunmere. Installs the Debian packages that are missing first.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/packages.sh

program=Korvex
case "${1:-korvex}" in
  korvex|Korvex) program=Korvex ;;
  dunmere|Dunmere) program=Dunmere ;;
  *) echo "usage: ./run.sh [korvex|dunmere]" >&2; exit 2 ;;
esac

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ "${QT_QPA_PLATFORM:-}" != "offscreen" ]; then
  echo "No display found: $program is a desktop program and needs a graphical session (DISPLAY or WAYLAND_DISPLAY)." >&2
  exit 1
fi

hrp_install_missing
cmake -S . -B build/app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHRP_TESTS=OFF >/dev/null
cmake --build build/app --target "$program" -j "$(hrp_jobs)"
exec "build/app/$program"
