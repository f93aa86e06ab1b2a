#!/usr/bin/env bash
# Compiles every named header on its own (a source holding only its include,
# -fsyntax-only) with the flags of a source that uses it, so that a header
# that builds only after another include is found: include what you use.
# Without arguments it checks every tracked *.h file.
#   scripts/check-headers.sh [HEADER.h ...]
# The flags come from the compile database of a configured build without
# unity batches or precompiled headers, tests and benchmarks included:
# CHECK_HEADERS_DIR (build/dev). Lists the headers that fail and exits
# non-zero; CHECK_HEADERS_JOBS compilers run at once (all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
DIR=${CHECK_HEADERS_DIR:-build/dev}
if [ ! -f "$DIR/compile_commands.json" ]; then
    echo "check-headers: no $DIR/compile_commands.json; configure that tree first (see docs/developing.md)" >&2
    exit 2
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.h')
fi
exec python3 scripts/check_headers.py "$DIR/compile_commands.json" "${files[@]}"
