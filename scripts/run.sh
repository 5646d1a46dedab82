#!/usr/bin/env bash
# Command 1: installs the dependencies, builds Release into build/ and starts
# BrineCrest. The player's data lives in $BCR_DATA_DIR, else
# $XDG_DATA_HOME/BrineCrest, else ~/.local/share/BrineCrest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBCR_BUILD_TESTS=OFF -DBCR_BUILD_BENCH=OFF >/dev/null
cmake --build build -j "${BCR_JOBS:-$(nproc)}" --target brinecrest

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run it under Xvfb with  xvfb-run -a -s \"-screen 0 1280x800x24\" scripts/run.sh" >&2
  exit 1
fi
exec "$root/build/bin/brinecrest" "$@"
