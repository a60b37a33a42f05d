#!/usr/bin/env bash
# rosmer on a Wayland desktop, as on the Steam Deck's: started with Qt's Wayland platform under Weston's
# headless backend, at the Deck's 1280x800, it shows its list of saves as a window of its own, which
# the compositor puts on its screen. The client's protocol log tells: the window's top-level surface,
# titled "rosmer", entering the compositor's output.
# usage: WaylandWindowTest.sh ROSMER
# Exits 77 (skipped) where Weston cannot start, with Weston's own words why.
set -u
rosmer=$1
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
dir=$(mktemp -d)
weston_pid="" rosmer_pid=""
cleanup() {
    for pid in $rosmer_pid $weston_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$dir"
}
trap cleanup EXIT
mkdir -m 700 "$dir/runtime" "$dir/home"
export XDG_RUNTIME_DIR=$dir/runtime
unset DISPLAY WAYLAND_SOCKET
socket=rosmer-test

weston --backend=headless-backend.so --socket="$socket" --width=1280 --height=800 --idle-time=0 \
    --log="$dir/weston.log" >/dev/null 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.2
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    echo "SKIP: weston could not start here:"
    sed 's/^/    /' "$dir/weston.log"
    exit 77
fi

# No game folder to find: the list of saves opens empty. WAYLAND_DEBUG logs every message between
# rosmer and the compositor.
HOME=$dir/home XDG_CONFIG_HOME=$dir/home/.config XDG_DATA_HOME=$dir/home/.local/share \
    WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$rosmer" 2>"$dir/client.log" &
rosmer_pid=$!
# The window: its wl_surface, made a top-level (xdg_surface, xdg_toplevel) titled "rosmer", and
# entering an output, which the compositor tells only of a surface it shows. libwayland names an
# object wl_surface@13 up to 1.22 and wl_surface#13 from 1.23 on (Debian 13).
shown() {
    awk '
        { gsub(/#/, "@") }
        match($0, /get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), ids, /@|,|\)/); surfaceOf["xdg_surface@" ids[2]] = "wl_surface@" ids[4]
        }
        match($0, /xdg_surface@[0-9]+\.get_toplevel\(new id xdg_toplevel@[0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), ids, /\.|@|\)/); toplevelSurface["xdg_toplevel@" ids[4]] = surfaceOf["xdg_surface@" ids[2]]
        }
        match($0, /xdg_toplevel@[0-9]+\.set_title\("rosmer"\)/) {
            split(substr($0, RSTART, RLENGTH), ids, /\./); titled[toplevelSurface[ids[1]]] = 1
        }
        match($0, /wl_surface@[0-9]+\.enter\(/) {
            split(substr($0, RSTART, RLENGTH), ids, /\./); if (titled[ids[1]]) found = 1
        }
        END { exit !found }' "$dir/client.log"
}
for _ in $(seq 120); do
    shown && break
    kill -0 "$rosmer_pid" 2>/dev/null || break
    sleep 0.5
done
if shown; then
    echo "rosmer's window is on Weston's screen"
    exit 0
fi
echo "FAIL: no window titled \"rosmer\" on Weston's screen"
kill -0 "$rosmer_pid" 2>/dev/null || echo "rosmer ended by itself"
echo "rosmer's messages (the last ones):"
grep -v '^\[' "$dir/client.log" | tail -n 20 | sed 's/^/    /'
echo "the protocol's last messages:"
tail -n 20 "$dir/client.log" | sed 's/^/    /'
exit 1
