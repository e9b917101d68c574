#!/usr/bin/env bash
# Saveables share one set-up (core/save/SaveableManager.h, SaveableBase) and one priority table
# (core/save/SavePriorities.h). Fails, printing file:line, on a saveable that keeps its own
# registration flag or gives a save or load priority as a bare number.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=(app core world player items villagers story dungeon menus)
bases='SaveableManager<|SaveableBase|PerSceneSaveableBase|PersistentSceneBasicSaver|public ISaveable|GeneratedUniqueID'
status=0

# Headers that declare a saveable or a saver.
mapfile -t saveables < <(git grep -lE "$bases" -- "${folders[@]/%//*.h}" | grep -v '^core/save/SaveableBase\.h$' || true)

if [ ${#saveables[@]} -gt 0 ]; then
  if git grep -nE '\bregistered_\b' -- "${saveables[@]}"; then
    echo "check-savers: a saveable keeps its own registration flag; SaveableManager (or SaveableBase's" \
         "RegisterWhileEnabled) registers it once" >&2
    status=1
  fi
fi

if git grep -nE 'Priority\(\) const override \{ return -?[0-9]' -- "${folders[@]/%//*.h}" "${folders[@]/%//*.cpp}"; then
  echo "check-savers: a priority given as a number; take its row in core/save/SavePriorities.h" >&2
  status=1
fi

[ "$status" -eq 0 ] && echo "check-savers: every saveable uses the shared set-up and the priority table"
exit "$status"
