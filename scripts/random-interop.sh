#!/usr/bin/env bash
# Checks the weather's seeded generator against the one it reproduces: recompiles
# tests/interop/RandomDraws.cs, runs it on Mono and compares its draws with the golden table
# the game's tests read (tests/interop/RandomDraws.golden.txt).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh mono-mcs mono-runtime

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/RandomDraws.exe" tests/interop/RandomDraws.cs
mono "$work/RandomDraws.exe" > "$work/draws.txt"
if ! diff -u tests/interop/RandomDraws.golden.txt "$work/draws.txt"; then
  echo "System.Random's draws differ from the golden table" >&2
  exit 1
fi
echo "System.Random matches the golden table ($(wc -l < "$work/draws.txt") lines)"
