#!/usr/bin/env bash
# Without a notification area nothing hides: a stored hidden state shows the
# window at the start, a minimize leaves it in the taskbar's list marked
# hidden, and the close stores TrayStat "0". A tray that starts later takes
# the icon, and from then on a minimize hides into it.
set -u
bindir=$1
moduledir=$2
. "$(dirname "$0")/harness.sh"
HARNESS_NO_TRAY=1 harness_start || exit 1
cd "$moduledir" || exit 1

harness_write_settings GraphStat=1 TrayStat=1
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window Polyhora 30) || harness_fail "the stored hidden state hid the window"
sleep 1
harness_is_shown "$main" || harness_fail "the window did not stay shown"

xdotool windowminimize "$main"
harness_wait_for 15 sh -c "xprop -id $main _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN" ||
    harness_fail "the window is not marked minimized"
sleep 0.5
harness_in_client_list "$main" || harness_fail "the minimize took the window out of the taskbar"
echo "no-tray: minimized, still in the taskbar list"

# Back from the taskbar, then closed: nothing was hidden in a tray.
xdotool windowactivate --sync "$main"
harness_wait_for 15 harness_is_shown "$main" || harness_fail "the window did not come back"
wmctrl -i -c "$main"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the program did not end on close"
[ "$(harness_setting TrayStat)" = 0 ] || harness_fail "TrayStat stored as $(harness_setting TrayStat)"
echo "no-tray: TrayStat stored as 0"

# A tray that starts after the program: the next minimize hides into it.
harness_spawn "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window Polyhora 30) || harness_fail "no main window"
harness_spawn trayer --edge top --align right --widthtype pixel --width 100 \
    --heighttype pixel --height 24 --transparent false
harness_wait_for 20 sh -c "xwininfo -root -tree | grep -q '\"polyhora\" \"polyhora\").*22x22'" ||
    harness_fail "the icon did not dock in the late tray"
xdotool windowminimize "$main"
harness_wait_for 15 harness_is_hidden "$main" || harness_fail "the minimize did not hide into the late tray"
kill -TERM "$app"
harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "the program did not end on SIGTERM"
[ "$(harness_setting TrayStat)" = 1 ] || harness_fail "TrayStat stored as $(harness_setting TrayStat)"
echo "no-tray: ok"
