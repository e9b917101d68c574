#!/usr/bin/env bash
# Applies .clang-format (clang-format 14) to every tracked .h and .cpp file.
# Usage: format.sh [--check]   --check changes nothing and fails with the files that differ.
set -euo pipefail
cd "$(dirname "$0")/.."

format=clang-format-14
command -v "$format" >/dev/null || { echo "format.sh: $format is not installed (scripts/deps.sh $format)" >&2; exit 2; }

if [ "${1:-}" != "--check" ]; then
  git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r "$format" -i
  exit 0
fi

report="$(mktemp)"
trap 'rm -f "$report"' EXIT
status=0
git ls-files -z -- '*.h' '*.cpp' | xargs -0 -r "$format" --dry-run -Werror 2>"$report" || status=$?
# Each difference is reported as "FILE:LINE:COL: error: ..."; a failure without one is clang-format's own.
files="$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' "$report" | cut -d: -f1 | sort -u || true)"
if [ -n "$files" ]; then
  echo "Not formatted by .clang-format (run scripts/format.sh):"
  sed 's/^/  /' <<<"$files"
  exit 1
fi
if [ "$status" -ne 0 ]; then
  cat "$report" >&2
  exit "$status"
fi
echo "formatting: $(git ls-files -- '*.h' '*.cpp' | wc -l) files match .clang-format"
