#!/usr/bin/env bash
# Builds Hourbook (Release, in build/release) and starts it. Installs what is
# missing first. Arguments are passed on to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Hourbook needs a graphical desktop, and this session has none (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  exit 1
fi
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHOURBOOK_TESTS=OFF > /dev/null
cmake --build "$build" --target hourbook -j "$(( $(nproc) < 2 ? 1 : 2 ))"
exec "$build/app/hourbook" "$@"
