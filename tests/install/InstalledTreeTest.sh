#!/usr/bin/env bash
# `cmake --install` lays out a desktop program that the freedesktop tools accept: the program, its man page,
# under one id the desktop entry, the AppStream metainfo, the saved-game MIME type and the icons, and the
# JSON Schema of `rosmer show`'s document.
# usage: InstalledTreeTest.sh BUILD-DIR APP-ID MIME-TYPE
set -u
build=$1 id=$2 mimetype=$3
source=$(cd "$(dirname "$0")/../.." && pwd)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
passed=0 failed=0
check() { # description, command... (passes when the command succeeds and prints nothing)
    local what=$1 out
    shift
    if out=$("$@" 2>&1) && [ -z "$out" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $what"
        [ -z "$out" ] || printf '%s\n' "$out" | sed 's/^/    /'
    fi
}
quietly() { # command...: its output only when it fails
    local out
    out=$("$@" 2>&1) || { printf '%s\n' "$out"; return 1; }
}

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null || { echo "cmake --install failed"; exit 1; }
share=$root/usr/share
export XDG_DATA_DIRS=$share XDG_DATA_HOME=$root/data-home

sizes=(16 32 48 64 128 256)
expected=(
    usr/bin/rosmer
    usr/share/applications/$id.desktop
    usr/share/doc/rosmer/changelog.gz
    usr/share/doc/rosmer/copyright
    usr/share/icons/hicolor/scalable/apps/$id.svg
    usr/share/man/man1/rosmer.1.gz
    usr/share/metainfo/$id.metainfo.xml
    usr/share/mime/packages/$id.xml
    usr/share/rosmer/save.schema.json
)
for size in "${sizes[@]}"; do expected+=("usr/share/icons/hicolor/${size}x$size/apps/$id.png"); done
check "installed files are exactly the expected ones" \
    diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . ! -type d | sed 's|^\./||' | sort)

check "rosmer is executable" test -x "$root/usr/bin/rosmer"
for size in "${sizes[@]}"; do
    check "the ${size}x$size icon is that big" \
        bash -c "file -b '$share/icons/hicolor/${size}x$size/apps/$id.png' | grep -q '^PNG image data, $size x $size,'"
done

desktop=$share/applications/$id.desktop
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "the desktop entry opens one file" grep -qx 'Exec=rosmer %f' "$desktop"
check "the desktop entry shows the installed icon" grep -qx "Icon=$id" "$desktop"
check "appstreamcli accepts the metainfo, desktop entry and icons together" \
    quietly appstreamcli validate-tree --no-net --strict "$root"

# What a file manager reads: the MIME database says *.qel is a saved game, the desktop database says
# rosmer opens saved games.
check "update-mime-database reads the MIME type" update-mime-database "$share/mime"
check "a *.qel file is a saved game" grep -qx "50:$mimetype:\*\.qel" "$share/mime/globs2"
check "update-desktop-database reads the desktop entry" update-desktop-database "$share/applications"
check "rosmer opens saved games" grep -qx "$mimetype=$id.desktop;" "$share/applications/mimeinfo.cache"

schema=$share/rosmer/save.schema.json
check "the installed schema is the source tree's" cmp "$schema" "$source/schema/save.schema.json"
check "the schema is readable by all" test "$(stat -c %a "$schema" 2>/dev/null)" = 644

# The man page follows --help: every option listed there is documented, under the program's version.
man=$(zcat "$share/man/man1/rosmer.1.gz")
help=$("$root/usr/bin/rosmer" --help)
check "the man page names the program" grep -qx 'rosmer \\- .*' <<<"$man"
check "the man page carries the version" grep -q "^\.TH ROSMER \"1\" \".*\" \"$("$root/usr/bin/rosmer" --version)\"" <<<"$man"
for option in $(grep -oE -- '(^|[ ,])--?[a-z][a-z-]*' <<<"$help" | tr -d ' ,' | sort -u); do
    check "the man page documents $option" grep -qF -- "\\fB${option//-/\\-}\\fR" <<<"$man"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
