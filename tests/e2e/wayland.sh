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
        harness_wait_for 20 test -f "$HARNESS_DIR/session.env" ||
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
    harness_wait_for 20 test -S "$XDG_RUNTIME_DIR/$socket" ||
        { tail -5 "$HARNESS_DIR/compositor.log" >&2; wl_skip "$1 did not open its socket"; }
    export WAYLAND_DISPLAY=$socket
}

# Runs a KWin script, as a desktop's own tools do over D-Bus, and prints the
# lines it printed that carry the tag (KWin writes "js: ..." to its log).
kwin_js() { # tag script
    local file="$HARNESS_DIR/$1-$RANDOM.js" log="$HARNESS_DIR/compositor.log" before
    printf '%s\n' "$2" >"$file"
    before=$(wc -l <"$log")
    local name=${file##*/}
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.loadScript "$file" "$name" >/dev/null || return 1
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.start >/dev/null || return 1
    for _ in $(seq 20); do
        tail -n +"$((before + 1))" "$log" | grep -a "js: $1 " && break
        sleep 0.1
    done
    gdbus call --session --dest org.kde.KWin --object-path /Scripting \
        --method org.kde.kwin.Scripting.unloadScript "$name" >/dev/null
}

# "minimized active x y" of the clock's window as KWin sees it.
kwin_window_state() { # caption
    kwin_js state "var cs = workspace.clientList();
for (var i = 0; i < cs.length; i++) { var c = cs[i];
  if (c.caption == '$1') print('state ' + c.minimized + ' ' + c.active + ' ' +
      c.frameGeometry.x + ' ' + c.frameGeometry.y); }" | sed -n 's/.*js: state //p' | tail -n1
}

kwin_window_do() { # caption action (minimize | close)
    local js
    case "$2" in
    minimize) js="c.minimized = true;" ;;
    close) js="c.closeWindow();" ;;
    esac
    kwin_js "do" "var cs = workspace.clientList();
for (var i = 0; i < cs.length; i++) { var c = cs[i];
  if (c.caption == '$1') { $js print('do done'); } }" >/dev/null
}

# The process that owns the clock's bus name.
wl_clock_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.polyhora.Polyhora 2>/dev/null |
        sed -nE 's/^\(uint32 ([0-9]+),\)$/\1/p'
}
