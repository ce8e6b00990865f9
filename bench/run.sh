#!/usr/bin/env bash
# run.sh BUILD_DIR [OUT_FILE]
# Runs the benchmarks of the release build in BUILD_DIR under a private X
# server (openbox, trayer) and a private sound server with a null sink, and
# prints the table of figures (also written to OUT_FILE).
# Shorter runs: BENCH_RUNS, BENCH_IDLE_SECONDS, BENCH_SPEAKS, BENCH_PEER_SPEAKS,
# BENCH_LAG_SECONDS, BENCH_SUSPENDED_SPEAKS; BENCH_ONLY runs some parts only
# (see run_bench.py).
set -u
build=$(cd "$1" && pwd)
out=${2:-$build/bench-results.md}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -z "${POLYHORA_BENCH_IN_PULSE:-}" ]; then
    POLYHORA_BENCH_IN_PULSE=1 exec bash "$root/tests/e2e/with-pulse.sh" bash "$0" "$build" "$out"
fi
. "$root/tests/e2e/harness.sh"
harness_start || exit 1
# A session bus as on a desktop. Without one, Qt's first use of D-Bus has
# libdbus autolaunch a bus daemon, which costs every start and outlives it.
bus="$HARNESS_DIR/session-bus"
harness_spawn dbus-daemon --session --nofork --address="unix:path=$bus"
harness_wait_for 10 test -S "$bus" || { harness_log "no session bus"; exit 1; }
export DBUS_SESSION_BUS_ADDRESS="unix:path=$bus"
# A second null sink that sleeps when idle, for the figures on a suspended sink.
. "$root/bench/sleeping-sink.sh"
bench_add_sleeping_sink sleepsink || { harness_log "no sleeping sink"; exit 1; }
python3 "$root/bench/run_bench.py" --build "$build" --out "$out"
