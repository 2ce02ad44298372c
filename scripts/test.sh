#!/usr/bin/env bash
# Builds Hourbook with warnings as errors and the address and undefined-behaviour
# sanitizers, then runs every test with ctest. Installs what is missing first.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
build=${HOURBOOK_TEST_BUILD:-build/test}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DHOURBOOK_WERROR=ON -DHOURBOOK_SANITIZE=ON -DHOURBOOK_TESTS=ON
cmake --build "$build"
cd "$build"
exec ctest --output-on-failure --timeout 600 "$@"
