#!/usr/bin/env bash
# The date and the voice, heard at the null sink. "polyhora --speak-date"
# is heard once, without a copy running and through the running copy; with
# a module that has only Speak it says why and ends with 1, both ways. The
# running clock speaks the time at SpeechRate 200 clearly shorter than at
# 100, and at SpeechVolume 50 clearly quieter: measured from the recording,
# with room for the synthesiser's pauses and its volume curve.
set -u
bindir=$1
moduledir=$2
speakonly=$3 # a module that exports Speak alone (and hangs in it)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1
cd "$moduledir" || exit 1

# A Saturday; no minute turns while a phrase is said.
harness_pin_clock "2026-03-14 21:05:10" || exit 1
pinned() { "${HARNESS_PINNED[@]}" "$@"; }

# The length (s) and RMS amplitude of the speech in a recording, its
# silences at either end cut off.
measure() { # wav
    sox "$1" "$1.cut.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse 2>/dev/null
    echo "$(soxi -D "$1.cut.wav" 2>/dev/null || echo 0) $(sox "$1.cut.wav" -n stat 2>&1 | awk '/RMS +amplitude/ {print $3}')"
}

# English is third in the sorted list of the shipped languages.
harness_write_settings SelLang=2

# ---- --speak-date without a copy ----
wav="$HARNESS_DIR/alone.wav"
harness_record_start "$wav"
pinned env -u DISPLAY "$bindir/polyhora" --speak-date
status=$?
sleep 0.5
harness_record_stop
n=$(harness_count_sounds "$wav" 1000)
echo "date: --speak-date without a copy: status $status, $n phrase(s), $(measure "$wav") (s, RMS)"
[ "$status" -eq 0 ] || harness_fail "--speak-date without a copy ended with $status"
[ "$n" -eq 1 ] || harness_fail "--speak-date without a copy was heard $n times"

# ---- The running clock: the date by its command, the time at three voices ----
# Starts the clock with the given settings, has it say the time through
# --speak, and prints what was heard.
voice() { # name settings...
    local name=$1 app main wav
    shift
    harness_write_settings SelLang=2 "$@"
    harness_spawn pinned "$bindir/polyhora"
    app=${HARNESS_PIDS[-1]}
    main=$(harness_window Polyhora 15) || harness_fail "no main window ($name)"
    wav="$HARNESS_DIR/$name.wav"
    harness_record_start "$wav"
    pinned "$bindir/polyhora" --speak || harness_fail "--speak failed ($name)"
    sleep 0.3
    harness_record_stop
    if [ "$name" = normal ]; then
        # The date through the running copy, heard once.
        harness_record_start "$HARNESS_DIR/date.wav"
        pinned "$bindir/polyhora" --speak-date || harness_fail "--speak-date with a copy running failed"
        sleep 0.3
        harness_record_stop
        n=$(harness_count_sounds "$HARNESS_DIR/date.wav" 1000)
        echo "date: --speak-date with a copy running: $n phrase(s), $(measure "$HARNESS_DIR/date.wav") (s, RMS)" >&2
        [ "$n" -eq 1 ] || harness_fail "--speak-date with a copy running was heard $n times"
    fi
    wmctrl -i -c "$main"
    harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the clock did not end ($name)"
    measure "$wav"
}
read -r normalLength normalLevel < <(voice normal)
read -r fastLength fastLevel < <(voice fast SpeechRate=200)
read -r quietLength quietLevel < <(voice quiet SpeechVolume=50)
echo "date: the time at rate 100: $normalLength s, rate 200: $fastLength s;" \
    "RMS at volume 100: $normalLevel, volume 50: $quietLevel"
awk -v a="$normalLength" 'BEGIN { exit !(a > 0.3) }' || harness_fail "no time heard"
awk -v a="$normalLength" -v b="$fastLength" 'BEGIN { exit !(b > 0 && b < 0.8 * a) }' ||
    harness_fail "SpeechRate 200 is not shorter than 100"
awk -v a="$normalLevel" -v b="$quietLevel" 'BEGIN { exit !(b > 0 && b < 0.8 * a) }' ||
    harness_fail "SpeechVolume 50 is not quieter than 100"

# ---- A module with only Speak: the command says why ----
# The program beside it finds it, as it finds the shipped ones.
only="$HARNESS_DIR/only"
mkdir -p "$only"
cp "$bindir/polyhora" "$speakonly" "$only/"
printf '%-20s%s\r\n' Hangs "$(basename "$speakonly")" >"$only/LANG.DAT"
cd "$only" || exit 1
harness_write_settings SelLang=0
expect_refusal() { # what
    local status
    pinned "$only/polyhora" --speak-date 2>"$HARNESS_DIR/err"
    status=$?
    echo "date: --speak-date $1: status $status, '$(cat "$HARNESS_DIR/err")'"
    [ "$status" -eq 1 ] || harness_fail "--speak-date $1 ended with $status"
    grep -q "This language module cannot say the date." "$HARNESS_DIR/err" ||
        harness_fail "--speak-date $1 did not say why"
}
expect_refusal "without a copy"
harness_spawn pinned "$only/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window Polyhora 15) || harness_fail "no main window with the Speak-only module"
expect_refusal "with a copy running"
# The desktop entry's action tells its launcher the same reason.
gdbus call --session --dest org.polyhora.Polyhora --object-path /org/polyhora/Polyhora \
    --method org.freedesktop.Application.ActivateAction speak-date "[]" "{}" \
    >/dev/null 2>"$HARNESS_DIR/err" && harness_fail "ActivateAction('speak-date') was taken"
echo "date: ActivateAction('speak-date'): '$(cat "$HARNESS_DIR/err")'"
grep -q "This language module cannot say the date." "$HARNESS_DIR/err" ||
    harness_fail "ActivateAction('speak-date') did not say why"
# A launcher shows nothing of that answer: the user is told in a box.
box=$(harness_window Error 10) || harness_fail "no box for the refused ActivateAction('speak-date')"
wmctrl -i -c "$box"
wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the clock did not end"
echo "date: ok"
