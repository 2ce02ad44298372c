#!/usr/bin/env bash
# Builds the archive reader fuzzer with clang's libFuzzer and the address and
# undefined-behaviour sanitizers, then runs it for the given number of seconds
# (default 600) on a working corpus seeded from tests/fuzz/corpus. Inputs that
# fail are written to build/fuzz/artifacts; copy the ones worth keeping to
# tests/fuzz/crashes, where the regular tests replay them. Inputs go up to
# three of the file reader's 64 KiB blocks, so that its refills are crossed.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-600}
out=build/fuzz
mkdir -p "$out/corpus" "$out/artifacts"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I. \
  tests/fuzz/ArchiveReaderFuzzer.cpp tests/fuzz/ArchiveReaderCheck.cpp core/*.cpp \
  -o "$out/archive-reader-fuzzer"
cp -n tests/fuzz/corpus/* "$out/corpus/"
exec "$out/archive-reader-fuzzer" "$out/corpus" \
  -max_total_time="$seconds" -max_len=196608 -rss_limit_mb=1024 -malloc_limit_mb=256 \
  -artifact_prefix="$out/artifacts/" -print_final_stats=1
