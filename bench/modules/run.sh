#!/usr/bin/env bash
# run.sh BUILD_DIR [--runs N] [--only LANGUAGE,...] [--time HH:MM]
# Builds the module benchmark and runs it against a private sound server with
# a null sink; prints one table of figures for every language module beside
# the espeak-ng command. POLYHORA_BENCH_RUNS sets the runs per figure too.
set -euo pipefail

if [ $# -lt 1 ]; then
    echo "usage: $0 BUILD_DIR [benchmark options]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

for tool in pulseaudio espeak-ng; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "module benchmark skipped: $tool is not installed" >&2
        exit 0
    fi
done

# Build messages go with the progress, so standard output is the table alone.
cmake --build "$build" --target polyhora_bench_modules >&2
bash "$root/tests/e2e/with-pulse.sh" \
    "$build/bench/modules/polyhora_bench_modules" \
    --modules "$build/lib/polyhora" \
    --helper "$build/bench/modules/polyhora_bench_speak_once" "$@"
