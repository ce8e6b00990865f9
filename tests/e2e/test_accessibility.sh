#!/usr/bin/env bash
# The program as assistive tools see it, over AT-SPI on a private bus: names,
# roles, the Tab order and the focus of each window on opening, the window
# menu from the keyboard, and the alarm alert announced as an alert. Prints
# each window's accessible tree.
set -u
bindir=$(cd "$1" && pwd)
moduledir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_start || exit 1

# A session bus of our own, with the accessibility bus on it.
exec 3>"$HARNESS_DIR/bus"
KEEP_FDS=3 harness_spawn dbus-daemon --session --nofork --print-address=3
exec 3>&-
harness_wait_for 30 test -s "$HARNESS_DIR/bus" || harness_fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$HARNESS_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
harness_spawn /usr/libexec/at-spi-bus-launcher --launch-immediately
harness_wait_for 30 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || harness_fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The distribution's interpreter has the AT-SPI bindings.
python=/usr/bin/python3
walk="$here/a11y_walk.py"
reg="$XDG_CONFIG_HOME/Quellmark/registry.reg"
mkdir -p "$XDG_CONFIG_HOME/Quellmark"

settings() { # extra lines of the settings key
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n"SelLang"="2"\r\n%s' \
        "$1" >"$reg"
}

# The alert's run needs the alarm's minute to last; every run starts the
# program's clock at the same moment.
harness_pin_clock "2026-03-14 12:00:05" || exit 1
read -r pinned_hour pinned_min <<<"$(harness_pinned_minute 10)"

run_program() {
    (cd "$moduledir" && exec "${HARNESS_PINNED[@]}" "$bindir/polyhora") &
    HARNESS_PIDS+=($!)
    app=$!
}

end_program() {
    local main
    main=$(xdotool search --onlyvisible --name '^(Polyhora|Clock)$' 2>/dev/null | head -n1)
    [ -n "$main" ] && wmctrl -i -c "$main"
    harness_wait_for 30 sh -c "! kill -0 $app" || { kill "$app"; harness_fail "program did not end"; }
}

status=0

# The main window and both settings dialogs.
settings ''
run_program
POLYHORA_DIR="$moduledir" "$python" "$walk" main || status=1
end_program

# Message boxes: at the start (no catalogue, a stored value of a type the
# clock cannot use, no module), without a language, for a rejected entry.
boxes="$HARNESS_DIR/boxes"
mkdir -p "$boxes"
settings "$(printf '"TimerInt"=hex:01\r\n')"
rm -f "$HARNESS_DIR/ready"
"$python" "$walk" boxes "$HARNESS_DIR/ready" &
walker=$!
harness_wait_for 30 test -s "$HARNESS_DIR/ready" || harness_fail "the walker did not start"
(cd "$boxes" && exec "${HARNESS_PINNED[@]}" "$bindir/polyhora") &
HARNESS_PIDS+=($!)
app=$!
wait "$walker" || status=1
end_program

# The welcome dialog on a fresh account.
rm -f "$reg"
run_program
"$python" "$walk" welcome || status=1
end_program

# The alert: the alarm set to the program's current minute.
settings "$(printf '"AlarmStat"="1"\r\n"AlarmHour"="%s"\r\n"AlarmMin"="%s"\r\n' "$pinned_hour" "$pinned_min")"
rm -f "$HARNESS_DIR/ready"
"$python" "$walk" alert "$HARNESS_DIR/ready" &
walker=$!
harness_wait_for 30 test -s "$HARNESS_DIR/ready" || harness_fail "the walker did not start"
run_program
wait "$walker" || status=1
end_program

[ $status -eq 0 ] || harness_fail "accessibility checks failed"
echo "accessibility: ok"
