#!/usr/bin/env bash
# Command 2: installs the dependencies, builds everything into build-test/ with
# warnings as errors, and runs every test offscreen, silent, against the
# stand-in library in a fresh temporary data folder.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

bash scripts/install-deps.sh

build="${BCR_TEST_BUILD_DIR:-$root/build-test}"
jobs="${BCR_JOBS:-$(nproc)}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBCR_WERROR=ON >/dev/null
cmake --build "$build" -j "$jobs"

data="$(mktemp -d -t brinecrest-test-XXXXXX)"
trap 'rm -rf "$data"' EXIT
export BCR_DATA_DIR="$data"
export QT_QPA_PLATFORM=offscreen
export SDL_AUDIODRIVER=dummy
export BCR_AUDIO=null

set +e
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600 > "$build/ctest.log" 2>&1
status=$?
set -e
grep -v -E '^ *([0-9]+/[0-9]+ Test +#[0-9]+: .* Passed|Start +[0-9]+: )' "$build/ctest.log" | tail -n 40
exit $status
