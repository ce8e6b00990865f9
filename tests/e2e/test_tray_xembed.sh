#!/usr/bin/env bash
# The notification-area icon in an XEmbed tray (trayer): the icon docks with
# its tip; a minimize through the window manager hides the window and its
# taskbar entry; the icon's menu opens on a right click only while hidden; a
# double-click brings the window back where it was, with the focus; "Exit"
# from the menu ends the program and remembers the hidden state, which the
# next start with the graphical display acts on and the text display does not.
set -u
bindir=$1
moduledir=$2
. "$(dirname "$0")/harness.sh"
harness_start || exit 1
cd "$moduledir" || exit 1

class=polyhora

start_program() {
    harness_spawn "$bindir/polyhora"
    app=${HARNESS_PIDS[-1]}
}

tray_icon() {
    local id
    for _ in $(seq 100); do
        id=$(harness_tray_icon "$class")
        [ -n "$id" ] && harness_is_viewable "$id" && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

right_click_icon() {
    read -r cx cy < <(harness_centre "$icon")
    xdotool mousemove "$cx" "$cy" click 3
}

double_click_icon() {
    read -r cx cy < <(harness_centre "$icon")
    xdotool mousemove "$cx" "$cy" click --repeat 2 --delay 80 1
}

has_popup() { [ -n "$(harness_popups "$class")" ]; }
no_popup() { ! has_popup; }
has_tip() { [ -n "$(harness_tooltips "$class")" ]; }
no_tip() { ! has_tip; }
focused() { [ "$(harness_active_window)" = "$(harness_hex "$main")" ]; }

minimize() {
    xdotool windowminimize "$main"
    harness_wait_for 5 harness_is_hidden "$main" ||
        harness_fail "$1: the window is still shown after the minimize"
}

wait_end() {
    harness_wait_for 10 sh -c "! kill -0 $app" || harness_fail "$1: the program did not end"
}

# ---- First run: graphical display, shown at the start ----
harness_write_settings GraphStat=1 TrayStat=0 WindowLeft=240 WindowTop=180
start_program
main=$(harness_window Polyhora 15) || harness_fail "no main window"
icon=$(tray_icon) || harness_fail "no icon docked in the tray"
echo "xembed: icon $icon docked"

# The tip shows when the pointer rests on the icon.
read -r cx cy < <(harness_centre "$icon")
xdotool mousemove "$cx" "$cy" sleep 0.2 mousemove $((cx + 1)) "$cy"
harness_wait_for 5 has_tip || harness_fail "no tip on the icon"
xdotool mousemove 500 600
harness_wait_for 5 no_tip

# While the window is shown a right click opens nothing.
right_click_icon
sleep 1
has_popup && harness_fail "the menu opened while the window is shown"
harness_is_shown "$main" || harness_fail "a right click changed the window"

read -r px py < <(harness_frame_pos "$main")
minimize "first minimize"
echo "xembed: minimized, out of the taskbar list"

# While hidden it opens the menu; Escape closes it without a choice.
right_click_icon
harness_wait_for 5 has_popup || harness_fail "no menu on a right click while hidden"
# At the cursor: its top edge at the pointer, moved left only as far as the
# screen's edge needs.
menu=$(harness_popups "$class" | head -n1)
eval "$(xdotool getwindowgeometry --shell "$menu" | grep -E '^(X|Y|WIDTH)=')"
[ "$Y" = "$cy" ] && [ "$X" -le "$cx" ] && [ $((X + WIDTH)) -ge "$cx" ] ||
    harness_fail "menu at $X,$Y (width $WIDTH), not at the cursor $cx,$cy"
xdotool key Escape
harness_wait_for 5 no_popup || harness_fail "the menu did not close on Escape"
harness_is_hidden "$main" || harness_fail "the menu brought the window back"
echo "xembed: right click opens the menu only while hidden"

double_click_icon
harness_wait_for 5 harness_is_shown "$main" || harness_fail "a double-click did not restore"
read -r rx ry < <(harness_frame_pos "$main")
[ "$rx $ry" = "$px $py" ] || harness_fail "restored at $rx $ry, not at $px $py"
harness_wait_for 5 focused ||
    harness_fail "the restored window has no focus"
echo "xembed: double-click restores at $rx $ry with the focus"

# Hidden again, "Exit" is the menu's last item.
minimize "second minimize"
right_click_icon
harness_wait_for 5 has_popup || harness_fail "no menu for Exit"
xdotool key Up Return
wait_end "Exit"
[ "$(harness_setting TrayStat)" = 1 ] || harness_fail "Exit while hidden stored TrayStat '$(harness_setting TrayStat)'"
echo "xembed: Exit while hidden ends the program with TrayStat 1"

# ---- Second run: the stored hidden state hides at the first paint ----
spy="$HARNESS_DIR/clients"
harness_spawn sh -c 'exec stdbuf -oL xprop -root -spy _NET_CLIENT_LIST' >"$spy"
spypid=${HARNESS_PIDS[-1]}
start_program
main=$(harness_window_any Polyhora 15) || harness_fail "no main window on the second start"
hex=$(harness_hex "$main")
harness_wait_for 10 grep -qi "$hex" "$spy" || harness_fail "the window never showed on the second start"
harness_wait_for 10 harness_is_hidden "$main" || harness_fail "the stored TrayStat did not hide the window"
kill "$spypid"
icon=$(tray_icon) || harness_fail "no icon on the second start"
echo "xembed: TrayStat 1 with the graphical display: shown, then hidden at the first paint"

double_click_icon
harness_wait_for 5 harness_is_shown "$main" || harness_fail "a double-click did not restore after the start"
read -r rx ry < <(harness_frame_pos "$main")
[ "$rx $ry" = "240 180" ] || harness_fail "restored at $rx $ry, not at the stored 240 180"
sleep 0.5
harness_is_shown "$main" || harness_fail "the window hid again after the restore"
wmctrl -i -c "$main"
wait_end "close after restore"
[ "$(harness_setting TrayStat)" = 0 ] || harness_fail "the double-click did not clear TrayStat"
echo "xembed: double-click after the start hide restores at the stored place, TrayStat 0"

# ---- Third run: the text display stays visible ----
harness_write_settings GraphStat=0 TrayStat=1
start_program
main=$(harness_window Polyhora 15) || harness_fail "no main window with the text display"
harness_wait_for 5 harness_is_shown "$main" || harness_fail "text display: the window is not managed"
sleep 1.5
harness_is_shown "$main" || harness_fail "text display: TrayStat hid the window"
wmctrl -i -c "$main"
wait_end "text display close"
[ "$(harness_setting TrayStat)" = 1 ] || harness_fail "text display: TrayStat not kept"
echo "xembed: TrayStat 1 with the text display: stays visible, TrayStat kept"
echo "xembed: ok"
