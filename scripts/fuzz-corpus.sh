#!/usr/bin/env bash
# Refreshes the seeds of the record parsers' fuzz harness (client/fuzz/corpus)
# with real answers of the stand-in library: builds the records' tests in the
# test build and runs the one that gathers answers over a few game states,
# which writes them into the corpus folder (one file per answer).
#   scripts/fuzz-corpus.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

build="${BCR_TEST_BUILD_DIR:-$root/build-test}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${BCR_JOBS:-4}" --target client_records_tests bcr_1_0_test

corpus="$root/client/fuzz/corpus"
data="$(mktemp -d -t brinecrest-corpus-XXXXXX)"
trap 'rm -rf "$data"' EXIT
rm -rf "$corpus"
BCR_DATA_DIR="$data" QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy BCR_AUDIO=null BCR_FUZZ_CORPUS_OUT="$corpus" \
  "$build/tests/client_records_tests" --gtest_filter='SeedCorpusTest.*'
echo "$(find "$corpus" -type f | wc -l) seeds in client/fuzz/corpus"
