#!/usr/bin/env bash
# Applies the project's clang-format style (.clang-format) to every C++ file, or with
# --check only lists the files that differ from it and fails (the test command runs that).
set -euo pipefail
cd "$(dirname "$0")/.."
# The folder-graph fixtures are inputs of a test that names their lines: left as written.
mapfile -t files < <(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' |
  grep -v '^tests/tools/folder_graph/')
if [ "${1:-}" = "--check" ]; then
  if ! clang-format --dry-run --Werror "${files[@]}" 2>/dev/null; then
    echo "format: these files differ from .clang-format (run bash tools/format.sh):" >&2
    for f in "${files[@]}"; do
      clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
    done
    exit 1
  fi
  echo "format: all ${#files[@]} files follow .clang-format"
else
  clang-format -i "${files[@]}"
fi
