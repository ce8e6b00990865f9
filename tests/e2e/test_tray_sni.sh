#!/usr/bin/env bash
# The notification-area icon under a StatusNotifierItem host (our own watcher
# on a private session bus): the item registers with its tip, picture and
# menu; the host's activation brings a minimized window back where it was,
# with the focus, since such a host never sends a double-click; its context
# and secondary activations change nothing and open no menu of the program's
# own; "Exit" chosen in the exported menu ends the program with the hidden
# state stored, the next start hides at its first paint, and an activation
# clears the state again.
set -u
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
HARNESS_NO_TRAY=1 harness_start || exit 1
harness_session_bus || harness_fail "no session bus"

py=/usr/bin/python3
[ -x "$py" ] || py=python3
state="$HARNESS_DIR/sni-item"
harness_spawn "$py" "$here/sni_host.py" watch "$state"
watcher_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.kde.StatusNotifierWatcher | grep -q true
}
harness_wait_for 10 watcher_up || harness_fail "the watcher did not start"

host() { "$py" "$here/sni_host.py" call "$state" "$@"; }
item_registered() { [ -s "$state" ]; }
class=polyhora
no_popup() { [ -z "$(harness_popups "$class")" ]; }
focused() { [ "$(harness_active_window)" = "$(harness_hex "$main")" ]; }

cd "$moduledir" || exit 1
start_program() {
    harness_spawn "$bindir/polyhora"
    app=${HARNESS_PIDS[-1]}
}
wait_end() {
    harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "$1: the program did not end"
}
minimize() {
    xdotool windowminimize "$main"
    harness_wait_for 5 harness_is_hidden "$main" ||
        harness_fail "$1: the window is still shown after the minimize"
}
# A call the host makes must leave the window as it is and open no menu of
# the program's own: the host shows the exported menu itself.
call_changes_nothing() { # expected state (shown|hidden), host call...
    local want=$1; shift
    host "$@" || harness_fail "the item refused $*"
    sleep 0.7
    no_popup || harness_fail "$* opened a menu of the program's own"
    "harness_is_$want" "$main" || harness_fail "$* changed the window (not $want any more)"
}

# ---- First run ----
harness_write_settings GraphStat=1 TrayStat=0 WindowLeft=240 WindowTop=180
start_program
main=$(harness_window Polyhora 30) || harness_fail "no main window"
harness_wait_for 10 item_registered || harness_fail "no item registered with the watcher"
echo "sni: item $(cat "$state")"

tip=$(host tooltip) || harness_fail "no ToolTip"
[ "$tip" = "Horavox" ] || harness_fail "tip '$tip', not Horavox"
title=$(host prop Title) || harness_fail "no Title"
[ -n "$title" ] || harness_fail "empty Title"
pixmaps=$(host prop IconPixmap) || harness_fail "no IconPixmap"
[ -n "$pixmaps" ] || harness_fail "the item has no picture"
status=$(host prop Status)
[ "$status" = Active ] || harness_fail "Status '$status'"
echo "sni: ToolTip '$tip', Title '$title', IconPixmap $pixmaps, Status $status"

menu=$(host menu | tr '\n' '|') || harness_fail "no exported menu"
[ "$menu" = "Speak!|Speak the date|-|Alarm setup...|Settings...|Help/About...|-|Exit|" ] ||
    harness_fail "exported menu '$menu'"
echo "sni: exported menu $menu"

call_changes_nothing shown context 1000 10
call_changes_nothing shown secondary 1000 10

read -r px py_ < <(harness_frame_pos "$main")
minimize "first minimize"
call_changes_nothing hidden context 1000 10
call_changes_nothing hidden secondary 1000 10
echo "sni: ContextMenu and SecondaryActivate change nothing, shown or hidden"

host activate 1000 10 || harness_fail "the item refused Activate"
harness_wait_for 5 harness_is_shown "$main" || harness_fail "Activate did not restore"
read -r rx ry < <(harness_frame_pos "$main")
[ "$rx $ry" = "$px $py_" ] || harness_fail "restored at $rx $ry, not at $px $py_"
harness_wait_for 5 focused || harness_fail "the restored window has no focus"
echo "sni: Activate restores a minimized window at $rx $ry with the focus"

minimize "second minimize"
host click Exit || harness_fail "the exported menu refused Exit"
wait_end "Exit"
[ "$(harness_setting TrayStat)" = 1 ] ||
    harness_fail "Exit while hidden stored TrayStat '$(harness_setting TrayStat)'"
echo "sni: Exit from the exported menu while hidden ends the program with TrayStat 1"

# ---- Second run, on the stored settings: hidden at the first paint ----
harness_wait_for 10 sh -c "! [ -s '$state' ]" || harness_fail "the item stayed registered"
start_program
harness_wait_for 10 item_registered || harness_fail "no item on the second start"
main=$(harness_window_any Polyhora 15) || harness_fail "no main window on the second start"
harness_wait_for 10 harness_is_hidden "$main" || harness_fail "the stored TrayStat did not hide"
host activate 1000 10 || harness_fail "the item refused Activate"
harness_wait_for 5 harness_is_shown "$main" || harness_fail "Activate did not restore after the start"
read -r rx ry < <(harness_frame_pos "$main")
[ "$rx $ry" = "240 180" ] || harness_fail "restored at $rx $ry, not at the stored 240 180"
wmctrl -i -c "$main"
wait_end "close"
[ "$(harness_setting TrayStat)" = 0 ] || harness_fail "Activate did not clear TrayStat"
echo "sni: start hidden, Activate restores at the stored place and clears TrayStat"
echo "sni: ok"
