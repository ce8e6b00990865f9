#!/usr/bin/env python3
"""Measures Polyhora beside its peers and prints a table of medians.

Run through bench/run.sh, which provides DISPLAY (Xvfb with openbox and
trayer), XDG_CONFIG_HOME and PULSE_SERVER (a private server whose sink
"nullsink" is the default device). Every process started here is stopped by
its own pid.

Environment knobs (defaults in brackets):
  BENCH_RUNS          start-up runs per program [7]
  BENCH_IDLE_SECONDS  idle measurement [60]
  BENCH_SPEAKS        speaks through the window [100]
  BENCH_PEER_SPEAKS   espeak-ng runs [10]
  BENCH_LAG_SECONDS   tick-lag run per interval [30]
  BENCH_COMMAND_SPEAKS  runs of "polyhora --speak" and of espeak-ng, by turns,
                      with and without a running clock [10]
  BENCH_ONLY          "speak_command": only the "polyhora --speak" figures
"""

import argparse
import os
import platform
import re
import shlex
import signal
import statistics
import subprocess
import sys
import time


def knob(name, default):
    return int(os.environ.get(name, default))


RUNS = knob("BENCH_RUNS", 7)
IDLE_SECONDS = knob("BENCH_IDLE_SECONDS", 60)
SPEAKS = knob("BENCH_SPEAKS", 100)
PEER_SPEAKS = knob("BENCH_PEER_SPEAKS", 10)
LAG_SECONDS = knob("BENCH_LAG_SECONDS", 30)
COMMAND_SPEAKS = knob("BENCH_COMMAND_SPEAKS", 10)
SETTLE_MS = 1500
MAIN_TITLE = "Polyhora"
PEER_CLOCK = ["xclock", "-update", "1"]


def log(text):
    print("[bench] " + text, file=sys.stderr, flush=True)


def median(values):
    return statistics.median(values) if values else float("nan")


class Programs:
    def __init__(self, build):
        self.bin = os.path.join(build, "bin")
        self.modules = os.path.join(build, "lib", "polyhora")

    def tool(self, name):
        return os.path.join(self.bin, name)


def write_settings():
    # An existing key, so no welcome dialog; English; everything else default.
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Quellmark")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "registry.reg"), "wb") as f:
        f.write(b'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n'
                b'"SelLang"="2"\r\n')


class Started:
    """A program started under bench_first_frame, with its start-up figures."""

    def __init__(self, programs, title, command, cwd=None):
        self.watcher = subprocess.Popen(
            [programs.tool("bench_first_frame"), title, str(SETTLE_MS), "--"] + command,
            stdout=subprocess.PIPE, text=True, cwd=cwd)
        line = self.watcher.stdout.readline()
        m = re.match(r"pid (\d+) map_ms (\S+) frame_ms (\S+)", line)
        if not m:
            self.watcher.kill()
            raise RuntimeError("no start-up figures for %s: %r" % (command[0], line))
        self.pid = int(m.group(1))
        self.map_ms = float(m.group(2))
        self.frame_ms = float(m.group(3))
        if self.frame_ms < 0:
            self.stop()
            raise RuntimeError("%s showed no window" % command[0])

    def stop(self):
        try:
            os.kill(self.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        try:
            self.watcher.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.kill(self.pid, signal.SIGKILL)
            self.watcher.wait()


def start_polyhora(programs):
    write_settings()
    return Started(programs, MAIN_TITLE, [programs.tool("polyhora")], cwd=programs.modules)


def start_peer_clock(programs):
    return Started(programs, "xclock", PEER_CLOCK)


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def tasks(pid):
    return os.listdir("/proc/%d/task" % pid)


def cpu_sample(pid):
    """(run time ns over all threads, utime+stime s, context switches)."""
    run_ns = 0
    switches = 0
    for tid in tasks(pid):
        base = "/proc/%d/task/%s/" % (pid, tid)
        try:
            with open(base + "schedstat") as f:
                run_ns += int(f.read().split()[0])
            with open(base + "status") as f:
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        switches += int(line.split()[1])
        except FileNotFoundError:
            pass  # a thread that just ended
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])  # utime, stime
    return run_ns, ticks / os.sysconf("SC_CLK_TCK"), switches


def measure_startup(programs, results):
    log("start-up: %d runs each of polyhora and xclock" % RUNS)
    figures = {"polyhora": ([], [], []), "xclock": ([], [], [])}
    for run in range(RUNS):
        order = [("polyhora", start_polyhora), ("xclock", start_peer_clock)]
        if run % 2:
            order.reverse()
        for name, start in order:
            started = start(programs)
            frames, maps, rss = figures[name]
            frames.append(started.frame_ms)
            maps.append(started.map_ms)
            rss.append(rss_kib(started.pid))
            started.stop()
            time.sleep(0.3)
    for name, (frames, maps, rss) in figures.items():
        log("%s: frame %s ms, map %s ms, rss %s KiB" % (name, frames, maps, rss))
        results[name + "_frame_ms"] = median(frames)
        results[name + "_map_ms"] = median(maps)
        results[name + "_rss_start"] = median(rss)


