#!/usr/bin/env bash
# Compiles every named source on its own (-fsyntax-only), with the flags its
# target uses, so that a source that builds only inside a unity batch (where
# an earlier file of the batch brought the include it lacks) is found. Without
# arguments it checks every tracked *.cpp file.
#   scripts/compile-alone.sh [FILE.cpp ...]
# The flags come from a compile database of a build without batches, tests
# and benchmarks included, configured (not built) in COMPILE_ALONE_DIR
# (build/alone), without the precompiled headers (OVRANDO_PCH), which would
# bring every source the headers it forgot: scripts/alonetree.sh, which
# check-headers.sh configures too. Lists the sources that fail and
# exits non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/alonetree.sh
DIR=${COMPILE_ALONE_DIR:-build/alone}
ovrando_alone_configure "$DIR"
# Generated headers (none today) would come before the check.
if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(git ls-files -- '*.cpp')
fi
exec python3 scripts/compile_alone.py "$DIR/compile_commands.json" "${files[@]}"
