#!/usr/bin/env bash
# A long run of the real program with a sound server: the time is announced
# every minute, the alarm falls due once and is confirmed, and the Speak
# button is pressed every few seconds. The program must keep answering (its
# time display keeps changing), end on close and store its settings.
# Resident memory and threads are printed every 30 s; the last third's memory
# must stay within a few MB of the first third's, and the threads must come
# back to their idle count. Runs only with POLYHORA_SOAK=1; SOAK_SECONDS sets
# the length (600).
set -u
if [ "${POLYHORA_SOAK:-}" != 1 ]; then
    echo "soak: skipped (set POLYHORA_SOAK=1 to run it)"
    exit 77
fi
bindir=$1
moduledir=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/harness.sh"
harness_in_pulse "$0" "$@"
harness_start || exit 1

seconds=${SOAK_SECONDS:-600}
speak_every=${SOAK_SPEAK_EVERY:-4}
# Most a third's mean resident memory may grow, in kB.
rss_slack_kb=${SOAK_RSS_SLACK_KB:-4096}

# English is third in the sorted list. The program's clock starts just
# before a month ends, so the run crosses midnight and the new month, and
# the alarm is due two minutes in, at midnight.
harness_pin_clock "2026-01-31 23:58:30" || exit 1
read -r alarm_hour alarm_min <<<"$(harness_pinned_minute 120)"
reg="$XDG_CONFIG_HOME/Quellmark/registry.reg"
mkdir -p "$XDG_CONFIG_HOME/Quellmark"
{
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n'
    printf '"SelLang"="2"\r\n"AnnStat"="1"\r\n"AnnMin"="1"\r\n"AlarmStat"="1"\r\n'
    printf '"AlarmHour"="%s"\r\n"AlarmMin"="%s"\r\n"AlarmInt"="2"\r\n' "$alarm_hour" "$alarm_min"
} >"$reg"

cd "$moduledir" || exit 1
harness_spawn "${HARNESS_PINNED[@]}" "$bindir/polyhora"
app=${HARNESS_PIDS[-1]}
main=$(harness_window "Polyhora" 15) || harness_fail "no main window"
sleep 2
xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1 && harness_fail "an error box is up"

status() { sed -n "s/^$1:[[:space:]]*//p" "/proc/$app/status" | sed 's/ kB//'; }
# The window's picture changes with its time display unless the program hangs.
answers() {
    local a b
    a=$(xwd -silent -id "$main" 2>/dev/null | md5sum)
    sleep 1.2
    b=$(xwd -silent -id "$main" 2>/dev/null | md5sum)
    [ "$a" != "$b" ]
}

idle_threads=$(status Threads)
echo "soak: ${seconds} s, alarm at ${alarm_hour}:${alarm_min}, idle threads ${idle_threads}"
rss=()
alerts=0
speaks=0
start=$(date +%s)
next_sample=$start
next_speak=$start
while :; do
    now=$(date +%s)
    [ $((now - start)) -ge "$seconds" ] && break
    kill -0 "$app" 2>/dev/null || harness_fail "the program ended after $((now - start)) s"
    state=$(status State)
    case "$state" in Z* | X* | T*) harness_fail "the program's state is $state" ;; esac

    alert=$(xdotool search --onlyvisible --name '^Alarm!$' 2>/dev/null | head -n1)
    if [ -n "$alert" ]; then
        alerts=$((alerts + 1))
        echo "soak: alarm alert at $((now - start)) s, confirmed"
        sleep 3 # a few signals
        xdotool windowactivate --sync "$alert" key --clearmodifiers Return
        harness_wait_for 5 sh -c "! xdotool search --onlyvisible --name '^Alarm!\$'" ||
            harness_fail "the alert stayed up after Return"
    fi
    if [ "$now" -ge "$next_speak" ]; then
        xdotool windowactivate --sync "$main" key --clearmodifiers alt+s 2>/dev/null &&
            speaks=$((speaks + 1))
        next_speak=$((now + speak_every))
    fi
    if [ "$now" -ge "$next_sample" ]; then
        answers || harness_fail "the window stopped changing at $((now - start)) s"
        r=$(status VmRSS)
        rss+=("$r")
        echo "soak: t=$((now - start))s rss=${r}kB threads=$(status Threads) state=${state%% *}"
        next_sample=$((next_sample + 30))
    fi
    sleep 0.5
done

# Let the last speech end before the threads are counted.
sleep 6
answers || harness_fail "the window stopped changing at the end"
end_threads=$(status Threads)
names=$(cat /proc/"$app"/task/*/comm 2>/dev/null | sort | uniq -c | awk '{ printf "%s%s x%s", sep, $2, $1; sep = ", " }')
# Threads that stay by design once their work has begun: the alarm's sound
# thread and its sound-server connection, kept for the next signal, the
# speak worker's thread and the speech engine's own, kept so that the next
# Speak starts at once.
kept=0
for name in threaded-ml polyhora-sound; do
    [ "$alerts" -gt 0 ] && grep -qx "$name" /proc/"$app"/task/*/comm 2>/dev/null && kept=$((kept + 1))
done
if [ "$speaks" -gt 0 ]; then
    kept=$((kept + 1))
    # The speak worker's thread, kept for the next phrase.
    grep -qx polyhora-speak /proc/"$app"/task/*/comm 2>/dev/null && kept=$((kept + 1))
fi
n=${#rss[@]}
third=$((n / 3))
[ "$third" -ge 1 ] || harness_fail "too few samples for a trend"
first=$(printf '%s\n' "${rss[@]:0:third}" | awk '{ s += $1 } END { printf "%d", s / NR }')
last=$(printf '%s\n' "${rss[@]:n-third:third}" | awk '{ s += $1 } END { printf "%d", s / NR }')
echo "soak: ${speaks} Speak presses, ${alerts} alerts"
echo "soak: rss first third ${first} kB, last third ${last} kB, growth $((last - first)) kB"
echo "soak: threads idle ${idle_threads}, at the end ${end_threads} (${names}; ${kept} kept by the alarm's sound and the speech engine)"

[ "$alerts" -eq 1 ] || harness_fail "the alarm alerted $alerts times, not once"
[ $((last - first)) -le "$rss_slack_kb" ] || harness_fail "resident memory grew"
[ "$end_threads" -le $((idle_threads + kept)) ] || harness_fail "threads were left running"

rm -f "$reg"
wmctrl -i -c "$main"
harness_wait_for 20 sh -c "! kill -0 $app" || harness_fail "the program did not end on close"
for v in AnnMin AnnStat AlarmStat SelLang; do
    grep -q "^\"$v\"=" "$reg" 2>/dev/null || harness_fail "$v was not stored at close"
done
[ "$(grep -c '^"[A-Za-z]*"="' "$reg")" -eq 25 ] || harness_fail "not all 25 values stored"
echo "soak: ok"
