#!/usr/bin/env bash
# The program used as a blind user uses it: keys only, with the Orca screen
# reader running on the accessibility bus, its debug log telling what it
# said. Prints what Orca said at each step. Runs only with POLYHORA_ORCA=1
# (make test-orca): the screen reader takes minutes on a busy machine; the
# accessibility walk checks the same paths over AT-SPI in every test run.
# Exits 77 when skipped or when Orca is missing.
set -u
if [ -z "${POLYHORA_ORCA:-}" ]; then
    echo "orca: skipped (make test-orca runs it)"
    exit 77
fi
bindir=$(cd "$1" && pwd)
moduledir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v orca >/dev/null 2>&1; then
    echo "orca: not installed" >&2
    exit 77
fi
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
HARNESS_NO_TRAY=1
harness_start || exit 1

harness_spawn /usr/libexec/at-spi-bus-launcher --launch-immediately
harness_wait_for 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || harness_fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
python=/usr/bin/python3
export PYTHONPATH="$here"

# Orca speaks through a speech server of its own session, which it starts;
# it is stopped with the rest.
stop_speech_server() {
    local pidfile="$XDG_RUNTIME_DIR/speech-dispatcher/pid/speech-dispatcher.pid"
    [ -s "$pidfile" ] && kill "$(cat "$pidfile")" 2>/dev/null
}

run() { # phase, working folder, settings...
    local phase=$1 dir=$2 log app orca status
    shift 2
    if [ "$phase" = welcome ]; then
        rm -f "$(harness_settings_file)"
    else
        harness_write_settings "$@"
    fi
    log="$HARNESS_DIR/orca-$phase.log"
    (cd "$dir" && exec "$bindir/polyhora") &
    app=$!
    HARNESS_PIDS+=("$app")
    # The main window, or the box that tells the module is missing.
    harness_wait_for 15 xdotool search --onlyvisible --name '^(Polyhora|Error|Welcome!)$' ||
        harness_fail "no window"
    # Orca writes its log in blocks to a file, but line by line to a
    # terminal: it gets one, which script copies to the log as it comes.
    script -qfc "orca --replace --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 </dev/null &
    orca=$!
    HARNESS_PIDS+=("$orca")
    "$python" "$here/orca_walk.py" "$log" "$phase" "$opened"
    status=$?
    for child in $(ps -o pid= --ppid "$orca"); do kill "$child" 2>/dev/null; done
    kill "$orca" 2>/dev/null
    wait "$orca" 2>/dev/null
    stop_speech_server
    kill "$app" 2>/dev/null
    wait "$app" 2>/dev/null
    return $status
}

# The desktop's browser: a stand-in that notes what it is asked to open.
opened="$HARNESS_DIR/opened"
: >"$opened"
printf '#!/bin/sh\nprintf "%%s\\n" "$1" >>"%s"\n' "$opened" >"$HARNESS_DIR/browser"
chmod +x "$HARNESS_DIR/browser"
export BROWSER="$HARNESS_DIR/browser"

status=0
run main "$moduledir" SelLang=2 || status=1

# A catalogue whose one language has no module.
nomodule="$HARNESS_DIR/nomodule"
mkdir -p "$nomodule"
printf 'Klingon             LANG.DAT \r\n' >"$nomodule/LANG.DAT"
run nomodule "$nomodule" SelLang=0 || status=1

# A fresh account: the welcome dialog and its web address.
run welcome "$moduledir" || status=1

[ $status -eq 0 ] || harness_fail "what Orca said was not what it should say"
echo "orca: ok"
