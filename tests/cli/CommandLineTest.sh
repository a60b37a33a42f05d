#!/usr/bin/env bash
# The command line refuses what it cannot do with one line on standard error and status 2,
# before any window opens (no display is set here), and never waits on what it was given.
set -u
rosmer=$1
version=$2 # as the build makes it from the project's one version
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail=0
unset DISPLAY WAYLAND_DISPLAY LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8 # the messages checked below are the English ones
# A run that hangs fails (status 124) instead of holding up the tests.
run() { # arguments...
    QT_QPA_PLATFORM=none timeout 60 "$rosmer" "$@"
}
expect() { # expected-status, arguments...
    local want=$1; shift
    run "$@" >"$folder/out" 2>"$folder/err"
    local got=$?
    if [ "$got" -ne "$want" ]; then echo "rosmer $*: status $got, expected $want"; fail=1; fi
    if [ "$want" -eq 2 ] && [ "$(wc -l <"$folder/err")" -ne 1 ]; then echo "rosmer $*: error is not one line"; fail=1; fi
}
# Output that cannot be written is an error, not a success with nothing printed.
expect_lost_output() { # what, arguments...
    local what=$1; shift
    local got
    case $what in
    full) run "$@" >/dev/full 2>"$folder/err"; got=$? ;;
    closed) run "$@" >&- 2>"$folder/err"; got=$? ;;
    esac
    if [ "$got" -ne 2 ] || ! grep -qx "rosmer: cannot write the output: .*" "$folder/err" ||
        [ "$(wc -l <"$folder/err")" -ne 1 ]; then
        echo "rosmer $* to a $what output: status $got, error '$(cat "$folder/err")'"; fail=1
    fi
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
grep -q "rosmer diff \[--json\]" "$folder/out" && grep -q "rosmer show \[--member N\] SAVE-FILE" "$folder/out" && grep -q "rosmer apply \[--dry-run\]" "$folder/out" ||
    { echo "--help does not list diff, show and apply"; fail=1; }
expect 0 --version
grep -qx "rosmer $version" "$folder/out" || { echo "--version does not name the version"; fail=1; }
expect 0 "/?"
grep -q "rosmer diff \[--json\]" "$folder/out" || { echo "/? does not show the help"; fail=1; }
for what in full closed; do
    expect_lost_output $what --help
    expect_lost_output $what --version
done
# Pipes, folders and devices are refused at once, whether opened or read by a command.
mkfifo "$folder/pipe"
for path in "$folder/pipe" "$folder" /dev/null; do
    expect 2 "$path"
    expect 2 show "$path"
    expect 2 diff "$path" "$folder/a.qel"
done
[ $fail -eq 0 ] && echo "1 passed, 0 failed" || echo "0 passed, 1 failed"
exit $fail
