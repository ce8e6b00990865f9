#!/usr/bin/env bash
# "Start with the desktop": ticked in the Settings dialog, it writes the
# autostart entry; the session starts the clock from that entry the way GLib
# launches one (gio launch, as GNOME's session does), hidden in the tray when
# it was left there; cleared, it removes the entry.
set -u
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1
cd "$moduledir" || exit 1
command -v gio >/dev/null || harness_fail "gio (libglib2.0-bin) is not installed"

entry="$XDG_CONFIG_HOME/autostart/org.polyhora.Polyhora.desktop"
harness_write_settings GraphStat=1 TrayStat=0 SelLang=2 AnnStat=0 AlarmStat=0

# Opens Settings, toggles the box by its access key and closes with OK.
toggle_start_with_desktop() { # window
    xdotool windowactivate --sync "$1" key --clearmodifiers ctrl+s
    local dialog
    dialog=$(harness_window Settings 10) || harness_fail "Ctrl+S opened no Settings dialog"
    xdotool windowactivate --sync "$dialog" key --clearmodifiers alt+k
    sleep 0.3
    xdotool key --clearmodifiers Return
    harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Settings\$'" ||
        harness_fail "Settings did not close"
}

harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window Polyhora 15) || harness_fail "no main window"
[ -e "$entry" ] && harness_fail "an autostart entry is there before the box was ticked"
toggle_start_with_desktop "$main"
harness_wait_for 5 test -f "$entry" || harness_fail "ticking the box wrote no autostart entry"
desktop-file-validate "$entry" || harness_fail "the autostart entry is not a valid desktop entry"
echo "autostart: the box wrote $(grep -c . "$entry") lines to the autostart entry"
wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the program did not end on close"

# The session starts it, with the clock left hidden in the tray.
harness_write_settings GraphStat=1 TrayStat=1 SelLang=2 AnnStat=0 AlarmStat=0
(cd / && gio launch "$entry") || harness_fail "gio could not launch the autostart entry"
pid=
for _ in $(seq 100); do
    pid=$(gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.polyhora.Polyhora 2>/dev/null |
        sed -nE 's/^\(uint32 ([0-9]+),\)$/\1/p')
    [ -n "$pid" ] && break
    sleep 0.1
done
[ -n "$pid" ] || harness_fail "the autostart entry started no clock"
HARNESS_PIDS+=("$pid")
harness_wait_for 10 sh -c "xwininfo -root -tree | grep -q '\"polyhora\" \"polyhora\").*22x22'" ||
    harness_fail "the started clock docked no icon in the tray"
main=$(harness_window_any Polyhora 15) || harness_fail "the started clock has no main window"
harness_wait_for 10 harness_is_hidden "$main" || harness_fail "the clock left in the tray started shown"
[ "$(readlink "/proc/$pid/cwd")" = "$(pwd -P)" ] || harness_fail "the clock started in $(readlink "/proc/$pid/cwd")"
echo "autostart: the session's start found its languages and stayed in the tray"

# Back from the tray, the box is cleared again.
"$bindir/polyhora" --show || harness_fail "--show failed"
harness_wait_for 5 harness_is_shown "$main" || harness_fail "--show did not bring the window back"
toggle_start_with_desktop "$main"
harness_wait_for 5 sh -c "! test -e '$entry'" || harness_fail "clearing the box left the entry"
echo "autostart: clearing the box removed the entry"
wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $pid" || harness_fail "the program did not end on close"
echo "autostart: ok"
