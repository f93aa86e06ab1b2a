#!/usr/bin/env bash
# Installs what building and the tests need (scripts/setup.sh: no service it
# brings is left enabled), checks the formatting (scripts/check-format.sh)
# and that every include runs down the folders' floors (scripts/check-layers.py),
# that the headers a change touches compile on their own (scripts/check-headers.sh
# --changed: on main every header changed since the commit .ci/landed names,
# with the headers that include them; all of them take about 5 minutes of
# CI's 2 cores), checks
# that the release build (the very tree run.sh builds: scripts/release.sh,
# with the benchmark program) compiles without warnings and starts, runs the randomized
# pairing tests (CTest label `property`) in that optimized build, where they
# play all their tournaments, then builds the test build (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test, the `property` ones with a
# few tournaments each. Last the fuzz check (scripts/fuzzcheck.sh, a clang
# tree of its own): every fuzz target replays its seed corpus and fuzzes for
# a few seconds with libFuzzer under both sanitizers. Warnings are errors
# here (OVRANDO_WERROR). Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
source scripts/release.sh

ovrando_install_tests

scripts/check-format.sh
scripts/check-layers.py
scripts/check-headers.sh --changed

# The very tree run.sh builds (with the `property` test programs and no other).
ovrando_release_build
smoke=$(mktemp -d)
trap 'rm -rf "$smoke"' EXIT
"$RELEASE_DIR/bin/ovrando" -R "$smoke" "@!echo on" >/dev/null
test -s "$smoke/Ovrando.set"
echo "Release build starts and writes its settings: OK"
(cd "$RELEASE_DIR" && ctest -L property --output-on-failure --parallel "$(nproc)")

# The reference pairing engine (a peer program, built from the source archive
# in ../shared) is what the pairing tests compare with; it builds beside ours.
REF_TOOL=../shared/tools/build-reference-engine
REF_OUT=$(mktemp)
REF_PID=
if [ -x "$REF_TOOL" ]; then
    "$REF_TOOL" build/refengine >"$REF_OUT" &
    REF_PID=$!
else
    echo "No $REF_TOOL: the tests against the reference pairing engine are skipped"
fi

BUILD_DIR=${BUILD_DIR:-build/test}
# Line tables only (-g1): the sanitizers' reports keep their file and line,
# and the objects are a quarter smaller, which the links feel most. The
# common system headers precompiled (OVRANDO_PCH) and the links made by lld
# (OVRANDO_LLD): see CMakeLists.txt.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOVRANDO_SANITIZE=ON -DOVRANDO_TESTS=ON -DOVRANDO_WERROR=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 -DOVRANDO_UNITY=ON -DOVRANDO_PCH=ON -DOVRANDO_LLD=ON
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
if [ -n "$REF_PID" ]; then
    if wait "$REF_PID"; then
        OVRANDO_REFERENCE_ENGINE=$(tail -n 1 "$REF_OUT")
        export OVRANDO_REFERENCE_ENGINE
        echo "Reference pairing engine: $OVRANDO_REFERENCE_ENGINE"
    else
        echo "The reference pairing engine did not build: the tests against it are skipped"
    fi
fi
rm -f "$REF_OUT"
# One test more than there are cores: some wait on the servers and windows
# they start (on 2 cores 131 s instead of 149). AddressSanitizer keeps 32 MB
# of freed memory instead of 256 and five calls of each allocation's stack
# instead of 30: on 2 cores the tests took 108 s instead of 138. A failure's
# own stack is whole; the stacks of where its memory was taken and freed get
# all their calls by running its program again with ASAN_OPTIONS unset.
(cd "$BUILD_DIR" && ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=32:malloc_context_size=5} \
    ctest --output-on-failure --parallel "$(($(nproc) + 1))")
# The fuzz check: its clang tree built, every corpus replayed, then each
# target fuzzed for 3 seconds. (Built beside the tests at the lowest priority
# it saved no time: the tests ran slower by about what it took.)
scripts/fuzzcheck.sh 3
