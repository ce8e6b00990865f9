#!/usr/bin/env bash
# The clock under a headless Wayland compositor: test_wayland.sh BINDIR
# MODULEDIR weston|kwin|kwin-xwayland. Each compositor is asked only what it
# can show:
#   weston (native; no window list to read): a refused X connection falls
#     back to Wayland, and the stored place is the same after a start and
#     a close.
#   kwin (native, KWin's scripting over D-Bus minimizes the window and reads
#     its state): --show and the tray icon's activation bring a
#     compositor-minimized window back, active; the stored place is the same
#     after a close through the compositor.
#   kwin-xwayland (the clock's own choice in a session with Xwayland): the
#     stored place is applied and stored back, a compositor minimize hides
#     the window in the tray and --show brings it back, active.
set -u
bindir=$1
moduledir=$2
compositor=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
. "$here/wayland.sh"
wl_start "$compositor"
cd "$moduledir" || exit 1

harness_write_settings GraphStat=1 TrayStat=0 SelLang=2 AnnStat=0 AlarmStat=0 \
    WindowLeft=222 WindowTop=333
# python3-dbus is a Debian package: the system's own interpreter.
py=/usr/bin/python3
[ -x "$py" ] || py=python3
stored_place() { echo "$(harness_setting WindowLeft),$(harness_setting WindowTop)"; }

start_clock() { # environment assignments...
    harness_spawn env "$@" "$bindir/polyhora"
    pid=
    for _ in $(seq 600); do
        pid=$(wl_clock_pid)
        [ -n "$pid" ] && break
        sleep 0.1
    done
    [ -n "$pid" ] || harness_fail "the clock did not start under $compositor"
    HARNESS_PIDS+=("$pid")
}
# Both the stored place and all the rest written at the close.
check_closed_with_place() { # place
    harness_wait_for 30 sh -c "! kill -0 $pid" || harness_fail "the clock did not end"
    [ -n "$(harness_setting TimerInt)" ] || harness_fail "the close stored no settings"
    [ "$(stored_place)" = "$1" ] || harness_fail "the stored place is $(stored_place), not $1"
}
tray_host() {
    harness_spawn "$py" "$here/sni_host.py" watch "$HARNESS_DIR/sni"
    harness_wait_for 30 gdbus call --session --dest org.freedesktop.DBus \
        --object-path /org/freedesktop/DBus --method org.freedesktop.DBus.GetNameOwner \
        org.kde.StatusNotifierWatcher || harness_fail "the tray host did not start"
}
# The bounds are generous: each is the end of a wait for an event, passed at
# once when it comes, and a busy machine may hold a process for seconds.
wait_state() { # field-pattern seconds
    local state end=$((SECONDS + $2))
    while :; do
        state=$(kwin_window_state Polyhora)
        [[ "$state" =~ $1 ]] && { echo "$state"; return 0; }
        [ $SECONDS -lt $end ] || break
        sleep 0.2
    done
    echo "$state"
    return 1
}
# Hidden in the tray: KWin answered, and has no such window.
no_clock_window() {
    local state
    state=$(kwin_window_state Polyhora) && [ -z "$state" ]
}

case "$compositor" in
weston)
    # A display no X server listens on: the X11 choice must fall back.
    start_clock -u QT_QPA_PLATFORM DISPLAY=:$((90000 + $$ % 9000))
    sleep 2
    kill -0 "$pid" 2>/dev/null || harness_fail "the clock ended where the X server refused it"
    grep -q libqwayland "/proc/$pid/maps" || harness_fail "the clock does not run on Wayland"
    echo "wayland/weston: a refused X connection fell back to the Wayland platform"
    kill -TERM "$pid"
    check_closed_with_place 222,333
    echo "wayland/weston: the stored place stayed 222,333 after a start and a close"
    ;;
kwin)
    tray_host
    start_clock QT_QPA_PLATFORM=wayland
    state=$(wait_state '^false true' 60) || harness_fail "KWin shows no active clock window: '$state'"
    echo "wayland/kwin: shown, 'minimized active x y' = $state"
    kwin_window_do Polyhora minimize || harness_fail "KWin had no clock window to minimize"
    state=$(wait_state '^true' 30) || harness_fail "KWin did not minimize the window: '$state'"
    "$bindir/polyhora" --show || harness_fail "--show failed"
    state=$(wait_state '^false true' 30) ||
        harness_fail "--show did not bring back the compositor-minimized window: '$state'"
    echo "wayland/kwin: --show brought a compositor-minimized window back: $state"
    harness_wait_for 30 test -s "$HARNESS_DIR/sni" || harness_fail "no icon registered with the tray host"
    kwin_window_do Polyhora minimize || harness_fail "KWin had no clock window to minimize"
    state=$(wait_state '^true' 30) || harness_fail "KWin did not minimize the window: '$state'"
    "$py" "$here/sni_host.py" call "$HARNESS_DIR/sni" activate 10 10 ||
        harness_fail "the tray host could not activate the icon"
    state=$(wait_state '^false true' 30) ||
        harness_fail "the tray icon did not bring back the compositor-minimized window: '$state'"
    echo "wayland/kwin: the tray icon's activation brought it back: $state"
    kwin_window_do Polyhora close || harness_fail "KWin had no clock window to close"
    check_closed_with_place 222,333
    echo "wayland/kwin: the stored place stayed 222,333 after a close"
    ;;
kwin-xwayland)
    tray_host
    start_clock -u QT_QPA_PLATFORM
    state=$(wait_state '^false true' 60) || harness_fail "KWin shows no active clock window: '$state'"
    read -r _ _ x y <<<"$state"
    [ "$x,$y" = 222,333 ] || harness_fail "the window opened at $x,$y, not at the stored 222,333"
    echo "wayland/kwin-xwayland: opened at the stored place: $state"
    harness_wait_for 30 test -s "$HARNESS_DIR/sni" || harness_fail "no icon registered with the tray host"
    kwin_window_do Polyhora minimize || harness_fail "KWin had no clock window to minimize"
    harness_wait_for 30 no_clock_window ||
        harness_fail "a compositor minimize did not hide the window in the tray"
    echo "wayland/kwin-xwayland: a compositor minimize hid the window in the tray"
    "$bindir/polyhora" --show || harness_fail "--show failed"
    state=$(wait_state '^false true' 30) || harness_fail "--show did not bring the window back: '$state'"
    echo "wayland/kwin-xwayland: --show brought it back: $state"
    read -r _ _ x y <<<"$state"
    kwin_window_do Polyhora close || harness_fail "KWin had no clock window to close"
    check_closed_with_place "$x,$y"
    echo "wayland/kwin-xwayland: the place stored at the close is the window's, $x,$y"
    ;;
esac
echo "wayland/$compositor: ok"
