#!/usr/bin/env bash
# Outside files that are no regular files: a FIFO or /dev/zero as the
# settings file, as the language catalogue LANG.DAT and as the alarm's wave
# file; and a wave file on a mount that hangs, at looking the file up or at
# opening it, as a network mount whose server has gone does. In each case, started afresh, the program must come up (a box about
# the file is confirmed), its window's time must keep changing, at the alarm
# minute too, and SIGTERM must end it. How soon each step came is printed;
# the limits are generous so that a busy machine does not fail the test.
set -u
bindir=$(cd "$1" && pwd)
moduledir=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
HARNESS_NO_TRAY=1 harness_start || exit 1
export CANBERRA_DRIVER=pulse

# The cases: which file, what stands in its place, and the title of the box
# that tells about it at the start ("-": none, the wave file is only opened
# when the alarm rings).
cases=(
    "settings fifo Error"
    "settings zero Error"
    "catalogue fifo Horavox"
    "catalogue zero Horavox"
    "wave fifo -"
    "wave zero -"
    "wave hung-lookup -"
    "wave hung-open -"
)

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }

# A hung program repaints nothing: its window's picture changes with the
# time display only while it runs. Waits up to `limit` seconds for a change.
ticks() { # window limit
    local first shot end
    first=$(xwd -silent -id "$1" 2>/dev/null | md5sum)
    end=$(($(date +%s) + $2))
    while [ "$(date +%s)" -lt "$end" ]; do
        sleep 0.1
        shot=$(xwd -silent -id "$1" 2>/dev/null | md5sum)
        [ "$shot" != "$first" ] && return 0
    done
    return 1
}

# On a failure, what the program printed and which of its windows are up.
fail() {
    harness_log "the program's output:"
    sed 's/^/    /' "$HARNESS_DIR/program.log" >&2 2>/dev/null
    harness_log "its windows:"
    xwininfo -root -tree | grep '("polyhora"' >&2
    harness_fail "$@"
}

place() { # kind target: puts the stand-in at target
    case $1 in
    fifo) mkfifo "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    esac
}

# The hanging mount needs the rights to mount a file system of its own.
hangs=$HARNESS_DIR/hangs.log
mkdir -p "$HARNESS_DIR/hung"
python3 "$here/hanging_mount.py" open "$HARNESS_DIR/hung" "$hangs" true 2>/dev/null
can_hang=$?

