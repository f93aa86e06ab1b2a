#!/usr/bin/env bash
# Installs what building and running need (scripts/setup.sh), builds the
# release build (the tree test.sh builds and checks: scripts/release.sh) and
# runs the program from its runnable tree (build/release/bin), passing the
# arguments on.
# Without arguments it runs the demonstration script (install/Script/demo.ovs)
# in $OVRANDO_DEMO_DIR (default ~/Ovrando-demo), where the script leaves its
# files. Relative file names in the arguments count from the folder run.sh was
# started in.
set -euo pipefail
START_DIR=$PWD
cd "$(dirname "$0")/.."
ROOT=$PWD
source scripts/setup.sh
source scripts/release.sh

ovrando_install_build

ovrando_release_build
BUILD_DIR=$RELEASE_DIR
case "$BUILD_DIR" in /*) ;; *) BUILD_DIR=$ROOT/$BUILD_DIR ;; esac

if [ $# -eq 0 ]; then
    DEMO_DIR=${OVRANDO_DEMO_DIR:-$HOME/Ovrando-demo}
    mkdir -p "$DEMO_DIR"
    echo "Running the demonstration script; its files go to $DEMO_DIR"
    cd "$DEMO_DIR"
    exec "$BUILD_DIR/bin/ovrando" "@'$BUILD_DIR/bin/Script/demo.ovs'"
fi
cd "$START_DIR"
exec "$BUILD_DIR/bin/ovrando" "$@"
