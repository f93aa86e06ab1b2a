#!/usr/bin/env bash
# Sets up a fresh Debian machine, checks that the release build of the program
# (what run.sh builds) compiles without warnings and starts, then builds the
# test build (AddressSanitizer and UndefinedBehaviorSanitizer) and runs every
# test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

RELEASE_DIR=${RELEASE_DIR:-build/release}
cmake -S . -B "$RELEASE_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRANDO_TESTS=OFF
cmake --build "$RELEASE_DIR" --parallel "$(nproc)"
smoke=$(mktemp -d)
trap 'rm -rf "$smoke"' EXIT
"$RELEASE_DIR/bin/ovrando" -R "$smoke" >/dev/null
test -s "$smoke/Ovrando.set"
echo "Release build starts and writes its settings: OK"

BUILD_DIR=${BUILD_DIR:-build/test}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DOVRANDO_SANITIZE=ON -DOVRANDO_TESTS=ON
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
(cd "$BUILD_DIR" && ctest --output-on-failure --parallel "$(nproc)")