run_case() { # file kind box-title
    local file=$1 kind=$2 title=$3 name="$1 $2" workdir reg app start main box alert h m
    local wave=$HARNESS_DIR/wave runner=()
    if [[ $kind == hung-* ]]; then
        if [ "$can_hang" != 0 ]; then
            echo "outside files, $name: skipped, no file system of its own can be mounted here"
            return
        fi
        wave=$HARNESS_DIR/hung/alarm.wav
        runner=(python3 "$here/hanging_mount.py" "${kind#hung-}" "$HARNESS_DIR/hung" "$hangs")
        rm -f "$hangs" "$hangs.pid"
    fi
    rm -rf "$XDG_CONFIG_HOME" "$HARNESS_DIR/work" "$HARNESS_DIR/wave"
    reg=$(harness_settings_file)
    mkdir -p "$(dirname "$reg")"
    workdir=$moduledir
    # The alarm, where it plays a part, falls due a few seconds in.
    harness_pin_clock "2026-01-31 23:59:56" || exit 1
    read -r h m <<<"$(harness_pinned_minute 10)"
    case $file in
    settings) place "$kind" "$reg" ;;
    catalogue)
        workdir="$HARNESS_DIR/work"
        cp -r "$moduledir" "$workdir"
        rm -f "$workdir/LANG.DAT"
        place "$kind" "$workdir/LANG.DAT"
        harness_write_settings EuroStat=1
        ;;
    wave)
        place "$kind" "$wave"
        harness_write_settings EuroStat=1 AlarmStat=1 "AlarmHour=$h" "AlarmMin=$m" AlarmInt=1 \
            AlarmSound=1 "WaveFileName=$wave"
        ;;
    esac

    start=$(now)
    (cd "$workdir" && exec "${runner[@]}" "${HARNESS_PINNED[@]}" "$bindir/polyhora") >"$HARNESS_DIR/program.log" 2>&1 &
    app=$!
    HARNESS_PIDS+=("$app")
    # The file system's server goes first when the test stops: a program
    # stuck in its request could not end before.
    if [ ${#runner[@]} -gt 0 ]; then
        harness_wait_for 10 test -s "$hangs.pid" || fail "$name: the mount did not come up"
        HARNESS_PIDS+=("$(cat "$hangs.pid")")
    fi

    # The box comes before the window shows, and it is the only one: every
    # box is confirmed and counted.
    if [ "$title" != - ]; then
        harness_window "$title" 30 >/dev/null || fail "$name: no box about the file"
        echo "outside files, $name: the box after $(since "$start") s"
    fi
    local boxes=0 deadline=$(($(date +%s) + 30))
    while ! main=$(xdotool search --onlyvisible --name '^Polyhora$' 2>/dev/null | head -n1) || [ -z "$main" ]; do
        box=$(xdotool search --onlyvisible --name '^(Error|Horavox)$' 2>/dev/null | head -n1)
        if [ -n "$box" ]; then
            xdotool windowactivate --sync "$box" key --clearmodifiers Return 2>/dev/null
            boxes=$((boxes + 1))
            harness_wait_for 10 sh -c "! xwininfo -id $box 2>/dev/null | grep -q IsViewable" ||
                fail "$name: a box did not close on Return"
        fi
        [ "$(date +%s)" -lt "$deadline" ] || fail "$name: no main window"
        sleep 0.1
    done
    local expected=1
    [ "$title" != - ] || expected=0
    [ "$boxes" -eq "$expected" ] || fail "$name: $boxes boxes at the start, not $expected"
    echo "outside files, $name: the window after $(since "$start") s (boxes confirmed: $boxes)"
    ticks "$main" 15 || fail "$name: the time does not change"
    echo "outside files, $name: ticking after $(since "$start") s"
    box=$(xdotool search --onlyvisible --name '^(Error|Horavox)$' 2>/dev/null | head -n1)
    [ -z "$box" ] || fail "$name: a box after the window: $(xdotool getwindowname "$box")"

    if [ "$file" = wave ]; then
        if ! alert=$(harness_window "Alarm!" 30); then
            ticks "$main" 5 || fail "$name: no alert, and the time has stopped"
            fail "$name: no alert"
        fi
        echo "outside files, $name: the alert after $(since "$start") s"
        # Twice over: the signal repeats every second.
        ticks "$main" 15 && ticks "$main" 15 ||
            fail "$name: the time stopped at the alarm"
        echo "outside files, $name: ticking with the alert up after $(since "$start") s"
        # The program did reach for the file, and got no answer.
        if [ ${#runner[@]} -gt 0 ]; then
            grep -q . "$hangs" 2>/dev/null || fail "$name: the file was never asked for"
            echo "outside files, $name: left unanswered: $(paste -sd, "$hangs")"
        fi
    fi

    local stop
    stop=$(now)
    kill -TERM "$app"
    harness_wait_for 20 sh -c "! kill -0 $app" || fail "$name: SIGTERM did not end the program"
    wait "$app" 2>/dev/null
    echo "outside files, $name: ended $(since "$stop") s after SIGTERM"

    # What stood in the settings file's place is left as it was.
    if [ "$file" = settings ]; then
        case $kind in
        fifo) [ -p "$reg" ] ;;
        zero) [ "$(readlink "$reg")" = /dev/zero ] ;;
        esac || fail "$name: the settings file was written over"
    fi
}

for c in "${cases[@]}"; do
    run_case $c
done
echo "outside files: ok"
