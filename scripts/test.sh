#!/usr/bin/env bash
# Builds everything (the benchmarks too) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -DHOLLOWMERE_BENCH=ON
ctest --test-dir build --output-on-failure --parallel "${HOLLOWMERE_JOBS:-$(nproc)}"
