#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the release build and runs the program
# from its runnable tree (build/release/bin), passing the arguments on.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

BUILD_DIR=${BUILD_DIR:-build/release}
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=Release -DOVRANDO_TESTS=OFF
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
exec "$BUILD_DIR/bin/ovrando" "$@"
