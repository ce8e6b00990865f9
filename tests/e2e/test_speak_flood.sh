#!/usr/bin/env bash
# Speech never holds up the clock. While a phrase is spoken, a flood of Speak
# calls on the session bus is answered at once and gives one phrase more, not
# one per call; Show is answered meanwhile, and the window's picture keeps
# changing every second through all of it. A request to end (SIGTERM,
# SIGINT, the session manager's word) while the clock speaks, while a module
# hangs in Speak, or with a dialog or the alarm's alert up stores the
# settings and ends the program. The figures are printed; what is asserted
# is the order of things and their counts.
set -u
bindir=$1
moduledir=$2
hangmodule=$3
manager=$4
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1

now_ms() { echo $(($(date +%s%N) / 1000000)); }
speak_call() {
    gdbus call --session --dest org.polyhora.Polyhora --object-path /org/polyhora/Polyhora \
        --method "org.polyhora.Polyhora.$1" >/dev/null
}
# Seconds of sound in a recording, from its first to its last sound.
speech_length() { # wav
    sox "$1" "$1.cut.wav" silence 1 0.02 1% reverse silence 1 0.02 1% reverse 2>/dev/null
    soxi -D "$1.cut.wav" 2>/dev/null || echo 0
}
# Median and range of numbers, one a line.
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "median %d (%d-%d)", v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# Starts the clock in a folder (the modules' one unless given), its clock
# pinned; $app is its process.
start_clock() { # [folder [program]]
    (cd "${1:-$moduledir}" && exec "${HARNESS_PINNED[@]}" "${2:-$bindir/polyhora}") \
        >>"$HARNESS_DIR/program.log" 2>&1 &
    app=$!
    HARNESS_PIDS+=("$app")
    main=$(harness_window Polyhora 15) || harness_fail "no main window"
}

# The window's picture every 0.2 s, with the time it was taken, until
# pictures_stop; then the longest stretch in which it did not change.
pictures_start() {
    rm -f "$HARNESS_DIR/pictures" "$HARNESS_DIR/pictures.stop"
    (
        while [ ! -e "$HARNESS_DIR/pictures.stop" ]; do
            echo "$(now_ms) $(xwd -silent -id "$main" 2>/dev/null | md5sum | cut -c1-32)"
            sleep 0.2
        done
    ) >"$HARNESS_DIR/pictures" &
    pictures=$!
}
pictures_stop() {
    touch "$HARNESS_DIR/pictures.stop"
    wait "$pictures"
    awk '$2 != last { if (NR > 1 && $1 - since > most) most = $1 - since; since = $1; last = $2 }
         END { print most + 0 }' "$HARNESS_DIR/pictures"
}

# Sends a signal and waits for the end: prints the milliseconds it took and
# checks the exit status and that the settings were stored.
end_by() { # signal label
    local start end status
    start=$(now_ms)
    kill "-$1" "$app"
    harness_wait_for 10 sh -c "! kill -0 $app 2>/dev/null" || harness_fail "$2: still running 10 s after SIG$1"
    end=$(now_ms)
    wait "$app"
    status=$?
    echo "flood: $2: ended $((end - start)) ms after SIG$1, status $status"
    [ "$status" -eq 0 ] || harness_fail "$2: exit status $status"
    [ -n "$(harness_setting AlarmInt)" ] || harness_fail "$2: the settings were not stored"
}

harness_pin_clock "2026-03-14 21:05:10" || exit 1

# ---- A flood of Speak calls while a phrase is spoken ----
# English is third in the sorted list of the shipped languages.
harness_write_settings SelLang=2
start_clock
sleep 1
# One phrase alone, to measure the flood's by.
harness_record_start "$HARNESS_DIR/one.wav"
speak_call Speak || harness_fail "Speak failed"
sleep 3
harness_record_stop
one=$(speech_length "$HARNESS_DIR/one.wav")
harness_record_start "$HARNESS_DIR/flood.wav"
pictures_start
speak_call Speak || harness_fail "the first Speak failed"
sleep 0.3
: >"$HARNESS_DIR/answers"
for _ in $(seq 10); do
    start=$(now_ms)
    speak_call Speak || harness_fail "a Speak during speech failed"
    echo $(($(now_ms) - start)) >>"$HARNESS_DIR/answers"
