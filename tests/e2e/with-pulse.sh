#!/usr/bin/env bash
# with-pulse.sh COMMAND [ARG...]
# Runs COMMAND against a private PulseAudio server with one null sink
# ("nullsink"; record its monitor "nullsink.monitor"). The server has its own
# runtime folder, is reached only through the exported PULSE_SERVER, and is
# stopped by its PID however the command ends. Exits 77 when pulseaudio is
# not installed, 1 when the server cannot be started, else with COMMAND's
# status.
set -u

if ! command -v pulseaudio >/dev/null 2>&1; then
    echo "with-pulse: pulseaudio is not installed" >&2
    exit 77
fi
for tool in pactl parec; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "with-pulse: $tool (pulseaudio-utils) is not installed" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/polyhora-pulse.XXXXXX")
server_pid=
keeper_pid=
cleanup() {
    [ -n "$keeper_pid" ] && kill "$keeper_pid" 2>/dev/null && wait "$keeper_pid" 2>/dev/null
    if [ -n "$server_pid" ]; then
        kill "$server_pid" 2>/dev/null
        wait "$server_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" "$work/home"
chmod 700 "$XDG_RUNTIME_DIR"
socket="$XDG_RUNTIME_DIR/pulse/native"
export PULSE_SERVER="unix:$socket"

# Neither it nor the recorder below keeps the caller's open files (the test
# runner's pipes among them).
without_fds="$(dirname "$0")/without-fds.sh"
# These flags let it run as root and without a sound card or a session bus.
HOME="$work/home" bash "$without_fds" pulseaudio -n --daemonize=no --exit-idle-time=-1 \
    --disallow-exit --use-pid-file=no --log-target=file:"$work/pulseaudio.log" \
    -L "module-native-protocol-unix auth-anonymous=1" \
    -L "module-null-sink sink_name=nullsink" &
server_pid=$!

# Up to 30 s: ends as soon as the server answers, and a busy machine may
# take long to start it.
for _ in $(seq 1 600); do
    HOME="$work/home" pactl info >/dev/null 2>&1 && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        break
    fi
    sleep 0.05
done
if ! HOME="$work/home" pactl info >/dev/null 2>&1; then
    echo "with-pulse: the sound server did not start" >&2
    cat "$work/pulseaudio.log" >&2 2>/dev/null
    exit 1
fi

# An idle null sink runs in long blocks that delay and clip new streams: a
# low-latency recorder kept attached and one suspend cycle make it prompt.
HOME="$work/home" bash "$without_fds" parec --latency-msec=10 -d nullsink.monitor >/dev/null 2>&1 &
keeper_pid=$!
HOME="$work/home" pactl suspend-sink nullsink 1
HOME="$work/home" pactl suspend-sink nullsink 0

"$@"
