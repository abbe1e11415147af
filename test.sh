#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test three times: the Debug build with
# AddressSanitizer and UBSan, the Release build players run, and the Debug build under ThreadSanitizer;
# then each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
for preset in dev release tsan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target vellicor_fuzz
scripts/fuzz.sh all 15
