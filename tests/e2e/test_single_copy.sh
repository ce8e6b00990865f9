#!/usr/bin/env bash
# One copy per session, and the command line. With trayer: a second start
# while the clock is hidden in the tray brings the window back and ends with
# status 0, leaving the first copy the only one; "polyhora --speak" is heard
# once through the running copy, and once without a copy, with no display at
# all; refused command lines end with 2, and --speak without a language or a
# sound server ends with 1 and one line, quickly. Each start of the program
# has its clock pinned by libfaketime to ten seconds before the new year, so
# that the running copy speaks just after midnight and a lone --speak just
# before it.
set -u
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1
cd "$moduledir" || exit 1

harness_pin_clock "2026-12-31 23:59:50" || exit 1
pinned() { "${HARNESS_PINNED[@]}" "$@"; }

# English is third in the sorted list of the shipped languages.
harness_write_settings GraphStat=1 TrayStat=0 SelLang=2

# ---- A second start brings the hidden window back ----
harness_spawn pinned "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window Polyhora 60) || harness_fail "no main window"
harness_wait_for 30 sh -c "xwininfo -root -tree | grep -q '\"polyhora\" \"polyhora\").*22x22'" ||
    harness_fail "no icon docked in the tray"
xdotool windowminimize "$main"
harness_wait_for 30 harness_is_hidden "$main" || harness_fail "the minimize did not hide the window"

pinned "$bindir/polyhora"
status=$?
[ "$status" -eq 0 ] || harness_fail "the second start ended with status $status"
harness_wait_for 30 harness_is_shown "$main" || harness_fail "the second start did not bring the window back"
harness_wait_for 30 sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# *//')\" = $(harness_hex "$main") ]" ||
    harness_fail "the window came back without the focus"
kill -0 "$app" 2>/dev/null || harness_fail "the first copy ended"
echo "single: the second start brought the window back and ended with 0"

# --show with the window shown keeps it shown.
pinned "$bindir/polyhora" --show || harness_fail "--show with a copy running failed"
harness_is_shown "$main" || harness_fail "--show hid the window"

# Minimized while a dialog is up: an ordinary minimize, since the icon takes
# no clicks behind a modal dialog; --show brings back both.
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+s
dialog=$(harness_window Settings 30) || harness_fail "Ctrl+S opened no Settings dialog"
xdotool windowminimize "$main"
sleep 1
harness_in_client_list "$main" || harness_fail "a minimize behind Settings took the window out of the taskbar"
pinned "$bindir/polyhora" --show || harness_fail "--show behind Settings failed"
harness_wait_for 30 harness_is_shown "$main" || harness_fail "--show did not bring the window back"
harness_wait_for 30 harness_is_viewable "$dialog" || harness_fail "--show did not bring Settings back"
xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
harness_wait_for 30 sh -c "! xdotool search --onlyvisible --name '^Settings\$'" ||
    harness_fail "Settings did not close"
[ "$(xdotool search --name '^Polyhora$' | wc -l)" -ge 1 ] || harness_fail "the window went"
echo "single: a minimize behind Settings stays in the taskbar; --show brings both back"

# ---- --speak with a copy running ----
# It returns once the phrase has been heard: what is recorded after its
# return is silence.
wav="$HARNESS_DIR/running.wav"
harness_record_start "$wav"
pinned "$bindir/polyhora" --speak
status=$?
sleep 0.6
harness_record_stop
[ "$status" -eq 0 ] || harness_fail "--speak with a copy running ended with $status"
n=$(harness_count_sounds "$wav" 1000)
sox "$wav" "$HARNESS_DIR/running-cut.wav" reverse silence 1 0.02 1% reverse 2>/dev/null
tail=$(awk -v a="$(soxi -D "$wav")" -v b="$(soxi -D "$HARNESS_DIR/running-cut.wav")" 'BEGIN { printf "%.2f", a - b }')
echo "single: --speak with a copy running: $n phrase(s) heard, ${tail} s of silence after its return and 0.6 s"
[ "$n" -eq 1 ] || harness_fail "--speak with a copy running was heard $n times"
awk -v t="$tail" 'BEGIN { exit !(t > 0.3) }' || harness_fail "--speak returned before its phrase was heard"

