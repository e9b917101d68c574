#!/usr/bin/env bash
# Configures and builds one configuration. Usage: build.sh BUILD_DIR [cmake options...] [-- targets...]
# Release by default (-DCMAKE_BUILD_TYPE=... chooses another). The compiler is CXX, else clang++
# when installed (GCC 12 miscompiles some co_await expressions, see platform/engine/Routine.h);
# a folder configured with another compiler is configured afresh.
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
opts=(); targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--" ]; then shift; targets=("$@"); break; fi
  opts+=("$1"); shift
done
cxx="${CXX:-}"
if [ -z "$cxx" ] && command -v clang++ >/dev/null; then cxx=clang++; fi
compiler=()
if [ -n "$cxx" ]; then
  path="$(command -v "$cxx" || echo "$cxx")"
  compiler=(-DCMAKE_CXX_COMPILER="$path")
  # CMake would drop this run's options when it resets the cache for a new compiler.
  cached="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$dir/CMakeCache.txt" 2>/dev/null || true)"
  if [ -n "$cached" ] && [ "$cached" != "$path" ]; then
    echo "build.sh: $dir was configured with $cached; configuring it afresh with $path"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
fi
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Paths relative to the checkout, so every clone of the tree shares one cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "${compiler[@]}" "${launcher[@]}" "${opts[@]}" >/dev/null
jobs="${HOLLOWMERE_JOBS:-$(nproc)}"
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$dir" --parallel "$jobs" --target "${targets[@]}"
else
  cmake --build "$dir" --parallel "$jobs"
fi
