#!/usr/bin/env bash
# run.sh BUILD_DIR [--runs N] [--first-runs N] [--only LANGUAGE,...] [--time HH:MM] [--table 0|1]
# Builds the module benchmark and runs it against a private sound server:
# first the English module beside the espeak-ng command on a running and on
# a suspended sink, with its resident memory over many speaks, then one
# table of figures for every language module beside the command, then what
# a suspended sink loses of a phrase's start (POLYHORA_ONSET_RUNS runs, 15).
# POLYHORA_BENCH_RUNS sets the runs per figure of the table too.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [benchmark options]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

if [ -z "${POLYHORA_MODULE_BENCH_IN_PULSE:-}" ]; then
    for tool in pulseaudio espeak-ng; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "module benchmark skipped: $tool is not installed" >&2
            exit 0
        fi
    done
    # Build messages go with the progress, so standard output is the figures alone.
    cmake --build "$build" --target polyhora_bench_modules polyhora_bench_sink_onset >&2
    POLYHORA_MODULE_BENCH_IN_PULSE=1 exec bash "$root/tests/e2e/with-pulse.sh" \
        bash "${BASH_SOURCE[0]}" "$build" "$@"
fi

# Inside the private server: beside its null sink, kept awake, a second null
# sink that is suspended after 1 s without a stream, and a sink that plays as
# fast as its pipe is read, for the many speaks of the memory figures.
work=$(mktemp -d "${TMPDIR:-/tmp}/polyhora-modbench.XXXXXX")
reader=
cleanup() {
    [ -n "$reader" ] && kill "$reader" 2>/dev/null && wait "$reader" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
. "$root/bench/sleeping-sink.sh"
bench_add_sleeping_sink sleepsink
mkfifo "$work/fast"
pactl load-module module-pipe-sink file="$work/fast" sink_name=fastsink >/dev/null
cat "$work/fast" >/dev/null &
reader=$!

"$build/bench/modules/polyhora_bench_modules" \
    --modules "$build/lib/polyhora" \
    --helper "$build/bench/modules/polyhora_bench_speak_once" \
    --sleeping-sink sleepsink --fast-sink fastsink "$@"

# What a suspended sink loses of a phrase's start: on the null sink that
# sleeps, on a pipe sink timed like a device (read from its pipe, as a device
# gets it), and on a combine sink over another such pipe sink, which wakes in
# two steps. Each sleeps after 1 s without a stream.
mkfifo "$work/device" "$work/behind"
for sink in device:"$work/device" behind:"$work/behind"; do
    pactl load-module module-pipe-sink file="${sink#*:}" sink_name="${sink%%:*}" format=s16le \
        rate=44100 channels=1 use_system_clock_for_timing=yes >/dev/null
done
pactl load-module module-combine-sink sink_name=combined slaves=behind >/dev/null
echo
"$build/bench/modules/polyhora_bench_sink_onset" --runs "${POLYHORA_ONSET_RUNS:-15}" \
    --modules "$build/lib/polyhora" --helper "$build/bench/modules/polyhora_bench_speak_once" \
    --sink sleepsink="null sink" \
    --sink device="pipe sink timed as a device" --fifo "$work/device" \
    --sink combined="combine sink over a pipe sink" --fifo "$work/behind"
