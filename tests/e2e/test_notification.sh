#!/usr/bin/env bash
# The alarm as a desktop notification too, through a notification server of
# the test's own: none while the window is shown; exactly one, urgent, with a
# "Stop" button, when the alarm rings while the clock is hidden in the tray;
# pressing Stop confirms the alarm (the alert closes, the signals stop) and
# the notification is withdrawn.
set -u
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1
export CANBERRA_DRIVER=pulse
cd "$moduledir" || exit 1
# python3-dbus is a Debian package: the system's own interpreter.
py=/usr/bin/python3
[ -x "$py" ] || py=python3

log="$HARNESS_DIR/notifications.log"
: >"$log"
harness_spawn "$py" "$here/notify_server.py" "$log"
harness_wait_for 10 gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetNameOwner org.freedesktop.Notifications ||
    harness_fail "the notification server did not start"

tone="$HARNESS_DIR/tone.wav"
sox -n -r 16000 -c 1 -b 16 "$tone" synth 0.25 sine 880 vol 0.8 2>/dev/null ||
    harness_fail "sox could not make the tone"

# Starts the clock with the alarm due within seconds; sets app and alert.
ring() { # TrayStat
    harness_pin_clock "2026-03-10 07:29:05" || exit 1
    local h m
    read -r h m <<<"$(harness_pinned_minute 8)"
    harness_write_settings GraphStat=1 "TrayStat=$1" SelLang=2 AnnStat=0 AlarmStat=1 \
        "AlarmHour=$h" "AlarmMin=$m" AlarmInt=1 AlarmSound=1 "WaveFileName=$tone"
    harness_spawn "${HARNESS_PINNED[@]}" "$bindir/polyhora"
    app=${HARNESS_PIDS[-1]}
    alert=$(harness_window "Alarm!" 20) || harness_fail "no alert (TrayStat $1)"
}
notices() { grep -c '"call": "Notify"' "$log"; }

# ---- Shown: the alert only ----
ring 0
sleep 1
[ "$(notices)" -eq 0 ] || harness_fail "a notification came while the window was shown: $(cat "$log")"
xdotool windowactivate --sync "$alert" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Alarm!\$'" ||
    harness_fail "the alert did not close on Return"
echo "notification: none while the window is shown"
kill -TERM "$app"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the clock did not end"

# ---- Hidden in the tray: one notification, and Stop confirms ----
ring 1
harness_wait_for 5 sh -c "[ \$(grep -c '\"call\": \"Notify\"' '$log') -ge 1 ]" ||
    harness_fail "no notification while the clock was hidden"
sleep 1
[ "$(notices)" -eq 1 ] || harness_fail "$(notices) notifications for one alarm: $(cat "$log")"
note=$(grep '"call": "Notify"' "$log")
echo "notification: $note"
"$py" - "$note" <<'PY' || harness_fail "the notification is not as it should be"
import json, sys
n = json.loads(sys.argv[1])
assert n["summary"] == "Alarm!", n
assert n["body"] == "Your alarm time has arrived!", n
assert n["actions"] == ["stop", "Stop"], n
assert n["urgency"] == 2 and n["urgency_is_byte"], n
assert n["desktop_entry"] == "org.polyhora.Polyhora", n
assert n["timeout"] == 0, n
PY
id=$(sed -nE 's/.*"id": ([0-9]+).*/\1/p' <<<"$note")
wav="$HARNESS_DIR/after-stop.wav"
gdbus call --session --dest org.freedesktop.Notifications --object-path /org/freedesktop/Notifications \
    --method org.polyhora.Test.Invoke "$id" stop >/dev/null || harness_fail "the server could not press Stop"
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Alarm!\$'" ||
    harness_fail "Stop in the notification did not confirm the alarm"
grep -q "\"call\": \"CloseNotification\", \"id\": $id" "$log" ||
    harness_wait_for 3 grep -q "\"call\": \"CloseNotification\", \"id\": $id" "$log" ||
    harness_fail "the notification was not withdrawn"
# A tone already started plays on to its end (a quarter of a second).
sleep 0.5
harness_record_start "$wav"
sleep 2.5
harness_record_stop
n=$(harness_count_sounds "$wav")
echo "notification: Stop confirmed the alarm; $n signal(s) heard in the 2.5 s after it"
[ "$n" -eq 0 ] || harness_fail "the signals went on after Stop"
kill -0 "$app" 2>/dev/null || harness_fail "the clock ended"
[ "$(notices)" -eq 1 ] || harness_fail "more notifications came: $(cat "$log")"
echo "notification: ok"
