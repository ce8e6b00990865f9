#!/usr/bin/env bash
# speak-recording.sh [--date | --rate-volume] DRIVER MODULE_DIR FILE...
# Run inside with-pulse.sh: records the null sink's monitor while the driver
# has modules speak, and checks what arrived.
#   (plain)        each module says the time twice: two separate stretches
#                  of loud enough speech, the second as long as the first
#                  (the same words at the same minute);
#   --date         each module says the date once: one whole phrase;
#   --rate-volume  the first module says the time at rate and volume 100,
#                  at rate 200 and at volume 50: the second is clearly
#                  shorter, the third clearly quieter than the first.
#
# The driver's clock is pinned and starts at the same moment for every
# run, so each run says the same words and no minute turns between a
# module's two phrases, whatever the real time.
set -u
mode=time
case "${1:-}" in
--date) mode=date; shift ;;
--rate-volume) mode=style; shift ;;
esac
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

# record NAME DRIVER-ARG...: runs the driver while the monitor is recorded,
# and sets `lengths` and `levels` to the length (s) and RMS amplitude of
# each phrase heard. False when the driver failed.
record() {
    local name=$1 wav="$work/$1.wav" ok=0 part length rms
    shift
    parecord --latency-msec=20 -d nullsink.monitor --file-format=wav --rate=16000 \
        --channels=1 "$wav" &
    recorder=$!
    sleep 0.3
    "${HARNESS_PINNED[@]}" "$driver" "$@" || ok=1
    sleep 0.3
    kill -INT "$recorder"
    wait "$recorder" 2>/dev/null
    recorder=

    # The driver waits 1.5 s between its calls; a pause inside a phrase is
    # far shorter, so a silence of 0.8 s or more separates two phrases.
    rm -f "$work"/part*.wav
    sox "$wav" "$work/part.wav" silence 1 0.02 1% 1 0.8 1% : newfile : restart 2>/dev/null
    lengths=()
    levels=()
    for part in "$work"/part*.wav; do
        [ -e "$part" ] || continue
        # Each piece ends in the silence that closed it; cut that off.
        sox "$part" "$work/trim.wav" reverse silence 1 0.02 1% reverse 2>/dev/null
        length=$(soxi -D "$work/trim.wav" 2>/dev/null || echo 0)
        rms=$(sox "$work/trim.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')
        # Clicks and noise that the splitting leaves are not phrases.
        if awk -v l="${length:-0}" -v r="${rms:-0}" 'BEGIN { exit !(l > 0.1 && r > 0.005) }'; then
            lengths+=("$length")
            levels+=("$rms")
        fi
    done
    echo "$name: phrases of ${lengths[*]:-no} s, RMS ${levels[*]:-none}"
    return $ok
}

# whole EXPECTED TWINS: the phrases heard are EXPECTED in number, each
# longer than 0.2 s and shorter than 8 s (every phrase of every language
# is), loud enough, and with TWINS the two alike in length (one cut short
# would be shorter than its twin).
whole() {
    awk -v list="${lengths[*]:-}" -v levels="${levels[*]:-}" -v n="$1" -v twins="$2" 'BEGIN {
        if (split(list, l, " ") != n || split(levels, r, " ") != n) exit 1
        for (i = 1; i <= n; i++) if (l[i] < 0.2 || l[i] > 8 || r[i] < 0.02) exit 1
        if (n == 2 && twins) {
            short = l[1] < l[2] ? l[1] : l[2]; long = l[1] < l[2] ? l[2] : l[1]
            exit !(short >= 0.8 * long)
        } }'
}

status=0
case $mode in
time | date)
    for module in "$@"; do
        if [ $mode = time ]; then
            record "$module" "$moduleDir" "$module" || { echo "$module: the driver failed" >&2; status=1; }
            whole 2 $twins || { echo "$module: expected two whole phrases of speech, one from each call" >&2; status=1; }
        else
            record "$module" --date "$moduleDir" "$module" || { echo "$module: the driver failed" >&2; status=1; }
            whole 1 0 || { echo "$module: expected one whole phrase of the date" >&2; status=1; }
        fi
    done
    ;;
style)
    module=$1
    declare -A length level
    for style in "100 100" "200 100" "100 50"; do
        # shellcheck disable=SC2086 # two numbers
        record "$module at $style" --rate-volume $style "$moduleDir" "$module" ||
            { echo "$module: the driver failed" >&2; status=1; }
        whole 1 0 || { echo "$module at $style: expected one whole phrase" >&2; status=1; }
        length[$style]=${lengths[0]:-0}
        level[$style]=${levels[0]:-0}
    done
    # Twice the rate says the same words in clearly less time (about half),
    # half the volume clearly quieter (about half the amplitude); the
    # margins leave room for the pauses and the synthesiser's curve.
    awk -v a="${length[100 100]}" -v b="${length[200 100]}" 'BEGIN { exit !(b < 0.8 * a) }' ||
        { echo "$module: rate 200 is not shorter than rate 100" >&2; status=1; }
    awk -v a="${level[100 100]}" -v b="${level[100 50]}" 'BEGIN { exit !(b < 0.8 * a) }' ||
        { echo "$module: volume 50 is not quieter than volume 100" >&2; status=1; }
    ;;
esac
exit $status