def measure_idle(programs, results, polyhora):
    clock = start_peer_clock(programs)
    time.sleep(3)
    windows = max(1, IDLE_SECONDS // 10)
    length = IDLE_SECONDS / windows
    log("idle: %d s in %d windows, polyhora and %s side by side"
        % (IDLE_SECONDS, windows, " ".join(PEER_CLOCK)))
    per = {"polyhora": polyhora.pid, "xclock": clock.pid}
    samples = {name: [cpu_sample(pid)] for name, pid in per.items()}
    for _ in range(windows):
        time.sleep(length)
        for name, pid in per.items():
            samples[name].append(cpu_sample(pid))
    for name, series in samples.items():
        cpu = [(b[0] - a[0]) / 1e6 * 60 / length for a, b in zip(series, series[1:])]
        wakeups = [(b[2] - a[2]) / length for a, b in zip(series, series[1:])]
        ticks = (series[-1][1] - series[0][1]) * 1000 * 60 / IDLE_SECONDS
        log("%s: cpu ms/min per window %s; utime+stime %.1f ms/min; wakeups/s %s"
            % (name, ["%.1f" % c for c in cpu], ticks, ["%.1f" % w for w in wakeups]))
        results[name + "_cpu_ms_min"] = median(cpu)
        results[name + "_cpu_ticks_ms_min"] = ticks
        results[name + "_wakeups_s"] = median(wakeups)
    results["xclock_rss_idle"] = rss_kib(clock.pid)
    clock.stop()


class Listener:
    def __init__(self, programs):
        self.process = subprocess.Popen(
            [programs.tool("bench_first_sound"), "nullsink.monitor"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        m = re.match(r"first_ms (\S+) sound_ms (\S+)", line)
        if not m:
            raise RuntimeError("listener said %r" % line)
        return float(m.group(1)), float(m.group(2))

    def stop(self):
        self.process.stdin.close()
        self.process.wait(timeout=15)


def window_id(title):
    out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                         capture_output=True, text=True).stdout.split()
    return out[0] if out else None


def activate(title):
    wid = window_id(title)
    if wid:
        subprocess.run(["xdotool", "windowactivate", "--sync", wid], capture_output=True)
    return wid


# The Speak button's centre in the window: its geometry in the main form.
SPEAK_BUTTON = (250, 144)


def measure_speech(programs, results, polyhora):
    listener = Listener(programs)
    wid = activate(MAIN_TITLE)
    time.sleep(0.3)
    results["polyhora_rss_before_speaks"] = rss_kib(polyhora.pid)
    log("speech: %d speaks, by turns Alt+S and a click on Speak" % SPEAKS)
    ways = {
        "key": "xdotool key alt+s",
        "click": "xdotool mousemove --window %s %d %d click 1" % ((wid,) + SPEAK_BUTTON),
    }
    firsts = {"key": [], "click": []}
    misses, rss_at = 0, {}
    for n in range(1, SPEAKS + 1):
        way = "key" if n % 2 else "click"
        first, _length = listener.run(ways[way])
        if first < 0:
            misses += 1
            activate(MAIN_TITLE)
        else:
            firsts[way].append(first)
        # The worker enables the button again just after the sound has gone.
        time.sleep(0.3)
        if n in (1, 10, SPEAKS) or n % 25 == 0:
            rss_at[n] = rss_kib(polyhora.pid)
        if n % 20 == 0:
            log("  %d speaks, median first sample: key %.1f ms, click %.1f ms"
                % (n, median(firsts["key"]), median(firsts["click"])))
    for way, values in firsts.items():
        log("polyhora %s first samples %s" % (way, ["%.0f" % f for f in values[:20]]))
        results["polyhora_%s_ms" % way] = median(values)
        results["polyhora_%s_worst_ms" % way] = max(values) if values else float("nan")
    log("polyhora resident KiB after n speaks: %s" % rss_at)
    results["polyhora_speak_misses"] = misses
    results["polyhora_rss_after_1"] = rss_at.get(1, 0)
    results["polyhora_rss_after_10"] = rss_at.get(10, 0)
    results["polyhora_rss_after_all"] = rss_at.get(SPEAKS, 0)

    phrase, voice = subprocess.run([programs.tool("bench_phrase")], capture_output=True,
                                   text=True).stdout.splitlines()[:2]
    log("peer: espeak-ng -v %s %r, %d runs" % (voice, phrase, PEER_SPEAKS))
    peer = []
    for _ in range(PEER_SPEAKS):
        first, _length = listener.run("espeak-ng -v %s %s" % (shlex.quote(voice),
                                                              shlex.quote(phrase)))
        if first >= 0:
            peer.append(first)
        time.sleep(0.3)
    log("espeak-ng first samples %s" % ["%.0f" % f for f in peer])
    results["espeak_speak_ms"] = median(peer)
    results["speak_phrase"] = phrase
    listener.stop()


def spread(values):
    return "%.0f (%.0f-%.0f)" % (median(values), min(values), max(values)) if values else "-"


def measure_speak_command(programs, results):
    """ "polyhora --speak" from its start to the first sample at the sink, with a
    clock running (it speaks) and without one (the command loads the module and
    speaks itself), each by turns with the espeak-ng command saying the same
    phrase in the same voice."""
    listener = Listener(programs)
    phrase, voice = subprocess.run([programs.tool("bench_phrase")], capture_output=True,
                                   text=True).stdout.splitlines()[:2]
    # The listener execs its command: env changes to the modules' folder, where
    # the catalogue is, and execs the program in turn.
    ours = "env -C %s %s --speak" % (shlex.quote(programs.modules),
                                      shlex.quote(programs.tool("polyhora")))
    peer = "espeak-ng -v %s %s" % (shlex.quote(voice), shlex.quote(phrase))

    def by_turns(label):
        mine, theirs = [], []
        for _ in range(COMMAND_SPEAKS):
            for command, into in ((ours, mine), (peer, theirs)):
                first, _length = listener.run(command)
                if first >= 0:
                    into.append(first)
                # Let the speech end: a new one would wait for it.
                time.sleep(0.3)
        log("polyhora --speak, %s: %s; espeak-ng: %s" % (
            label, ["%.0f" % f for f in mine], ["%.0f" % f for f in theirs]))
        return mine, theirs

    clock = start_polyhora(programs)
    try:
        time.sleep(1)
        running = by_turns("clock running")
    finally:
        clock.stop()
    alone = by_turns("no clock running")
    listener.stop()
    results["speak_command"] = {"running": running, "alone": alone, "phrase": phrase,
                                "voice": voice}


def speak_command_table(r):
    c = r["speak_command"]
    lines = ["| Command to first sample at the sink (ms), median (min-max) | Polyhora |"
             " espeak-ng command, same run |",
             "|---|---:|---:|",
             "| `polyhora --speak`, clock running | %s | %s |" % (
                 spread(c["running"][0]), spread(c["running"][1])),
             "| `polyhora --speak`, no clock running | %s | %s |" % (
                 spread(c["alone"][0]), spread(c["alone"][1]))]
    return "%d runs each, by turns; espeak-ng -v %s %r.\n\n%s" % (
        COMMAND_SPEAKS, c["voice"], c["phrase"], "\n".join(lines))


def measure_lag(programs, results):
    log("tick lag: %d s at 100 ms and 1000 ms side by side" % LAG_SECONDS)
    runs = {interval: subprocess.Popen([programs.tool("bench_lag"), str(interval),
                                        str(LAG_SECONDS)], stdout=subprocess.PIPE, text=True)
            for interval in (100, 1000)}
    for interval, process in runs.items():
        out, _ = process.communicate()
        log(out.strip())
        fields = dict(zip(out.split()[0::2], out.split()[1::2]))
        results["lag%d_median_ms" % interval] = float(fields["median_ms"])
        results["lag%d_worst_ms" % interval] = float(fields["worst_ms"])
        results["lag%d_ticks_s" % interval] = float(fields["ticks_per_s"])
        results["lag%d_stall_ms" % interval] = float(fields["stall_ms"])


def measure_micro(programs, results):
    out = subprocess.run([programs.tool("bench_micro")], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        name, value = line.split()
        results[name] = float(value)
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    seconds, full = [], []
    for _ in range(5):
        out = subprocess.run([programs.tool("bench_display")], capture_output=True, text=True,
                             check=True, env=env).stdout
        m = re.search(r"scale 1: seconds draw (\S+) us, full repaint (\S+) us", out)
        seconds.append(float(m.group(1)))
        full.append(float(m.group(2)))
    results["seconds_draw_us"] = median(seconds)
    results["full_repaint_us"] = median(full)


def machine():
    model = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    with open("/proc/meminfo") as f:
        memory = int(f.readline().split()[1]) // 1024
    return "%d CPUs (nproc), %s, %d MiB memory, Linux %s" % (
        os.cpu_count(), model, memory, platform.release())


def table(r):
    def ratio(a, b):
        return "%.2f" % (a / b) if b else "-"

    rows = [
        ("Start to first painted frame (ms)", r["polyhora_frame_ms"], "xclock",
         r["xclock_frame_ms"]),
        ("Start to window mapped (ms)", r["polyhora_map_ms"], "xclock", r["xclock_map_ms"]),
        ("Resident memory after start (KiB)", r["polyhora_rss_start"], "xclock",
         r["xclock_rss_start"]),
        ("Resident memory after 1 speak (KiB)", r["polyhora_rss_after_1"], None, None),
        ("Resident memory after 10 speaks (KiB)", r["polyhora_rss_after_10"], None, None),
        ("Resident memory after %d speaks (KiB)" % SPEAKS, r["polyhora_rss_after_all"],
         "xclock after %d s idle" % IDLE_SECONDS, r["xclock_rss_idle"]),
        ("Resident growth per speak, speaks 10 to %d (KiB)" % SPEAKS,
         (r["polyhora_rss_after_all"] - r["polyhora_rss_after_10"]) / max(1, SPEAKS - 10),
         None, None),
        ("Idle CPU time per minute (ms)", r["polyhora_cpu_ms_min"], " ".join(PEER_CLOCK),
         r["xclock_cpu_ms_min"]),
        ("Idle wakeups per second (all threads)", r["polyhora_wakeups_s"], " ".join(PEER_CLOCK),
         r["xclock_wakeups_s"]),
        ("Alt+S to first sample at the sink (ms)", r["polyhora_key_ms"],
         "espeak-ng command", r["espeak_speak_ms"]),
        ("Alt+S to first sample, worst (ms)", r["polyhora_key_worst_ms"], None, None),
        ("Click on Speak to first sample (ms)", r["polyhora_click_ms"],
         "espeak-ng command", r["espeak_speak_ms"]),
        ("Click on Speak to first sample, worst (ms)", r["polyhora_click_worst_ms"], None,
         None),
        ("Display lag at TimerInt 100, median (ms)", r["lag100_median_ms"], None, None),
        ("Display lag at TimerInt 100, worst (ms)", r["lag100_worst_ms"], None, None),
        ("Display lag at TimerInt 1000, median (ms)", r["lag1000_median_ms"], None, None),
        ("Display lag at TimerInt 1000, worst (ms)", r["lag1000_worst_ms"], None, None),
        ("Longest machine stall meanwhile (ms)", max(r["lag100_stall_ms"], r["lag1000_stall_ms"]),
         None, None),
        ("Tick that changes nothing (us)", r["tick_unchanged_us"], None, None),
        ("Tick with its clock read (us)", r["tick_with_clock_read_us"], None, None),
        ("Seconds draw, graphical panel (us)", r["seconds_draw_us"], None, None),
        ("Full repaint, graphical panel (us)", r["full_repaint_us"], None, None),
        ("Settings load (us)", r["settings_load_us"], None, None),
        ("Settings store (us)", r["settings_store_us"], None, None),
    ]
    lines = ["| Figure | Polyhora | Peer | Peer's figure | Ratio |",
             "|---|---:|---|---:|---:|"]
    for name, ours, peer, theirs in rows:
        whole = ours >= 100 or ("KiB" in name and "per" not in name)
        fmt = "%.0f" if whole else ("%.1f" if ours >= 1 else "%.3f")
        if peer is None:
            lines.append("| %s | %s | | | |" % (name, fmt % ours))
        else:
            lines.append("| %s | %s | %s | %s | %s |" % (name, fmt % ours, peer, fmt % theirs,
                                                         ratio(ours, theirs)))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    programs = Programs(args.build)
    results = {}
    began = time.monotonic()
    if os.environ.get("BENCH_ONLY") == "speak_command":
        write_settings()
        measure_speak_command(programs, results)
        text = "Machine: " + machine() + "\n\n" + speak_command_table(results)
        print(text)
        with open(args.out, "w") as f:
            f.write(text + "\n")
        return

    measure_micro(programs, results)
    measure_lag(programs, results)
    measure_startup(programs, results)
    polyhora = start_polyhora(programs)
    try:
        measure_idle(programs, results, polyhora)
        measure_speech(programs, results, polyhora)
    finally:
        polyhora.stop()
    measure_speak_command(programs, results)

    text = "\n".join([
        "Machine: " + machine(),
        "Runs: %d start-ups each, %d s idle, %d speaks (espeak-ng %d), %d s lag per interval;"
        " %d speaks missed; phrase %r; took %.0f s." % (
            RUNS, IDLE_SECONDS, SPEAKS, PEER_SPEAKS, LAG_SECONDS,
            results["polyhora_speak_misses"], results["speak_phrase"],
            time.monotonic() - began),
        "Idle CPU from utime+stime: Polyhora %.0f ms/min, xclock %.0f ms/min." % (
            results["polyhora_cpu_ticks_ms_min"], results["xclock_cpu_ticks_ms_min"]),
        "",
        table(results),
        "",
        speak_command_table(results),
    ])
    print(text)
    with open(args.out, "w") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    main()
