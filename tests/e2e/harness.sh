#!/usr/bin/env bash
# Shared set-up for the end-to-end tests: a private X server with a window
# manager and a notification-area host, each in a fresh runtime folder, all
# stopped by PID however the test ends. Source it, then call harness_start.

HARNESS_PIDS=()
HARNESS_DIR=""
. "$(dirname "${BASH_SOURCE[0]}")/without-fds.sh"

harness_log() { echo "[e2e] $*" >&2; }

harness_stop() {
    local pid
    for ((i = ${#HARNESS_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${HARNESS_PIDS[i]}
        kill "$pid" 2>/dev/null
    done
    for pid in "${HARNESS_PIDS[@]}"; do
        for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
        kill -9 "$pid" 2>/dev/null
    done
    HARNESS_PIDS=()
    [ -n "$HARNESS_DIR" ] && [ -z "${HARNESS_KEEP:-}" ] && rm -rf "$HARNESS_DIR"
}

# Starts a background command (a program, or a function of the test's) and
# remembers its PID. It gets none of the test's open files beyond 0-2 but
# those named in KEEP_FDS (without-fds.sh).
harness_spawn() {
    (
        without_fds_close
        unset KEEP_FDS
        if declare -F "$1" >/dev/null; then "$@"; else exec "$@"; fi
    ) &
    HARNESS_PIDS+=($!)
}

harness_wait_for() { # seconds, command...
    local limit=$1; shift
    for _ in $(seq $((limit * 10))); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

# Runs the calling script again inside a private sound server (with-pulse.sh)
# unless it already runs in one: call it first, with "$0" "$@".
harness_in_pulse() {
    if [ -z "${POLYHORA_IN_PULSE:-}" ]; then
        POLYHORA_IN_PULSE=1 exec bash "$(dirname "${BASH_SOURCE[0]}")/with-pulse.sh" bash "$@"
    fi
}

# openbox names itself on the root window before it manages windows, and a
# window mapped in between mostly stays unmapped for good: a probe window
# must be managed first. Another probe follows each 0.3 s none shows, so a
# lost one costs little and a slow one still counts.
harness_wm_manages() {
    local probes=() found=1
    for _ in $(seq 30); do
        xlogo -title polyhora-harness-probe -geometry 16x16+0+0 2>/dev/null &
        probes+=($!)
        for _ in 1 2 3; do
            sleep 0.1
            xdotool search --onlyvisible --name '^polyhora-harness-probe$' >/dev/null 2>&1 &&
                { found=0; break 2; }
        done
    done
    kill "${probes[@]}" 2>/dev/null
    wait "${probes[@]}" 2>/dev/null
    return $found
}

# The test's own folder, runtime folder, settings and home, removed with
# everything started when the test ends.
harness_private_dirs() { # mktemp-template
    HARNESS_DIR=$(mktemp -d "$1")
    trap harness_stop EXIT
    trap 'exit 130' INT TERM
    export XDG_RUNTIME_DIR="$HARNESS_DIR/run"
    export XDG_CONFIG_HOME="$HARNESS_DIR/config"
    export HOME="$HARNESS_DIR/home"
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER
    # The texts and formats the tests expect, whatever the developer's own
    # language; a test that wants another sets it for its program alone.
    local category
    for category in $(compgen -e LC_); do unset "$category"; done
    unset LANGUAGE
    export LANG=C.UTF-8
}

harness_start() {
    harness_private_dirs /tmp/polyhora-e2e.XXXXXX

    # The server takes the first free display itself and writes its number
    # once it accepts clients, so tests running side by side never race for
    # one.
    local displayfd n
    exec {displayfd}>"$HARNESS_DIR/display"
    # -noreset: the server would otherwise reset itself whenever its last
    # client leaves (the probe below), and a client connecting just then fails.
    KEEP_FDS=$displayfd harness_spawn Xvfb -displayfd "$displayfd" -screen 0 1024x768x24 \
        -nolisten tcp -noreset
    exec {displayfd}>&-
    harness_wait_for 10 grep -q '^[0-9]' "$HARNESS_DIR/display" ||
        { harness_log "Xvfb did not start"; return 1; }
    n=$(head -n1 "$HARNESS_DIR/display")
    export DISPLAY=":$n"
    harness_wait_for 10 xdpyinfo || { harness_log "Xvfb did not answer on $DISPLAY"; return 1; }

    # HARNESS_OPENBOX_RC names an openbox configuration; the themes in its
    # folder are found as the user's own.
    local obargs=(--sm-disable) theme
    if [ -n "${HARNESS_OPENBOX_RC:-}" ]; then
        mkdir -p "$HOME/.themes"
        for theme in "$(dirname "$HARNESS_OPENBOX_RC")"/*/openbox-3; do
            ln -s "$(dirname "$theme")" "$HOME/.themes/"
        done
        obargs+=(--config-file "$HARNESS_OPENBOX_RC")
    fi
    harness_spawn openbox "${obargs[@]}"
    # xprop prints "no such atom on any window" without a window manager.
    harness_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' ||
        { harness_log "openbox did not start"; return 1; }
    harness_wm_manages || { harness_log "openbox does not manage windows"; return 1; }

    if [ -z "${HARNESS_NO_TRAY:-}" ]; then
        harness_spawn trayer --edge top --align right --widthtype pixel --width 100 \
            --heighttype pixel --height 24 --transparent false
        harness_wait_for 10 sh -c 'xprop -root -notype | grep -q "_NET_SYSTEM_TRAY_S"' ||
            harness_wait_for 5 sh -c "xwininfo -root -tree | grep -q trayer" ||
            harness_log "trayer did not announce itself"
    fi
    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME
    # Without a session bus of its own a program under X launches one that
    # outlives it; this one is stopped with the rest.
    harness_session_bus || harness_log "no private session bus"
}

# The X window id of a top-level window by its title. The default bound is
# generous: the wait ends as soon as the window shows, and on a busy machine a
# program may take many seconds to map one.
harness_window() { # title [seconds]
    local id
    for _ in $(seq $((${2:-30} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    harness_show_windows "no shown window titled '$1' after ${2:-30} s"
    return 1
}

# For a failure's log: every named top-level window with its map state, and
# the state of each process the test started.
harness_show_windows() { # why
    local id pid
    harness_log "$1; windows now:"
    for id in $(xdotool search --name '.' 2>/dev/null); do
        harness_log "  $(harness_hex "$id") $(xprop -id "$id" WM_NAME 2>/dev/null | sed 's/^[^=]*= //')" \
            "$(xwininfo -id "$id" 2>/dev/null | sed -n 's/.*Map State: //p')"
    done
    for pid in "${HARNESS_PIDS[@]}"; do
        harness_log "  process $pid: $(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null | cut -c1-60)" \
            "$(sed -n 's/^State:\s*//p' /proc/"$pid"/status 2>/dev/null || echo ended)"
        # Where a program of ours stands, in case it hangs. A thread stuck
        # in the kernel (a file system that does not answer) would keep the
        # debugger from attaching for good: the kernel's word for where each
        # thread waits stands in.
        if ! grep -q polyhora /proc/"$pid"/cmdline 2>/dev/null; then
            :
        elif grep -qs '^State:\s*D' /proc/"$pid"/task/*/status; then
            for t in /proc/"$pid"/task/*; do
                harness_log "    thread ${t##*/} $(cat "$t"/comm 2>/dev/null):" \
                    "$(sed -n 's/^State:\s*//p' "$t"/status 2>/dev/null), in $(cat "$t"/wchan 2>/dev/null)"
            done
        elif command -v gdb >/dev/null; then
            timeout -k 2 20 gdb -p "$pid" -batch -ex 'thread apply all bt 10' 2>/dev/null |
                grep -E '^(Thread|#)' | head -40 | sed 's/^/[e2e]     /' >&2
        fi
    done
}

# The frame's top-left corner of a managed window: "X Y".
harness_frame_pos() { # window id
    local info ext left top x y
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/.*Absolute upper-left X: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *\(-\?[0-9]*\).*/\1/p' <<<"$info")
    ext=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p')
    left=$(cut -d, -f1 <<<"$ext" | tr -d ' ')
    top=$(cut -d, -f3 <<<"$ext" | tr -d ' ')
    echo "$((x - ${left:-0})) $((y - ${top:-0}))"
}

harness_fail() { harness_log "FAIL: $*"; exit 1; }

# ---- Settings file ----

harness_settings_file() { echo "$XDG_CONFIG_HOME/Quellmark/registry.reg"; }

# Writes a settings file with the key and the given values: Name=value...
harness_write_settings() {
    local file pair
    file=$(harness_settings_file)
    mkdir -p "$(dirname "$file")"
    {
        printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n'
        for pair in "$@"; do printf '"%s"="%s"\r\n' "${pair%%=*}" "${pair#*=}"; done
    } >"$file"
}

# A stored string value, or nothing when it is not there.
harness_setting() { # name
    sed -n "s/^\"$1\"=\"\\(.*\\)\"\\r\\?\$/\\1/p" "$(harness_settings_file)" 2>/dev/null | head -n1
}

# ---- Window manager state ----

harness_hex() { printf '0x%x' "$1"; }

# Whether a window is in the window manager's list of managed windows (the
# taskbar's list).
harness_in_client_list() { # window id
    xprop -root _NET_CLIENT_LIST | sed 's/.*#//' | tr ',' '\n' | tr -d ' ' |
        grep -qix "$(harness_hex "$1")"
}

harness_is_viewable() { # window id
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'
}

harness_active_window() {
    xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# *\(0x[0-9a-fA-F]*\).*/\1/p'
}

# Shown and managed: mapped and in the taskbar's list.
harness_is_shown() { harness_is_viewable "$1" && harness_in_client_list "$1"; }
harness_is_hidden() { ! harness_is_viewable "$1" && ! harness_in_client_list "$1"; }

# ---- Notification area ----

# The X window of an application's icon docked in the XEmbed tray.
harness_tray_icon() { # WM_CLASS instance name
    xwininfo -root -tree | awk -v c="(\"$1\" \"$1\")" '
        /\("panel" "trayer"\)/ { inpanel = 1; next }
        inpanel && index($0, c) && $0 ~ /22x22/ { print $1; exit }'
}

# Top-level windows of an application that are mapped, bypass the window
# manager and are no tool tips: its open popup menus, one id a line.
harness_popups() { # WM_CLASS instance name
    local id
    for id in $(xwininfo -root -children | awk -v c="(\"$1\" \"$1\")" 'index($0, c) { print $1 }'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        xwininfo -id "$id" | grep -q 'Override Redirect State: yes' || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '_TOOLTIP' && continue
        echo "$id"
    done
}

# Mapped tool tip windows of an application, one id a line.
harness_tooltips() { # WM_CLASS instance name
    local id
    for id in $(xwininfo -root -children | awk -v c="(\"$1\" \"$1\")" 'index($0, c) { print $1 }'); do
        xwininfo -id "$id" | grep -q 'Map State: IsViewable' || continue
        xprop -id "$id" _NET_WM_WINDOW_TYPE | grep -q '_TOOLTIP' && echo "$id"
    done
}

# The centre of a window in root coordinates: "X Y".
harness_centre() { # window id
    local X Y WIDTH HEIGHT
    eval "$(xdotool getwindowgeometry --shell "$1" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    echo "$((X + WIDTH / 2)) $((Y + HEIGHT / 2))"
}

# ---- A private session bus ----

# Starts a D-Bus session bus of the test's own and exports its address.
harness_session_bus() {
    local out
    out=$(without_fds_close && exec dbus-daemon --session --fork --print-address=1 --print-pid=1) ||
        return 1
    DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p <<<"$out")
    HARNESS_PIDS+=("$(sed -n 2p <<<"$out")")
    export DBUS_SESSION_BUS_ADDRESS
}

# The X window id of a top-level window by its exact title, shown or not
# (the search ignores case, and an application's hidden leader window may
# carry its name in lower case).
harness_window_any() { # title [seconds]
    local id
    for _ in $(seq $((${2:-30} * 10))); do
        for id in $(xdotool search --name "^$1\$" 2>/dev/null); do
            xprop -id "$id" WM_NAME | grep -qF "= \"$1\"" && { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    return 1
}

# ---- Sound ----

# Counts the separate sounds in a recording: runs of loud 20 ms blocks, with
# quiet runs shorter than the gap (in ms) counted as part of one sound, so
# that the pauses between a phrase's words do not split it.
harness_count_sounds() { # wav [gap-ms]
    sox "$1" -t raw -r 16000 -c 1 -b 16 -e signed - 2>/dev/null | python3 -c '
import sys, struct, math
gap = int(sys.argv[1]) // 20
data = sys.stdin.buffer.read()
n = len(data) // 2
s = struct.unpack("<%dh" % n, data[: n * 2])
block, sounds, quiet = 320, 0, None
for i in range(0, n - block, block):
    rms = math.sqrt(sum(x * x for x in s[i : i + block]) / block)
    if rms > 800:
        if quiet is None or quiet > gap:
            sounds += 1
        quiet = 0
    elif quiet is not None:
        quiet += 1
print(sounds)' "${2:-0}"
}

# Records the null sink's monitor into a wav file until harness_record_stop.
harness_record_start() { # wav
    parecord --latency-msec=20 -d nullsink.monitor --file-format=wav --rate=16000 \
        --channels=1 "$1" &
    HARNESS_RECORDER=$!
    sleep 0.3
}
harness_record_stop() {
    kill -INT "$HARNESS_RECORDER"
    wait "$HARNESS_RECORDER" 2>/dev/null
}

# ---- A pinned clock ----

# Fills HARNESS_PINNED with an env command that starts a program's clock at
# a local time and lets it run on from there, so that what the program says
# and rings does not depend on the real hour: "${HARNESS_PINNED[@]}" program.
# POLYHORA_TEST_TIME, when set, replaces the test's own moment, to run it at
# another one (midnight, the end of a month...).
harness_pin_clock() { # "YYYY-MM-DD HH:MM:SS"
    local lib
    lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
    [ -n "$lib" ] || { harness_log "libfaketime (package faketime) is not installed"; return 1; }
    HARNESS_PINNED_AT=${POLYHORA_TEST_TIME:-$1}
    # Only the wall clock is pinned: with the monotonic clock shifted too, a
    # timed wait of a condition variable (which the library does not adjust)
    # would wait for ever.
    HARNESS_PINNED=(env "FAKETIME=@$HARNESS_PINNED_AT" FAKETIME_DONT_FAKE_MONOTONIC=1 "LD_PRELOAD=$lib")
}

# "HOUR MINUTE" of the pinned clock some seconds after its start: an alarm
# set to it is due within a few seconds, at the change of minute when the
# pinned moment is near one.
harness_pinned_minute() { # seconds
    date -d "@$(($(date -d "$HARNESS_PINNED_AT" +%s) + $1))" '+%-H %-M'
}
