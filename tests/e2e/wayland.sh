#!/usr/bin/env bash
# Shared set-up for the end-to-end tests under a headless Wayland
# compositor: weston (headless back end) or KWin (--virtual, natively or with
# Xwayland), each with a private session bus and runtime folder, all stopped
# by PID however the test ends. Source it after harness.sh, then call
# wl_start weston|kwin|kwin-xwayland. A compositor that cannot run here makes
# the test skip (exit 77) with a message.

wl_skip() { harness_log "SKIP: $*"; exit 77; }

wl_start() { # weston | kwin | kwin-xwayland
    harness_private_dirs /tmp/polyhora-wl.XXXXXX
    unset DISPLAY QT_QPA_PLATFORM
    unset QT_QPA_PLATFORMTHEME XDG_SESSION_TYPE
    harness_session_bus || wl_skip "no private session bus (dbus-daemon)"
    local socket="polyhora-wl-$$"
    case "$1" in
    weston)
        command -v weston >/dev/null || wl_skip "weston is not installed"
        harness_spawn weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
            --width=1024 --height=768 >"$HARNESS_DIR/compositor.log" 2>&1
        ;;
    kwin | kwin-xwayland)
        local kwin
        kwin=$(command -v kwin_wayland) || wl_skip "kwin_wayland (kwin-wayland) is not installed"
        # Its file capability cannot be granted in a container: a copy
        # without it runs the same.
        if ! "$kwin" --version >/dev/null 2>&1; then
            cp "$kwin" "$HARNESS_DIR/kwin_wayland" && kwin="$HARNESS_DIR/kwin_wayland"
            "$kwin" --version >/dev/null 2>&1 || wl_skip "kwin_wayland does not run here"
        fi
        local args=(--virtual --socket "$socket" --no-lockscreen --no-global-shortcuts
            --no-kactivities --width 1024 --height 768)
        [ "$1" = kwin-xwayland ] && args+=(--xwayland)
        # KWin's session: it tells the test its displays and waits.
        cat >"$HARNESS_DIR/session.sh" <<SESSION
#!/bin/sh
echo \$\$ >"$HARNESS_DIR/session.pid"
env | grep -E '^(DISPLAY|WAYLAND_DISPLAY|XAUTHORITY)=' >"$HARNESS_DIR/session.env.part"
mv "$HARNESS_DIR/session.env.part" "$HARNESS_DIR/session.env"
exec sleep 3600
SESSION
        chmod +x "$HARNESS_DIR/session.sh"
        harness_spawn "$kwin" "${args[@]}" --exit-with-session "$HARNESS_DIR/session.sh" \
            >"$HARNESS_DIR/compositor.log" 2>&1
        harness_wait_for 60 test -f "$HARNESS_DIR/session.env" ||
            { tail -5 "$HARNESS_DIR/compositor.log" >&2; wl_skip "KWin did not start its session"; }
        HARNESS_PIDS+=("$(cat "$HARNESS_DIR/session.pid")")
        if [ "$1" = kwin-xwayland ]; then
            local display
            display=$(sed -n 's/^DISPLAY=//p' "$HARNESS_DIR/session.env")
            [ -n "$display" ] || wl_skip "KWin started no Xwayland"
            export DISPLAY=$display
            local xauth
            xauth=$(sed -n 's/^XAUTHORITY=//p' "$HARNESS_DIR/session.env")
            [ -n "$xauth" ] && export XAUTHORITY=$xauth
        fi
        ;;
    *) harness_fail "unknown compositor $1" ;;
    esac
    harness_wait_for 60 test -S "$XDG_RUNTIME_DIR/$socket" ||
        { tail -5 "$HARNESS_DIR/compositor.log" >&2; wl_skip "$1 did not open its socket"; }
    export WAYLAND_DISPLAY=$socket
}

# Runs a KWin script, as a desktop's own tools do over D-Bus, and prints what
# it told with say(...) (KWin writes "js: ..." to its log). Each run has a tag
# of its own, so that a slow run's lines never pass for a later one's, and
# waits for the script's last line before it is unloaded: KWin runs a script
# from its event loop, and one unloaded before its turn never runs. Fails
# when the script did not run to its end.
kwin_js() { # script
    local file name tag log="$HARNESS_DIR/compositor.log" ran=0
    file=$(mktemp "$HARNESS_DIR/kwin-XXXXXX.js")
    name=${file##*/}
    tag=${name%.js}
    printf 'function say(s) { print("%s " + s); }\n%s\nsay("end");\n' "$tag" "$1" >"$file"
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$file" "$name" >/dev/null || return 1
    if gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.start >/dev/null; then
        harness_wait_for 30 grep -aq "js: $tag end\$" "$log" && ran=1
    fi
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
    [ "$ran" = 1 ] || { harness_log "KWin did not run $name"; return 1; }
    grep -a "js: $tag " "$log" | sed "s/.*js: $tag //" | grep -v '^end$'
    return 0
}

# "minimized active x y" of the clock's window as KWin sees it; nothing when
# KWin has no such window, and a failure when KWin did not answer.
kwin_window_state() { # caption
    local out
    out=$(kwin_js "var cs = workspace.clientList();
for (var i = 0; i < cs.length; i++) { var c = cs[i];
  if (c.caption == '$1') say('state ' + c.minimized + ' ' + c.active + ' ' +
      c.frameGeometry.x + ' ' + c.frameGeometry.y); }") || return 1
    sed -n 's/^state //p' <<<"$out" | tail -n1
}

# Fails unless KWin had the window and did it.
kwin_window_do() { # caption action (minimize | close)
    local js
    case "$2" in
    minimize) js="c.minimized = true;" ;;
    close) js="c.closeWindow();" ;;
    esac
    kwin_js "var cs = workspace.clientList();
for (var i = 0; i < cs.length; i++) { var c = cs[i];
  if (c.caption == '$1') { $js say('done'); } }" | grep -q '^done$'
}

# The process that owns the clock's bus name.
wl_clock_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.polyhora.Polyhora 2>/dev/null |
        sed -nE 's/^\(uint32 ([0-9]+),\)$/\1/p'
}
