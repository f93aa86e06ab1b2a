#!/usr/bin/env bash
# Compiles every named header on its own (a source holding only its include,
# -fsyntax-only) with the flags of a source that uses it, so that a header
# that builds only after another include is found: include what you use.
#   scripts/check-headers.sh HEADER.h ...      the named headers
#   scripts/check-headers.sh                   every tracked header
#   scripts/check-headers.sh --changed [BASE]  the headers a change touches
# --changed takes the headers that differ between BASE and the working tree
# (committed or not, untracked ones included) and every header that includes
# one of them, directly or through others. BASE by default: CHECK_HEADERS_BASE
# when set; else where the branch left main; on main itself, the last commit's
# first parent (for a merge, all that its branch brought). Without history to
# compare with, every header. scripts/test.sh runs it with --changed: all 546
# headers take about 5 minutes of 2 cores, a branch's merge 70 to 200 of them
# 1 to 3 minutes.
# The flags come from the compile database of a build without unity batches
# or precompiled headers, tests and benchmarks included, configured (not
# built) in CHECK_HEADERS_DIR: the tree of scripts/compile-alone.sh
# (build/alone, scripts/alonetree.sh) by default. Lists the headers that fail and exits non-zero;
# CHECK_HEADERS_JOBS compilers run at once (nproc).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/alonetree.sh
DIR=${CHECK_HEADERS_DIR:-build/alone}
# One compiler per core, as nproc counts them (it honours OMP_NUM_THREADS).
export CHECK_HEADERS_JOBS=${CHECK_HEADERS_JOBS:-$(nproc)}
ovrando_alone_configure "$DIR"

every_header() {
    git ls-files -- '*.h'
}

# The first commit to compare with, or nothing when there is none.
default_base() {
    local main
    for main in main origin/main; do
        if git rev-parse -q --verify "$main^{commit}" >/dev/null; then
            local fork
            fork=$(git merge-base HEAD "$main" 2>/dev/null) || continue
            if [ "$fork" != "$(git rev-parse HEAD)" ]; then
                echo "$fork"
                return
            fi
            break
        fi
    done
    git rev-parse -q --verify 'HEAD^1^{commit}' || true
}

if [ "${1:-}" = --changed ]; then
    base=${2:-${CHECK_HEADERS_BASE:-$(default_base)}}
    if [ -n "$base" ] && ! git rev-parse -q --verify "$base^{commit}" >/dev/null; then
        echo "check-headers: $base is no commit" >&2
        exit 2
    fi
    if [ -z "$base" ]; then
        echo "check-headers: no commit to compare with: every header"
        mapfile -t files < <(every_header)
        exec python3 scripts/check_headers.py "$DIR/compile_commands.json" "${files[@]}"
    fi
    mapfile -t files < <( (git diff --name-only --diff-filter=d "$base" -- '*.h'
        git ls-files --others --exclude-standard -- '*.h') | sort -u)
    echo "check-headers: ${#files[@]} header(s) changed since $(git rev-parse --short "$base"), and those that include them"
    [ ${#files[@]} -gt 0 ] || exit 0
    exec python3 scripts/check_headers.py --with-includers "$DIR/compile_commands.json" "${files[@]}"
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(every_header)
fi
exec python3 scripts/check_headers.py "$DIR/compile_commands.json" "${files[@]}"
