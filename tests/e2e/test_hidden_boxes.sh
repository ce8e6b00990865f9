#!/usr/bin/env bash
# A box closed while the window is hidden in the tray does not end the
# program. With no language loaded, the announcement at noon raises "No
# language loaded"; once it is closed the clock still runs, and the alarm due
# a minute later still rings. Meanwhile the alarm dialog opened from the tray
# menu shows its field check's box; closing that leaves the clock running and
# hidden too. The alert refuses the window manager's close request as it
# refuses Esc, and stays on screen when minimized; SIGTERM with it up still
# ends the program and stores the settings.
# The clock is pinned with libfaketime just before noon on the last day of a
# month.
set -u
bindir=$1
moduledir=$2
. "$(dirname "$0")/harness.sh"
harness_start || exit 1
cd "$moduledir" || exit 1

faketime_lib=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1)
[ -n "$faketime_lib" ] || harness_fail "libfaketime is not installed"

# SelLang 40 selects nothing: no module, so speaking shows the box.
harness_write_settings GraphStat=1 TrayStat=1 SelLang=40 AnnStat=1 AnnMin=60 \
    AlarmStat=1 AlarmHour=12 AlarmMin=1 AlarmInt=60 EuroStat=1
LD_PRELOAD="$faketime_lib" FAKETIME="@2026-01-31 11:59:50" harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}

# The module's load failure comes first, at the start.
box=$(harness_window Error 15) || harness_fail "no load failure box"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Error\$'" ||
    harness_fail "the load failure box did not close"
main=$(harness_window_any Polyhora 10) || harness_fail "no main window"
harness_wait_for 10 harness_is_hidden "$main" || harness_fail "the stored state did not hide the window"

box=$(harness_window Error 20) || harness_fail "no box from the noon announcement"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Error\$'" ||
    harness_fail "the announcement's box did not close"
sleep 1
kill -0 "$app" 2>/dev/null || harness_fail "closing the box ended the program"
echo "hidden: the announcement's box closed, the program runs on"

# The alarm dialog from the tray menu while hidden: its field check's box.
icon=$(harness_tray_icon polyhora)
[ -n "$icon" ] || harness_fail "no icon in the tray"
read -r cx cy < <(harness_centre "$icon")
xdotool mousemove "$cx" "$cy" click 3
has_popup() { [ -n "$(harness_popups polyhora)" ]; }
harness_wait_for 5 has_popup || harness_fail "no menu on the icon while hidden"
xdotool key Down Down Return
dialog=$(harness_window "Alarm settings" 10) || harness_fail "Alarm setup... opened no dialog"
xdotool windowactivate --sync "$dialog" key --clearmodifiers Tab x
box=$(harness_window Error 10) || harness_fail "no box for a letter in the hour"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Error\$'" ||
    harness_fail "the field check's box did not close"
xdotool windowactivate --sync "$dialog" key --clearmodifiers Escape
harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Alarm settings\$'" ||
    harness_fail "the alarm dialog did not close"
sleep 1
kill -0 "$app" 2>/dev/null || harness_fail "closing the field check's box ended the program"
harness_is_hidden "$main" || harness_fail "the dialog brought the window back"
echo "hidden: the alarm dialog's box closed, the program runs on"

alert=$(harness_window "Alarm!" 75) || harness_fail "the alarm after the box did not ring"
echo "hidden: the alarm rang"
wmctrl -i -c "$alert"
xdotool windowactivate --sync "$alert" key --clearmodifiers alt+F4 2>/dev/null
sleep 1
harness_is_viewable "$alert" || harness_fail "a close request closed the alert"
# Nor does it minimize away: it rings on, so it stays in front.
xdotool windowminimize "$alert"
sleep 1
harness_is_viewable "$alert" || harness_fail "the alert was minimized away"
rm -f "$(harness_settings_file)"
# SIGTERM with the alert still up: the program ends, and stores.
kill -TERM "$app"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the program did not end on SIGTERM with the alert up"
[ "$(harness_setting TrayStat)" = 1 ] || harness_fail "the settings were not stored"
[ "$(harness_setting AlarmMin)" = 1 ] || harness_fail "the alarm setting was not stored"
echo "hidden: ok"
