#!/usr/bin/env bash
# The real program speaks through the real module: the Speak button's mnemonic
# (Alt+S) is pressed, the sink's monitor is recorded, and speech of a plausible
# length arrives; the language list holds the installed languages. The sound
# libraries come into the process only when first needed.
set -u
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1

harness_pin_clock "2026-03-14 21:05:10" || exit 1

# English is third in the sorted list of the shipped languages.
mkdir -p "$XDG_CONFIG_HOME/Quellmark"
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"SelLang"="2"\r\n' \
    >"$XDG_CONFIG_HOME/Quellmark/registry.reg"

cd "$moduledir" || exit 1
harness_spawn "${HARNESS_PINNED[@]}" "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window "Polyhora" 15) || harness_fail "no main window"
sleep 0.5
xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && harness_fail "an error box is up"

loaded() { grep -Eo "/$1[^/]*\.so[.0-9]*$" "/proc/$app/maps" | sort -u; }
for lib in libpulse libsndfile libcanberra libespeak-ng; do
    [ -z "$(loaded $lib)" ] || harness_fail "$lib is loaded before anything needs it"
done

wav="$HARNESS_DIR/speak.wav"
parecord --latency-msec=20 -d nullsink.monitor --file-format=wav --rate=16000 --channels=1 \
    "$wav" &
recorder=$!
sleep 0.3
xdotool windowactivate --sync "$main" key --clearmodifiers alt+s
sleep 5
kill -INT "$recorder"
wait "$recorder" 2>/dev/null

sox "$wav" "$HARNESS_DIR/speech.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse 2>/dev/null
length=$(soxi -D "$HARNESS_DIR/speech.wav" 2>/dev/null || echo 0)
echo "speak: ${length} s of speech recorded"
# Every phrase is well over 0.2 s; less is a click or a cut-off.
awk -v l="${length:-0}" 'BEGIN { exit !(l > 0.2 && l < 10) }' || harness_fail "no speech recorded"
[ -n "$(loaded libpulse)" ] || harness_fail "speaking did not go through the sound server's library"

wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "program did not end on close"
grep -q '^"SelLang"="2"' "$XDG_CONFIG_HOME/Quellmark/registry.reg" || harness_fail "SelLang not kept"
echo "speak: ok"
