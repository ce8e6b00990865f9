#!/usr/bin/env bash
# Shared set-up for the end-to-end tests: a private X server with a window
# manager and a notification-area host, each in a fresh runtime folder, all
# stopped by PID however the test ends. Source it, then call harness_start.

HARNESS_PIDS=()
HARNESS_DIR=""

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

# Starts a background command and remembers its PID.
harness_spawn() {
    "$@" &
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

harness_start() {
    HARNESS_DIR=$(mktemp -d /tmp/polyhora-e2e.XXXXXX)
    trap harness_stop EXIT
    trap 'exit 130' INT TERM
    export XDG_RUNTIME_DIR="$HARNESS_DIR/run"
    export XDG_CONFIG_HOME="$HARNESS_DIR/config"
    export HOME="$HARNESS_DIR/home"
    mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME" "$HOME"
    chmod 700 "$XDG_RUNTIME_DIR"
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER

    # A display number nobody uses.
    local n
    for n in $(seq 50 99); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
    done
    harness_spawn Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp
    export DISPLAY=":$n"
    harness_wait_for 10 xdpyinfo || { harness_log "Xvfb did not start"; return 1; }

    harness_spawn openbox --sm-disable
    harness_wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' ||
        { harness_log "openbox did not start"; return 1; }

    if [ -z "${HARNESS_NO_TRAY:-}" ]; then
        harness_spawn trayer --edge top --align right --widthtype pixel --width 100 \
            --heighttype pixel --height 24 --transparent false
        harness_wait_for 10 sh -c 'xprop -root -notype | grep -q "_NET_SYSTEM_TRAY_S"' ||
            harness_wait_for 5 sh -c "xwininfo -root -tree | grep -q trayer" ||
            harness_log "trayer did not announce itself"
    fi
    export QT_QPA_PLATFORM=xcb
    unset QT_QPA_PLATFORMTHEME
}

# The X window id of a top-level window by its title.
harness_window() { # title [seconds]
    local id
    for _ in $(seq $((${2:-10} * 10))); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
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
