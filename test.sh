#!/usr/bin/env bash
# Installs what is missing, builds the Debug build with AddressSanitizer and UBSan, runs every test,
# then runs the threaded tests again under ThreadSanitizer, then each fuzz target for a short while.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)
cmake --preset dev
cmake --build --preset dev -j "$jobs"
ctest --preset dev

cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target test_game test_platform
for program in test_game test_platform; do
    TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" "build/tsan/tests/$program" --gtest_filter='*Thread*:-*DeathTest*'
done

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs" --target vellicor_fuzz
scripts/fuzz.sh all 15
