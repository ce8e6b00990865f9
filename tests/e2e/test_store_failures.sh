#!/usr/bin/env bash
# A store that fails at the close, in each way a settings file fails: a full
# disk, a file made read-only, a read-only folder, a read-only file system
# and a file of another user. Asked to end by SIGTERM, SIGHUP or SIGINT, the
# program writes the failure, with the file and the system's reason, to its
# log and ends without a box; closed by the user, it shows the box and ends once it is
# confirmed. The file is left as it was. How long the end takes after the
# signal is printed, measured from here.
# Cases that need root (mounts, another user) are skipped with a message
# where they cannot be set up.
set -u
bindir=$(cd "$1" && pwd)
moduledir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
HARNESS_NO_TRAY=1 harness_start || exit 1
# The program's clock is pinned two seconds before a new year: its first
# ticks cross a minute's, a day's and a month's change.
harness_pin_clock "2026-12-31 23:59:58" || exit 1

root=0
[ "$(id -u)" -eq 0 ] && root=1
# Each case's settings live below a folder of its own that other users may
# pass through, so that the case of another user can reach its file.
cases="$HARNESS_DIR/cases"
mkdir -p "$cases"
chmod 755 "$HARNESS_DIR" "$cases"
mounted=""
immutable=""
cleanup() {
    [ -n "$immutable" ] && chattr -i "$immutable" 2>/dev/null
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
    immutable=""
    mounted=""
}
trap 'cleanup; harness_stop' EXIT

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.3f", b - a }'; }

fail() {
    harness_log "the program's output:"
    sed 's/^/    /' "$log" >&2 2>/dev/null
    harness_show_windows "$1"
    cleanup
    harness_fail "$@"
}

# Prepares the case's settings folder; false when this machine cannot.
prepare() { # case
    local dir=$1
    case $fault in
    disk | rofs)
        [ $root -eq 1 ] || return 1
        mkdir -p "$dir/config/Quellmark"
        mount -t tmpfs -o size=128k tmpfs "$dir/config/Quellmark" 2>/dev/null || return 1
        mounted="$dir/config/Quellmark"
        ;;
    other)
        [ $root -eq 1 ] && command -v setpriv >/dev/null || return 1
        mkdir -p "$dir/config/Quellmark" "$dir/home" "$dir/run"
        chown -R 65534:65534 "$dir"
        chmod 700 "$dir/run"
        ;;
    *) mkdir -p "$dir/config/Quellmark" ;;
    esac
    # The key is there: no welcome, and every value to write at the close.
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"EuroStat"="1"\r\n' \
        >"$dir/config/Quellmark/registry.reg"
}

# The fault, once the program runs; prints the reason the log must give.
break_it() { # case
    local dir=$1 file=$1/config/Quellmark/registry.reg
    case $fault in
    disk)
        dd if=/dev/zero of="$dir/config/Quellmark/filler" bs=4k 2>/dev/null
        echo "No space left on device"
        ;;
    rofs)
        mount -o remount,ro "$mounted" || return 1
        echo "Read-only file system"
        ;;
    file)
        # No write permission for anyone: kept so even by root.
        chmod 444 "$file" && echo "Permission denied"
        ;;
    folder)
        if [ $root -eq 1 ]; then
            chattr +i "$dir/config/Quellmark" 2>/dev/null || return 1
            immutable="$dir/config/Quellmark"
            echo "Operation not permitted"
        else
            chmod a-w "$dir/config/Quellmark" && echo "Permission denied"
        fi
        ;;
    other)
        # The folder is the user's, the file root's.
        chown 0:0 "$file" && chmod 644 "$file" && echo "Permission denied"
        ;;
    esac
}

run_case() { # fault end(TERM|HUP|INT|user)
    fault=$1
    local end=$2 name="$1, $2" dir="$cases/$1-$2" app main file reason before start box took
    log="$dir.log"
    mkdir -p "$dir"
    prepare "$dir" || { echo "store failures, $name: cannot be set up here, skipped"; return 0; }
    file=$dir/config/Quellmark/registry.reg

    local run=(env XDG_CONFIG_HOME="$dir/config")
    if [ "$fault" = other ]; then
        run=(setpriv --reuid=65534 --regid=65534 --clear-groups
            env HOME="$dir/home" XDG_CONFIG_HOME="$dir/config" XDG_RUNTIME_DIR="$dir/run"
            DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent)
    fi
    (cd "$moduledir" && exec "${run[@]}" "${HARNESS_PINNED[@]}" "$bindir/polyhora") >"$log" 2>&1 &
    app=$!
    HARNESS_PIDS+=("$app")
    main=$(harness_window Polyhora 30) || fail "$name: no main window"
    # Whatever the start had to say (no language module here) is confirmed.
    while box=$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null | head -n1) && [ -n "$box" ]; do
        xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null
        sleep 0.3
    done
    reason=$(break_it "$dir") || fail "$name: the fault could not be made"
    before=$(md5sum <"$file")

    start=$(now)
    if [ "$end" != user ]; then
        kill -"$end" "$app"
        # A box now would hold the end up: there must be none.
        for _ in $(seq 200); do
            kill -0 "$app" 2>/dev/null || break
            xdotool search --onlyvisible --name '^Horavox$' >/dev/null 2>&1 &&
                fail "$name: a box after SIG$end"
            sleep 0.05
        done
        kill -0 "$app" 2>/dev/null && fail "$name: still running 10 s after SIG$end"
        took=$(since "$start")
        echo "store failures, $name: ended ${took} s after SIG$end"
        grep -F "$file could not be written: $reason." "$log" |
            grep -qF "have not been saved." || fail "$name: the log does not tell the failure"
        [ "$(grep -c 'could not be written' "$log")" -eq 1 ] || fail "$name: told more than once"
    else
        wmctrl -i -c "$main"
        box=$(harness_window Horavox 10) || fail "$name: no box after the user's close"
        sleep 0.3
        kill -0 "$app" 2>/dev/null || fail "$name: ended before the box was confirmed"
        xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null
        harness_wait_for 10 sh -c "! kill -0 $app" || fail "$name: did not end after the box"
        echo "store failures, $name: the box came, and the program ended after it"
        grep -q 'could not be written' "$log" && fail "$name: the failure went to the log as well"
    fi
    wait "$app"
    [ "$(md5sum <"$file")" = "$before" ] || fail "$name: the file changed"
    cleanup
}

# Each of the signals that ask for an end, in turn.
signals=(TERM HUP INT TERM HUP)
faults=(disk rofs file folder other)
for i in "${!faults[@]}"; do
    run_case "${faults[i]}" "${signals[i]}"
    run_case "${faults[i]}" user
done
echo "store failures: ok"
