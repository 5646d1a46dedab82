#!/usr/bin/env bash
# Optional: builds the record parsers' libFuzzer target with clang (address and
# undefined-behaviour sanitizers) into build-fuzz/ and runs it for a while.
#   scripts/fuzz-records.sh [seconds, default 60]
# Needs clang; not part of the test command.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
command -v clang++ >/dev/null || { echo "clang++ is not installed; nothing to do." >&2; exit 0; }

out="$root/build-fuzz"
mkdir -p "$out/corpus"
mapfile -t sources < <(find client/src/models -name '*.cpp' -not -path '*/chat/*' | sort)
# shellcheck disable=SC2046
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -DQT_NO_KEYWORDS -I client/src -I client/tests/records $(pkg-config --cflags Qt6Core) \
  client/fuzz/fuzz_records.cpp "${sources[@]}" $(pkg-config --libs Qt6Core) -o "$out/fuzz_records"

"$out/fuzz_records" -max_total_time="${1:-60}" -max_len=4096 -dict=client/fuzz/records.dict "$out/corpus"
