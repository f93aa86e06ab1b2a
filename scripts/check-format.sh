#!/usr/bin/env bash
# Checks that every tracked *.cpp and *.h file is formatted as the repository's
# .clang-format says (clang-format 14, Debian 12's). Lists the files that are
# not and exits non-zero; fix them with `clang-format -i FILE...`. Hand-laid
# tables keep their layout between `// clang-format off` and `// clang-format on`.
set -euo pipefail
cd "$(dirname "$0")/.."

CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
    echo "check-format: $CLANG_FORMAT not found (scripts/setup.sh installs it)" >&2
    exit 2
fi

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "check-format: not inside a git work tree: it checks the tracked files" >&2
    exit 2
fi
mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
unformatted=()
for f in "${files[@]}"; do
    if ! "$CLANG_FORMAT" --dry-run --Werror "$f" >/dev/null 2>&1; then
        unformatted+=("$f")
    fi
done

if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted with $CLANG_FORMAT (run: $CLANG_FORMAT -i FILE...):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    exit 1
fi
echo "Formatting of ${#files[@]} files: OK"
