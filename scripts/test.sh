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

# BCR_SANITIZE=ON: everything built with AddressSanitizer and
# UndefinedBehaviorSanitizer (give it a build folder of its own), the
# benchmarks left out; a finding stops the test program, so its test fails.
sanitize="${BCR_SANITIZE:-OFF}"
options=(-DBCR_SANITIZE="$sanitize")
if [ "$sanitize" = ON ]; then
  options+=(-DBCR_BUILD_BENCH=OFF)
  # intercept_tls_get_addr=0: GCC 12's leak checker otherwise follows a stale
  # dynamic-TLS entry when a test program exits under ctest and its tracer
  # crashes ("Tracer caught signal 11"); static TLS and the stacks are still
  # scanned.
  export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:detect_leaks=1:intercept_tls_get_addr=0}"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/testing/lsan.supp:print_suppressions=0}"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBCR_WERROR=ON "${options[@]}" >/dev/null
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
