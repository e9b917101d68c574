#!/usr/bin/env bash
# Builds the game and runs it headless on the bundled content. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build -- hollowmere
exec build/hollowmere "$@"
