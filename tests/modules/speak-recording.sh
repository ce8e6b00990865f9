#!/usr/bin/env bash
# speak-recording.sh DRIVER MODULE_DIR FILE...
# Run inside with-pulse.sh: records the null sink's monitor while the driver
# has each module speak twice, then checks that both phrases arrived whole:
# two separate stretches of loud enough speech, the second as long as the
# first (the same words at the same minute).
#
# The driver's clock is pinned and starts at the same moment for every
# module, so each run says the same words and no minute turns between a
# module's two phrases, whatever the real time.
set -u
driver=$1
moduleDir=$2
shift 2
. "$(dirname "$0")/../e2e/harness.sh"
harness_pin_clock "2026-03-14 21:05:10" || exit 1
# Near a minute's end the two calls say different minutes, of different
# lengths; only the same words must come out alike.
twins=1
[ "$(date -d "$HARNESS_PINNED_AT" +%-S)" -lt 50 ] || twins=0

for tool in parecord sox soxi; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/polyhora-rec.XXXXXX")
recorder=
cleanup() {
    [ -n "$recorder" ] && kill "$recorder" 2>/dev/null && wait "$recorder" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

status=0
for module in "$@"; do
    wav="$work/$module.wav"
    parecord --latency-msec=20 -d nullsink.monitor --file-format=wav --rate=16000 \
        --channels=1 "$wav" &
    recorder=$!
    sleep 0.3
    if ! "${HARNESS_PINNED[@]}" "$driver" "$moduleDir" "$module"; then
        echo "$module: the driver failed" >&2
        status=1
    fi
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=

    # The driver waits 1.5 s between its calls; a pause inside a phrase is
    # far shorter, so a silence of 0.8 s or more separates the two phrases.
    rm -f "$work"/part*.wav
    sox "$wav" "$work/part.wav" silence 1 0.02 1% 1 0.8 1% : newfile : restart 2>/dev/null
    lengths=()
    for part in "$work"/part*.wav; do
        [ -e "$part" ] || continue
        # Each piece ends in the silence that closed it; cut that off.
        sox "$part" "$work/trim.wav" reverse silence 1 0.02 1% reverse 2>/dev/null
        length=$(soxi -D "$work/trim.wav" 2>/dev/null || echo 0)
        rms=$(sox "$work/trim.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
        # Clicks and noise that the splitting leaves are not phrases.
        awk -v l="${length:-0}" -v r="${rms:-0}" 'BEGIN { exit !(l > 0.1 && r > 0.02) }' &&
            lengths+=("$length")
    done
    echo "$module: phrases of ${lengths[*]:-no} s"
    # Every phrase of every language is longer than 0.2 s and shorter than
    # 8 s; one that is cut short is also shorter than its twin.
    if ! awk -v list="${lengths[*]:-}" -v twins=$twins 'BEGIN {
            n = split(list, l, " ")
            if (n != 2) exit 1
            for (i = 1; i <= 2; i++) if (l[i] < 0.2 || l[i] > 8) exit 1
            short = l[1] < l[2] ? l[1] : l[2]; long = l[1] < l[2] ? l[2] : l[1]
            exit !(!twins || short >= 0.8 * long) }'; then
        echo "$module: expected two whole phrases of speech, one from each call" >&2
        status=1
    fi
done
exit $status
