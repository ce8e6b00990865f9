#!/usr/bin/env bash
# speak-recording.sh DRIVER MODULE_DIR FILE...
# Run inside with-pulse.sh: records the null sink's monitor while the driver
# has each module speak twice, then checks that speech of a plausible length
# and loudness arrived for each (over 0.8 s per phrase).
set -u
driver=$1
moduleDir=$2
shift 2

for tool in parecord sox; do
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
    if ! "$driver" "$moduleDir" "$module"; then
        echo "$module: the driver failed" >&2
        status=1
    fi
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=

    # Cut the silence off both ends; what is left is the phrase.
    sox "$wav" "$work/speech.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse 2>/dev/null
    length=$(soxi -D "$work/speech.wav" 2>/dev/null || echo 0)
    rms=$(sox "$work/speech.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
    echo "$module: ${length:-0} s of speech, RMS ${rms:-0}"
    if ! awk -v l="${length:-0}" -v r="${rms:-0}" 'BEGIN { exit !(l > 1.6 && l < 15 && r > 0.02) }'; then
        echo "$module: no plausible speech was recorded" >&2
        status=1
    fi
done
exit $status
