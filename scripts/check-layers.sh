#!/usr/bin/env bash
# Keeps the layers visible: the engine layer (platform/) includes no game header, and a game
# folder includes no header of a later subsystem unless scripts/layers-allowed.txt lists that
# exact include (including file, included header) with its reason. app/, tests/ and bench/ may
# include anything. Exit status 1 on a violation; each one is printed as file:line.
set -euo pipefail
cd "$(dirname "$0")/.."

allowed=scripts/layers-allowed.txt
# The game's folders from the lowest subsystem to the highest.
order="core world player items villagers story dungeon menus"

list_sources() {
  local folders
  read -ra folders <<<"platform $order"
  if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files --cached --others --exclude-standard -- "${folders[@]}"
  else
    find "${folders[@]}" -type f 2>/dev/null
  fi | grep -E '\.(h|cpp)$' || true
}

# The file names come on standard input, so a growing tree never splits the run in two.
list_sources | awk -v order="$order" -v allowed="$allowed" '
BEGIN {
  n = split(order, names, " ")
  for (i = 1; i <= n; i++) rank[names[i]] = i
  rank["app"] = n + 1
  # Lines: INCLUDING_FILE INCLUDED_HEADER REASON...; "#" starts a comment.
  while ((getline line < allowed) > 0) {
    if (line ~ /^[ \t]*(#|$)/) continue
    nf = split(line, f, /[ \t]+/)
    if (nf < 3) { printf "%s: \"%s\": an allowed include needs its reason\n", allowed, line; bad++; continue }
    ok[f[1] " " f[2]] = 1
  }
}
{
  file = $0
  from = file; sub(/\/.*/, "", from)
  lineNo = 0
  while ((getline text < file) > 0) {
    lineNo++
    if (text !~ /^[ \t]*#[ \t]*include[ \t]*"/) continue
    header = text
    sub(/^[^"]*"/, "", header); sub(/".*/, "", header)
    to = header; sub(/\/.*/, "", to)
    if (!(to in rank)) continue
    if (from == "platform") {
      printf "%s:%d: the engine layer includes a game header: %s\n", file, lineNo, header
      bad++; platform++
    } else if (rank[to] > rank[from]) {
      if ((file " " header) in ok) { used[file " " header] = 1; allowedSeen++; continue }
      printf "%s:%d: %s includes %s from a later subsystem; move the shared part down or list it in %s\n", \
             file, lineNo, from, header, allowed
      bad++; upward++
    }
  }
  close(file)
}
END {
  for (pair in ok) if (!(pair in used)) {
    split(pair, p, " ")
    printf "%s: %s no longer includes %s: the entry can go\n", allowed, p[1], p[2]
  }
  printf "layers: %d violation(s) (%d platform -> game, %d upward between game folders), %d allowed upward include(s)\n", \
         bad + 0, platform + 0, upward + 0, allowedSeen + 0
  exit (bad > 0)
}'
