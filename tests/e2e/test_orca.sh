#!/usr/bin/env bash
# The program used as a blind user uses it: keys only, with the Orca screen
# reader running on the accessibility bus, its debug log telling what it
# said. Prints what Orca said at each step. Runs only with POLYHORA_ORCA=1
# (make test-orca): the screen reader takes minutes on a busy machine; the
# accessibility walk checks the same paths over AT-SPI in every test run.
# Exits 77 when skipped, when Orca is missing, or when it cannot be kept
# apart from the user's other screen readers.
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
# Orca looks for other Orcas of the same user by process name, on every
# display: it refuses to start beside one, and with --replace it kills
# them, a blind developer's own screen reader among them. In a process
# namespace of its own with its own /proc it sees none. Root makes one
# directly; anyone else through a user namespace that keeps their uid, so
# that the session bus still knows them. Everything in the namespace dies
# with its first process.
if [ "$(id -u)" -eq 0 ]; then
    isolate=(unshare --pid --fork --mount-proc --kill-child)
else
    isolate=(unshare --map-current-user --pid --fork --mount-proc --kill-child)
fi
if ! "${isolate[@]}" true 2>/dev/null; then
    echo "orca: skipped: no process namespace here (${isolate[*]} failed), and Orca outside one would stop the user's other screen readers" >&2
    exit 77
fi
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1

harness_spawn /usr/libexec/at-spi-bus-launcher --launch-immediately
harness_wait_for 5 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || harness_fail "no accessibility bus"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
python=/usr/bin/python3
export PYTHONPATH="$here"

# Orca writes its log in blocks to a file, but line by line to a terminal: it
# gets one, which script copies to the log as it comes. The namespace's first
# process is a shell that reaps what is left to it (the speech server Orca
# starts leaves an orphan): script there would spin on them and stop copying
# the log. The speech server lives in the namespace and goes with it. unshare
# ignores TERM while its child runs, and takes the namespace along when
# killed.
start_orca() { # log
    "${isolate[@]}" bash -c 'script -qfc "orca --debug-file=/dev/stdout" "$1" & wait $!' \
        orca "$1" >/dev/null 2>&1 </dev/null &
    orca=$!
    HARNESS_PIDS+=("$orca")
    harness_wait_for 60 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$1" ||
        harness_fail "Orca did not start"
}

# The program's clock starts at a set moment, far from an announcement.
harness_pin_clock "2026-03-14 16:06:50" || exit 1

run() { # phase, working folder, settings...
    local phase=$1 dir=$2 log app orca status
    shift 2
    if [ "$phase" = welcome ]; then
        rm -f "$(harness_settings_file)"
    else
        harness_write_settings "$@"
    fi
    log="$HARNESS_DIR/orca-$phase.log"
    # As a user has it, the screen reader runs before the program starts;
    # in the phase "late" it starts while the program's first box is up.
    [ "$phase" = late ] || start_orca "$log"
    (cd "$dir" && exec "${HARNESS_PINNED[@]}" "$bindir/polyhora") &
    app=$!
    HARNESS_PIDS+=("$app")
    if [ "$phase" = late ]; then
        harness_wait_for 15 xdotool search --onlyvisible --name '^Error$' || harness_fail "no box"
        start_orca "$log"
    fi
    POLYHORA_DIR="$dir" "$python" "$here/orca_walk.py" "$log" "$phase" "$opened"
    status=$?
    kill -KILL "$orca" 2>/dev/null
    wait "$orca" 2>/dev/null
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

export POLYHORA_BIN="$bindir/polyhora"
status=0
run main "$moduledir" SelLang=2 EuroStat=1 DateStat=1 AlarmStat=1 AlarmHour=6 AlarmMin=58 \
    AnnStat=1 AnnMin=60 "DispFontName=DejaVu Sans" DispFontSize=24 || status=1

# No catalogue: two boxes at the start, then one without a language to speak.
nocatalogue="$HARNESS_DIR/nocatalogue"
mkdir -p "$nocatalogue"
run nocatalogue "$nocatalogue" SelLang=0 || status=1

# A catalogue whose one language has no module; the screen reader starts
# while the box that says so is up.
nomodule="$HARNESS_DIR/nomodule"
mkdir -p "$nomodule"
printf 'Klingon             LANG.DAT \r\n' >"$nomodule/LANG.DAT"
run late "$nomodule" SelLang=0 || status=1

# A fresh account: the welcome dialog and its web address.
run welcome "$moduledir" || status=1

[ $status -eq 0 ] || harness_fail "what Orca said was not what it should say"
echo "orca: ok"
