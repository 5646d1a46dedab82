#!/usr/bin/env bash
# Optional: builds the record parsers' libFuzzer target with clang (address and
# undefined-behaviour sanitizers) into build-fuzz/ and runs it for a while,
# starting from the committed seeds (client/fuzz/corpus, real answers of the
# stand-in library); what it finds new goes to build-fuzz/corpus.
#   scripts/fuzz-records.sh [seconds, default 60]
# Needs clang with libFuzzer; not part of the test command (the test build
# replays the seeds through the same harness).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
command -v clang++ >/dev/null || { echo "clang++ is not installed; nothing to do." >&2; exit 0; }

out="$root/build-fuzz"
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DBCR_FUZZER=ON -DBCR_BUILD_TESTS=OFF -DBCR_BUILD_BENCH=OFF >/dev/null
cmake --build "$out" -j "${BCR_JOBS:-4}" --target fuzz_records

mkdir -p "$out/corpus"
"$out/fuzz/fuzz_records" -max_total_time="${1:-60}" -max_len=16384 -dict=client/fuzz/records.dict \
  "$out/corpus" client/fuzz/corpus
