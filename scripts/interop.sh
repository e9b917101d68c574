#!/usr/bin/env bash
# Checks the save file against .NET's BinaryFormatter (on Mono), both ways: .NET reads a save the
# game wrote, and the game reads a save .NET wrote. Usage: interop.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"

scripts/deps.sh mono-mcs mono-runtime
# Reuses the build folder's configuration, so the tests' build is not compiled again.
if [ -f "$dir/CMakeCache.txt" ]; then
  cmake --build "$dir" --parallel "${HOLLOWMERE_JOBS:-$(nproc)}" --target SaveInteropTool
else
  scripts/build.sh "$dir" -- SaveInteropTool
fi
tool="$dir/tests/SaveInteropTool"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The checker's records must carry the game's library names: its own assembly is
# "Assembly-CSharp" and the id-amount record lives in "InventoryFramework" 1.0.0.0.
mcs -nologo -target:library -out:"$work/InventoryFramework.dll" tests/interop/InventoryFramework.cs
mcs -nologo -out:"$work/Assembly-CSharp.exe" -r:"$work/InventoryFramework.dll" tests/interop/SaveChecker.cs

echo "== .NET reads the game's save"
"$tool" write "$work/game.save"
mono "$work/Assembly-CSharp.exe" verify "$work/game.save"

echo "== the game reads .NET's save"
mono "$work/Assembly-CSharp.exe" write "$work/dotnet.save"
"$tool" verify "$work/dotnet.save"