done
start=$(now_ms)
speak_call Show || harness_fail "Show during speech failed"
show=$(($(now_ms) - start))
# Both phrases are over well within this.
sleep 5
still=$(pictures_stop)
harness_record_stop
all=$(speech_length "$HARNESS_DIR/flood.wav")
n=$(awk -v a="$all" -v o="$one" 'BEGIN { printf "%.1f", (o > 0 ? a / o : 0) }')
echo "flood: 11 Speak calls gave $all s of speech, $n times one phrase's $one s; the 10 during speech answered in $(spread <"$HARNESS_DIR/answers") ms; Show in $show ms; the picture stood still at most $still ms"
awk -v n="$n" 'BEGIN { exit !(n > 1.5 && n < 2.5) }' || harness_fail "11 Speak calls gave $n phrases' length of speech, not 2"
# A second's change, plus one picture's interval and its own time.
[ "$still" -le 1600 ] || harness_fail "the window's picture stood still for $still ms"

# ---- SIGTERM while phrases wait ----
harness_write_settings SelLang=2
speak_call Speak
sleep 0.2
for _ in 1 2 3 4 5; do speak_call Speak; done
end_by TERM "SIGTERM during a phrase with five calls waiting"
harness_write_settings SelLang=2

# ---- A module that hangs in Speak ----
# The program is copied beside the module, its only language.
hang="$HARNESS_DIR/hang"
mkdir -p "$hang"
cp "$bindir/polyhora" "$hangmodule" "$hang/"
printf 'Hangs (test)        Hangs.DLL\r\n' >"$hang/LANG.DAT"
for signal in TERM INT; do
    harness_write_settings SelLang=0
    start_clock "$hang" "$hang/polyhora"
    speak_call Speak || harness_fail "Speak with the hanging module failed"
    # The phrase's start reached the window: the list is off.
    sleep 0.5
    end_by "$signal" "SIG$signal with the module hanging in Speak"
done

# ---- A dialog, or the alarm's alert, up ----
harness_write_settings SelLang=2
start_clock
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+s
harness_window Settings 10 >/dev/null || harness_fail "Ctrl+S opened no Settings dialog"
end_by TERM "SIGTERM with the Settings dialog up"

harness_pin_clock "2026-03-14 21:05:57" || exit 1
read -r hour minute <<<"$(harness_pinned_minute 5)"
harness_write_settings SelLang=2 AlarmStat=1 AlarmHour="$hour" AlarmMin="$minute" AlarmSound=0
start_clock
harness_window 'Alarm!' 20 >/dev/null || harness_fail "the alarm did not alert"
speak_call Speak
sleep 0.2
end_by INT "SIGINT with the alarm's alert up, speaking"

# ---- The session manager's word to end, with the module hanging ----
harness_write_settings SelLang=0
"$manager" --interact none --timeout 60 >"$HARNESS_DIR/manager.log" 2>&1 &
sm=$!
HARNESS_PIDS+=("$sm")
said() { grep -q "^$1" "$HARNESS_DIR/manager.log"; }
harness_wait_for 10 said SESSION_MANAGER= || harness_fail "the session manager did not start"
SESSION_MANAGER=$(sed -n 's/^SESSION_MANAGER=//p' "$HARNESS_DIR/manager.log") start_clock "$hang" "$hang/polyhora"
harness_wait_for 10 said registered || harness_fail "the program did not register"
speak_call Speak
sleep 0.5
kill -USR1 "$sm"
harness_wait_for 10 said save-yourself-done || harness_fail "no answer to the session manager while the module hangs"
[ -n "$(harness_setting AlarmInt)" ] || harness_fail "the session's end did not store the settings"
start=$(now_ms)
kill -USR1 "$sm"
harness_wait_for 10 sh -c "! kill -0 $app 2>/dev/null" || harness_fail "still running 10 s after the session manager's word"
echo "flood: the session manager's word to end, the module hanging: ended $(($(now_ms) - start)) ms after it"
wait "$app" || harness_fail "the session's end: exit status $?"
echo "flood: ok"
