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
# when set; else where the branch left main; on main itself, the commit the
# work since the last passing CI run started from, as .ci/landed records it
# (docs/developing.md), so that CI on main checks everything that came since,
# however many commits it holds. Without such a commit (no .ci/landed, or one
# that is not an ancestor, as in a shallow clone), every header.
# scripts/test.sh runs it with --changed: all 554 headers take about 5
# minutes of 2 cores.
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

# Configures the tree for the flags, then compiles the headers named.
check() {
    ovrando_alone_configure "$DIR"
    exec python3 scripts/check_headers.py "$@"
}

every_header() {
    git ls-files -- '*.h'
}

# The commit recorded in .ci/landed when it is one of HEAD's ancestors.
landed_base() {
    local landed
    [ -f .ci/landed ] || return 0
    landed=$(tr -d '[:space:]' <.ci/landed)
    if [ -n "$landed" ] && git merge-base --is-ancestor "$landed" HEAD 2>/dev/null; then
        git rev-parse "$landed^{commit}"
    fi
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
    landed_base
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
        check "$DIR/compile_commands.json" "${files[@]}"
    fi
    mapfile -t files < <( (git diff --name-only --diff-filter=d "$base" -- '*.h'
        git ls-files --others --exclude-standard -- '*.h') | sort -u)
    echo "check-headers: ${#files[@]} header(s) changed since $(git rev-parse --short "$base"), and those that include them"
    [ ${#files[@]} -gt 0 ] || exit 0
    check --with-includers "$DIR/compile_commands.json" "${files[@]}"
fi
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(every_header)
fi
check "$DIR/compile_commands.json" "${files[@]}"
