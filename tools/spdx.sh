#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every source file of Tavlevirke names its licence in its first lines (after a "#!" line).
#   tools/spdx.sh         lists the files that do not, and fails when there are any
#   tools/spdx.sh --add   adds the line to them
set -euo pipefail
cd "$(dirname "$0")/.."
LINE='SPDX-License-Identifier: GPL-3.0-or-later'

files() {
  find src tests bench fuzz tools \
       \( -path tools/data/node_modules -o -path tools/data/kilder -o -path tools/validator/node_modules -o -path fuzz/seeds \) -prune -o \
       -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.sh' -o -name '*.py' -o -name '*.mjs' -o -name '*.js' \
                  -o -name '*.cmake' -o -name CMakeLists.txt \) -print
  for f in CMakeLists.txt run.sh test.sh .ci/run; do [ -f "$f" ] && echo "$f"; done
}

missing=()
while IFS= read -r f; do
  head -n 3 "$f" | grep -q "$LINE" || missing+=("$f")
done < <(files | sort)

if [ "${1:-}" = "--add" ]; then
  for f in "${missing[@]}"; do
    case "$f" in
      *.cpp|*.h|*.mjs|*.js) comment="// $LINE" ;;
      *) comment="# $LINE" ;;
    esac
    if head -n 1 "$f" | grep -q '^#!'; then
      { head -n 1 "$f"; echo "$comment"; tail -n +2 "$f"; } > "$f.spdx"
    else
      { echo "$comment"; cat "$f"; } > "$f.spdx"
    fi
    chmod --reference="$f" "$f.spdx"
    mv "$f.spdx" "$f"
  done
  exit 0
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Uden licenslinje ($LINE):"
  printf '  %s\n' "${missing[@]}"
  exit 1
fi