# ---- A copy that is stopped answers nothing ----
# --speak says the time itself and tells why; --show and a plain start say
# that a clock runs but does not answer, and end with 1; no second copy.
# The clock's own process: $app is the shell that started it pinned.
clock=$(xdotool getwindowpid "$main") || harness_fail "no process for the window"
windows=$(xdotool search --name '^Polyhora$' | wc -l)
kill -STOP "$clock"
wav="$HARNESS_DIR/stopped.wav"
harness_record_start "$wav"
start=$(date +%s%N)
pinned "$bindir/polyhora" --speak 2>"$HARNESS_DIR/err"
status=$?
end=$(date +%s%N)
sleep 0.5
harness_record_stop
n=$(harness_count_sounds "$wav" 1000)
echo "single: --speak with a stopped copy: status $status after $(((end - start) / 1000000)) ms, $n phrase(s) heard, '$(cat "$HARNESS_DIR/err")'"
[ "$status" -eq 0 ] || { kill -CONT "$clock"; harness_fail "--speak with a stopped copy ended with $status"; }
[ "$n" -eq 1 ] || { kill -CONT "$clock"; harness_fail "--speak with a stopped copy was heard $n times"; }
grep -q "does not answer" "$HARNESS_DIR/err" || { kill -CONT "$clock"; harness_fail "--speak did not tell of the stopped copy"; }
for args in --show ""; do
    start=$(date +%s%N)
    # shellcheck disable=SC2086
    pinned "$bindir/polyhora" $args >/dev/null 2>"$HARNESS_DIR/err"
    status=$?
    end=$(date +%s%N)
    echo "single: '${args:-a plain start}' with a stopped copy: status $status after $(((end - start) / 1000000)) ms, '$(cat "$HARNESS_DIR/err")'"
    if [ "$status" -ne 1 ] || [ "$(wc -l <"$HARNESS_DIR/err")" -ne 1 ] ||
        ! grep -q "A clock is already running but does not answer" "$HARNESS_DIR/err"; then
        kill -CONT "$clock"
        harness_fail "'${args:-a plain start}' with a stopped copy did not end with the one line and 1"
    fi
done
[ "$(xdotool search --name '^Polyhora$' | wc -l)" -eq "$windows" ] || { kill -CONT "$clock"; harness_fail "a second copy started"; }
kill -CONT "$clock"
harness_wait_for 30 pinned "$bindir/polyhora" --show || harness_fail "the copy did not answer again after it went on"

wmctrl -i -c "$main"
harness_wait_for 30 sh -c "! kill -0 $app" || harness_fail "the program did not end on close"

# ---- --speak without a copy: no display is needed, so no window can map ----
wav="$HARNESS_DIR/alone.wav"
harness_record_start "$wav"
pinned env -u DISPLAY "$bindir/polyhora" --speak
status=$?
sleep 0.5
harness_record_stop
[ "$status" -eq 0 ] || harness_fail "--speak without a copy ended with $status"
n=$(harness_count_sounds "$wav" 1000)
echo "single: --speak without a copy: $n phrase(s) heard"
[ "$n" -eq 1 ] || harness_fail "--speak without a copy was heard $n times"
# And with a display: still no window, and nothing stored.
before=$(md5sum <"$(harness_settings_file)")
pinned "$bindir/polyhora" --speak &
speaker=$!
while kill -0 "$speaker" 2>/dev/null; do
    xdotool search --name '^Polyhora$' >/dev/null 2>&1 && harness_fail "--speak opened a window"
    sleep 0.05
done
[ "$before" = "$(md5sum <"$(harness_settings_file)")" ] || harness_fail "--speak changed the settings"

# ---- Without a session bus every start runs a clock of its own ----
(
    export DBUS_SESSION_BUS_ADDRESS="unix:path=$HARNESS_DIR/no-bus-here"
    pinned "$bindir/polyhora" & first=$!
    harness_window Polyhora 60 >/dev/null || { kill $first; harness_fail "no window without a bus"; }
    pinned "$bindir/polyhora" --show & second=$!
    for _ in $(seq 600); do
        [ "$(xdotool search --onlyvisible --name '^Polyhora$' | wc -l)" -ge 2 ] && break
        kill -0 $second 2>/dev/null || break
        sleep 0.1
    done
    n=$(xdotool search --onlyvisible --name '^Polyhora$' | wc -l)
    kill -TERM $first $second 2>/dev/null
    wait $first $second 2>/dev/null
    [ "$n" -eq 2 ] || harness_fail "without a bus $n clocks ran, not 2"
) || exit 1
echo "single: without a session bus both starts run"
harness_write_settings GraphStat=1 TrayStat=0 SelLang=2

# ---- Refused and failing command lines ----
"$bindir/polyhora" --bogus >"$HARNESS_DIR/out" 2>"$HARNESS_DIR/err"
status=$?
[ "$status" -eq 2 ] || harness_fail "an unknown option ended with $status"
[ -s "$HARNESS_DIR/out" ] && harness_fail "an unknown option printed to standard output"
grep -q "Unknown option 'bogus'" "$HARNESS_DIR/err" || harness_fail "no reason for the refusal"
grep -q -- "--speak" "$HARNESS_DIR/err" || harness_fail "no usage on standard error"

fails_with_one_line() { # label expected-text command...
    local label=$1 text=$2 start end
    shift 2
    start=$(date +%s%N)
    "$@" >/dev/null 2>"$HARNESS_DIR/err"
    status=$?
    end=$(date +%s%N)
    [ "$status" -eq 1 ] || harness_fail "$label: status $status"
    [ "$(wc -l <"$HARNESS_DIR/err")" -eq 1 ] || { cat "$HARNESS_DIR/err" >&2; harness_fail "$label: not one line"; }
    grep -q "$text" "$HARNESS_DIR/err" || harness_fail "$label: $(cat "$HARNESS_DIR/err")"
    echo "single: $label: '$(cat "$HARNESS_DIR/err")' after $(((end - start) / 1000000)) ms"
}
fails_with_one_line "no sound server" "No sound server" \
    env PULSE_SERVER="unix:$HARNESS_DIR/nothing-here" "$bindir/polyhora" --speak
harness_write_settings SelLang=40
fails_with_one_line "no language" "No language loaded" "$bindir/polyhora" --speak
echo "single: ok"
