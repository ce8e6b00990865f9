#!/usr/bin/env bash
# The end of a session, through a real (if minimal) session manager: it asks
# the program to save for a shutdown, with and without leave to show a box.
# Whether the settings can be stored or not, the session manager gets its
# answer and the program does not abort. A store that fails is in the log,
# never in a box that would hold up the log-out, even where one may be
# shown. After the answer the program stays until the session manager tells
# it to end (or SIGTERM), and then ends without a box.
set -u
bindir=$(cd "$1" && pwd)
moduledir=$(cd "$2" && pwd)
manager=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
HARNESS_NO_TRAY=1 harness_start || exit 1

warning="Changes made to the settings since the clock started have not been saved."
folder=$(dirname "$(harness_settings_file)")
locked=""

# The settings folder made read-only, honestly: root writes through
# permissions, so there the folder is made immutable.
lock_folder() {
    if [ "$(id -u)" -eq 0 ]; then
        chattr +i "$folder" 2>/dev/null || return 1
    else
        chmod a-w "$folder" || return 1
    fi
    locked=$folder
    ! touch "$folder/.probe" 2>/dev/null
}
unlock_folder() {
    [ -n "$locked" ] || return 0
    if [ "$(id -u)" -eq 0 ]; then chattr -i "$locked"; else chmod u+w "$locked"; fi
    locked=""
}
trap 'unlock_folder; harness_stop' EXIT

# On a failure, what both sides said, which windows are up and where the
# processes stand.
fail() {
    harness_log "the session manager's messages:"
    sed 's/^/    /' "$HARNESS_DIR/manager.log" >&2 2>/dev/null
    harness_log "the program's output:"
    sed 's/^/    /' "$HARNESS_DIR/program.log" >&2 2>/dev/null
    harness_show_windows "$1"
    harness_fail "$@"
}

said() { grep -q "^$1" "$HARNESS_DIR/manager.log"; }

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

run_case() { # store(works|fails) interaction(none|any) end(die|term)
    local store=$1 interact=$2 end=$3 name="store $1, interaction $2" sm app address main box asked status
    rm -rf "$XDG_CONFIG_HOME" "$HARNESS_DIR/manager.log" "$HARNESS_DIR/program.log"
    # The key is there, so nothing is stored at the start; the values are
    # not, so that the session's end has all of them to write.
    harness_write_settings EuroStat=1
    harness_pin_clock "2026-12-31 23:59:58" || exit 1

    "$manager" --interact "$interact" --timeout 60 >"$HARNESS_DIR/manager.log" 2>&1 &
    sm=$!
    HARNESS_PIDS+=("$sm")
    harness_wait_for 10 said SESSION_MANAGER= || fail "$name: the session manager did not start"
    address=$(sed -n 's/^SESSION_MANAGER=//p' "$HARNESS_DIR/manager.log")

    (cd "$moduledir" && SESSION_MANAGER=$address exec "${HARNESS_PINNED[@]}" "$bindir/polyhora") \
        >"$HARNESS_DIR/program.log" 2>&1 &
    app=$!
    HARNESS_PIDS+=("$app")
    main=$(harness_window Polyhora 30) || fail "$name: no main window"
    harness_wait_for 10 said registered || fail "$name: the program did not register"

    if [ "$store" = fails ]; then
        lock_folder || { echo "session end: cannot make a folder read-only here, skipped"; exit 77; }
    fi
    asked=$(now)
    kill -USR1 "$sm"
    harness_wait_for 15 said save-yourself-done || fail "$name: no answer to the session manager"
    echo "session end, $name: answered after $(since "$asked") s"
    said "save-yourself-done success=yes" || fail "$name: the answer was not success"

    # What the store did, and how the failure was told.
    case $store in
    works)
        [ "$(harness_setting AlarmInt)" != "" ] || fail "$name: the settings were not stored"
        ;;
    fails)
        [ "$(harness_setting AlarmInt)" = "" ] || fail "$name: stored into a read-only folder?"
        ;;
    esac
    said interact-request && fail "$name: asked to show a box"
    xdotool search --onlyvisible --name '^Horavox$' >/dev/null 2>&1 && fail "$name: a box is up"
    if [ "$store" = fails ]; then
        harness_wait_for 5 grep -qF "$warning" "$HARNESS_DIR/program.log" ||
            fail "$name: the failure is not in the log"
        grep -F "$warning" "$HARNESS_DIR/program.log" | grep -qF "$folder/registry.reg" ||
            fail "$name: the log does not name the file"
    else
        grep -qF "$warning" "$HARNESS_DIR/program.log" && fail "$name: the failure went to the log"
    fi

    # As any Qt program, it stays until the session manager tells it to go.
    sleep 0.5
    kill -0 "$app" 2>/dev/null || fail "$name: the program ended after the save"
    grep -q "terminate called" "$HARNESS_DIR/program.log" && fail "$name: an uncaught exception"
    harness_is_shown "$main" || fail "$name: the window is gone"

    local stop
    stop=$(now)
    if [ "$end" = die ]; then
        # The log-out goes on: the session manager ends it. No box may be
        # shown now, so a store that fails again is logged as well.
        kill -USR1 "$sm"
        harness_wait_for 20 sh -c "! kill -0 $app" || fail "$name: did not end when told to"
        echo "session end, $name: ended $(since "$stop") s after the session manager's word"
    else
        # Once the folder can be written again, the close stores what the
        # session's end could not.
        unlock_folder
        kill -TERM "$app"
        harness_wait_for 20 sh -c "! kill -0 $app" || fail "$name: SIGTERM did not end it"
        echo "session end, $name: ended $(since "$stop") s after SIGTERM"
    fi
    wait "$app"
    status=$?
    [ "$status" -eq 0 ] || fail "$name: exit status $status"
    harness_wait_for 10 sh -c "! kill -0 $sm" || fail "$name: the program did not leave the session"
    wait "$sm" || fail "$name: the session manager did not get its answer"
    said connection-closed || fail "$name: the program did not close its connection"
    echo "session end, $name: the session manager's messages:"
    grep -v '^SESSION_MANAGER=' "$HARNESS_DIR/manager.log" | sed 's/^/    /'
    if [ -n "$locked" ]; then
        [ "$(grep -cF "$warning" "$HARNESS_DIR/program.log")" -eq 2 ] ||
            fail "$name: the close's failure is not in the log"
        unlock_folder
    else
        [ "$(harness_setting AlarmInt)" != "" ] || fail "$name: the settings were not stored"
    fi
}

run_case works none die
run_case works any die
run_case fails none die
run_case fails any term
echo "session end: ok"
