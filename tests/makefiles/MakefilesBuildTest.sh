#!/usr/bin/env bash
# Configures the program with CMake's default generator on Linux, Unix Makefiles, and builds the targets
# named: each of its rules must make the folders it writes into.
# usage: MakefilesBuildTest.sh SOURCE-DIR BUILD-DIR C++-COMPILER TARGET...
set -eu
source=$1 build=$2 compiler=$3
shift 3
rm -rf "$build"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
run() { "$@" >"$log" 2>&1 || { cat "$log"; echo "FAIL: $*"; exit 1; }; }
run cmake -S "$source" -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=Release -DROSMER_TESTS=OFF \
    -DCMAKE_CXX_COMPILER="$compiler"
for target in "$@"; do
    run cmake --build "$build" --target "$target" -j 2
done
ls "$build"/translations/qm/rosmer_*.qm >/dev/null
echo "built with make: $*"
