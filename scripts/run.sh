#!/usr/bin/env bash
# Command 1: installs the dependencies, builds Release into build/ and starts
# BrineCrest. The player's data lives in $BCR_DATA_DIR, else
# $XDG_DATA_HOME/BrineCrest, else ~/.local/share/BrineCrest.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

# A window needs a display: say so before a build that would take minutes.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found: run it under Xvfb with  xvfb-run -a -s \"-screen 0 1280x800x24\" scripts/run.sh" >&2
  exit 1
fi

bash scripts/install-deps.sh

# The build draws the library's pictures with the toolkit, which wants a
# private runtime folder; give it one for the build only, so it stays quiet.
build_runtime="$(mktemp -d -t brinecrest-build-XXXXXX)"
trap 'rm -rf "$build_runtime"' EXIT
XDG_RUNTIME_DIR="$build_runtime" cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DBCR_BUILD_TESTS=OFF \
  -DBCR_BUILD_BENCH=OFF >/dev/null
XDG_RUNTIME_DIR="$build_runtime" cmake --build build -j "${BCR_JOBS:-$(nproc)}" --target brinecrest
rm -rf "$build_runtime"
trap - EXIT

exec "$root/build/bin/brinecrest" "$@"
