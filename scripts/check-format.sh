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
# Many files to each clang-format and the batches over every core: a process
# per file spends most of its time starting. A file that is not formatted is
# named in the "code should be clang-formatted" lines of the output.
rc=0
out=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 32 -P "$(nproc)" "$CLANG_FORMAT" --dry-run --Werror 2>&1 >/dev/null) || rc=$?
mapfile -t unformatted < <(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$out" | sort -u)
if [ $rc -ne 0 ] && [ ${#unformatted[@]} -eq 0 ]; then
    echo "check-format: $CLANG_FORMAT failed:" >&2
    echo "$out" >&2
    exit 2
fi

status=0
if [ ${#unformatted[@]} -gt 0 ]; then
    echo "Not formatted with $CLANG_FORMAT (run: $CLANG_FORMAT -i FILE...):" >&2
    printf '  %s\n' "${unformatted[@]}" >&2
    status=1
fi

[ $status -eq 0 ] || exit 1
echo "Formatting of ${#files[@]} files: OK"
