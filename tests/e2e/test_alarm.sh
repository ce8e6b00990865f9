#!/usr/bin/env bash
# A due alarm in the real program: the alert comes up, the chosen wave file is
# heard at once and again every second until OK; with a missing file the
# desktop's default sound is heard instead.
set -u
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
HARNESS_NO_TRAY=1 harness_start || exit 1
export CANBERRA_DRIVER=pulse

tone="$HARNESS_DIR/tone.wav"
sox -n -r 16000 -c 1 -b 16 "$tone" synth 0.25 sine 880 vol 0.8 2>/dev/null ||
    harness_fail "sox could not make the tone"

ring() { # wave-file seconds-to-record -> prints the number of sounds heard
    local wave=$1 seconds=$2 now h m app alert wav
    # Due at once: the first tick rings, and the minute has most of its
    # seconds left.
    harness_pin_clock "2026-01-31 23:59:05" || exit 1
    read -r h m <<<"$(harness_pinned_minute 10)"
    mkdir -p "$XDG_CONFIG_HOME/Quellmark"
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"EuroStat"="1"\r\n"AlarmStat"="1"\r\n"AlarmHour"="%s"\r\n"AlarmMin"="%s"\r\n"AlarmInt"="1"\r\n"AlarmSound"="1"\r\n"WaveFileName"="%s"\r\n' \
        "$h" "$m" "$wave" >"$XDG_CONFIG_HOME/Quellmark/registry.reg"
    wav="$HARNESS_DIR/ring.wav"
    parecord --latency-msec=20 -d nullsink.monitor --file-format=wav --rate=16000 \
        --channels=1 "$wav" &
    local recorder=$!
    sleep 0.3
    (cd "$moduledir" && exec "${HARNESS_PINNED[@]}" "$bindir/polyhora") &
    app=$!
    alert=$(harness_window "Alarm!" 15) || { kill $app; harness_fail "no alert for $wave"; }
    sleep "$seconds"
    xdotool windowactivate --sync "$alert" key --clearmodifiers Return
    harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Alarm!\$'" ||
        harness_fail "the alert did not close on Return"
    sleep 1.5
    kill -INT $recorder
    wait $recorder 2>/dev/null
    kill -TERM $app
    wait $app 2>/dev/null
    harness_count_sounds "$wav"
}

heard=$(ring "$tone" 3.2)
echo "alarm with a wave file: $heard sounds heard"
[ "$heard" -ge 3 ] && [ "$heard" -le 6 ] || harness_fail "expected the tone about 4 times, heard $heard"

heard=$(ring "$HARNESS_DIR/missing.wav" 2.2)
echo "alarm with a missing file: $heard sounds heard"
[ "$heard" -ge 1 ] || harness_fail "the default sound was not heard"
echo "alarm: ok"
