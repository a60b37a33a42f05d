#!/usr/bin/env bash
# The command line refuses what it cannot do with one line on standard error and status 2,
# before any window opens (no display is set here).
set -u
rosmer=$1
version=$2 # as the build makes it from the project's one version
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail=0
expect() { # expected-status, arguments...
    local want=$1; shift
    unset DISPLAY WAYLAND_DISPLAY
    QT_QPA_PLATFORM=none "$rosmer" "$@" >"$folder/out" 2>"$folder/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then echo "rosmer $*: status $got, expected $want"; fail=1; fi
    if [ "$want" -eq 2 ] && [ "$(wc -l <"$folder/err")" -ne 1 ]; then echo "rosmer $*: error is not one line"; fail=1; fi
}
expect 2 --bogus
expect 2 "$folder/missing.qel"
touch "$folder/a.qel" "$folder/b.qel"
expect 2 "$folder/a.qel" "$folder/b.qel"
expect 2 diff "$folder/a.qel"
expect 2 show
expect 2 show --bogus "$folder/a.qel"
expect 2 show "$folder/a.qel"
expect 2 diff "$folder/missing.qel" "$folder/a.qel"
expect 0 --help
grep -q "rosmer diff \[--json\]" "$folder/out" && grep -q "rosmer show SAVE-FILE" "$folder/out" ||
    { echo "--help does not list diff and show"; fail=1; }
expect 0 --version
grep -qx "rosmer $version" "$folder/out" || { echo "--version does not name the version"; fail=1; }
[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
