#!/usr/bin/env bash
# D-Bus activation, as launchers use it: on a private session bus whose
# service folder holds the built .service file, org.freedesktop.Application
# calls start the clock with no copy running and show its window; the desktop
# entry's actions run by name ("speak" is heard once at the null sink, "show"
# brings the window back from the tray), an unknown one is refused, and the
# clock's own Show and Speak still answer scripts.
set -u
bindir=$1
moduledir=$2
service_file=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1

# English is third in the sorted list of the shipped languages.
harness_write_settings GraphStat=1 TrayStat=0 SelLang=2 AnnStat=0 AlarmStat=0

# A bus of its own that finds the built service file among the user's.
export XDG_DATA_HOME="$HARNESS_DIR/data"
mkdir -p "$XDG_DATA_HOME/dbus-1/services"
cp "$service_file" "$XDG_DATA_HOME/dbus-1/services/" || harness_fail "no built service file"
harness_session_bus || harness_fail "no private session bus"
# The started clock's time is pinned, so that what it says does not depend
# on the hour the test runs at.
harness_pin_clock "2026-06-15 10:29:50" || exit 1
env_dict="{"
for kv in "${HARNESS_PINNED[@]:1}"; do env_dict+="'${kv%%=*}': '${kv#*=}', "; done
env_dict="${env_dict%, }}"
gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.UpdateActivationEnvironment "$env_dict" >/dev/null ||
    harness_fail "the bus took no activation environment"

app_call() { # method args...
    gdbus call --session --dest org.polyhora.Polyhora --object-path /org/polyhora/Polyhora \
        --method "$@"
}

# ---- Activate with no copy running starts one ----
app_call org.freedesktop.Application.Activate "{}" >/dev/null ||
    harness_fail "Activate with no clock running failed"
pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.polyhora.Polyhora |
    sed -E 's/^\(uint32 ([0-9]+),\)$/\1/')
[ -n "$pid" ] || harness_fail "no process owns the clock's name"
HARNESS_PIDS+=("$pid")
main=$(harness_window Polyhora 15) || harness_fail "Activate started no window"
harness_wait_for 5 harness_is_shown "$main" || harness_fail "the started clock is not shown"
echo "activation: Activate started the clock (pid $pid) and showed its window"

# ---- The desktop entry's actions, by name ----
wav="$HARNESS_DIR/speak.wav"
harness_record_start "$wav"
app_call org.freedesktop.Application.ActivateAction speak "[]" "{}" >/dev/null ||
    harness_fail "ActivateAction speak failed"
sleep 4
harness_record_stop
n=$(harness_count_sounds "$wav" 1000)
echo "activation: ActivateAction('speak'): $n phrase(s) heard"
[ "$n" -eq 1 ] || harness_fail "ActivateAction('speak') was heard $n times"

harness_wait_for 10 sh -c "xwininfo -root -tree | grep -q '\"polyhora\" \"polyhora\").*22x22'" ||
    harness_fail "no icon docked in the tray"
xdotool windowminimize "$main"
harness_wait_for 5 harness_is_hidden "$main" || harness_fail "the minimize did not hide the window"
app_call org.freedesktop.Application.ActivateAction show "[]" \
    "{'desktop-startup-id': <'launcher-1_TIME0'>}" >/dev/null ||
    harness_fail "ActivateAction show failed"
harness_wait_for 5 harness_is_shown "$main" || harness_fail "ActivateAction('show') did not bring the window back"
echo "activation: ActivateAction('show') brought the window back from the tray"

if app_call org.freedesktop.Application.ActivateAction dance "[]" "{}" 2>"$HARNESS_DIR/err"; then
    harness_fail "an unknown action was taken"
fi
grep -q InvalidArgs "$HARNESS_DIR/err" || harness_fail "an unknown action gave: $(cat "$HARNESS_DIR/err")"
app_call org.polyhora.Polyhora.Show >/dev/null || harness_fail "the clock's own Show failed"
kill -0 "$pid" 2>/dev/null || harness_fail "the clock ended"
echo "activation: an unknown action is refused; the clock's own Show still answers"

wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $pid" || harness_fail "the program did not end on close"
echo "activation: ok"
