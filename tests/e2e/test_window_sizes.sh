#!/usr/bin/env bash
# The client area keeps its size whatever frame the window manager draws:
# 292 x 166 after start, 134 x 35 compact, 292 x 166 again after leaving
# compact mode, under openbox's default theme and under one with a tall
# title and a wide border. The frame's corner stays put through the
# switches, and leaving compact mode ends stay-on-top even when OnTop was
# turned off in the meantime.
set -u
bindir=$1
moduledir=$2
. "$(dirname "$0")/harness.sh"

client_size() { # window id -> "W H"
    xwininfo -id "$1" | sed -n 's/^ *Width: *\([0-9]*\).*/\1/p; s/^ *Height: *\([0-9]*\).*/\1/p' |
        tr '\n' ' ' | sed 's/ $//'
}
expect_size() { # window id, "W H", what
    for _ in $(seq 300); do
        [ "$(client_size "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    harness_fail "$theme: $3: client area $(client_size "$1"), not $2"
}
on_top() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE; }
not_on_top() { ! on_top "$1"; }
# The window's menu by keyboard: Up lands on its last enabled entry, "Make
# display minimized" in normal mode and "Make display normal" in compact mode.
switch_mode() { xdotool windowactivate --sync "$1" key --clearmodifiers shift+F10 Up Return; }

run_theme() {
    harness_start || exit 1
    cd "$moduledir" || exit 1
    harness_write_settings GraphStat=0 DateStat=1 OnTop=1 WindowLeft=100 WindowTop=100
    harness_spawn "$bindir/polyhora"
    local app=${HARNESS_PIDS[-1]} main compact corner
    main=$(harness_window "Polyhora" 60) || harness_fail "$theme: no main window"
    expect_size "$main" "292 166" "after start"
    corner=$(harness_frame_pos "$main")

    switch_mode "$main"
    compact=$(harness_window "Clock" 30) || harness_fail "$theme: compact mode did not start"
    expect_size "$compact" "134 35" "compact"
    [ "$(harness_frame_pos "$compact")" = "$corner" ] ||
        harness_fail "$theme: compact window moved from $corner to $(harness_frame_pos "$compact")"
    harness_wait_for 30 on_top "$compact" || harness_fail "$theme: compact window not on top"

    # OnTop off while compact, through the settings dialog: from the first
    # box, past "Show date" ("24 hr format" is unavailable with the text
    # display), untick "Small window always on top" and press OK.
    xdotool windowactivate --sync "$compact" key --clearmodifiers ctrl+s
    local dialog
    dialog=$(harness_window "Settings" 30) || harness_fail "$theme: no settings dialog"
    xdotool windowactivate --sync "$dialog" key --clearmodifiers Tab Tab space Return
    harness_wait_for 30 sh -c "! xdotool search --onlyvisible --name '^Settings\$'" ||
        harness_fail "$theme: settings dialog stayed"

    switch_mode "$compact"
    main=$(harness_window "Polyhora" 30) || harness_fail "$theme: normal mode did not come back"
    expect_size "$main" "292 166" "back to normal"
    [ "$(harness_frame_pos "$main")" = "$corner" ] || harness_fail "$theme: normal window moved"
    harness_wait_for 30 not_on_top "$main" || harness_fail "$theme: normal window still on top"

    kill -TERM "$app"
    harness_wait_for 30 sh -c "! kill -0 $app" || harness_fail "$theme: program did not end"
    [ "$(harness_setting OnTop)" = 0 ] || harness_fail "$theme: OnTop was not turned off"
    echo "window sizes, $theme: ok"
    harness_stop
}

theme="default theme"
run_theme
theme="tall title"
HARNESS_OPENBOX_RC="$(cd "$(dirname "$0")" && pwd)/fixtures/openbox/tall-title-rc.xml"
run_theme
