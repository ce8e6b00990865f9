#!/usr/bin/env python3
"""Measures Polyhora beside its peers and prints a table of medians.

Run through bench/run.sh, which provides DISPLAY (Xvfb with openbox and
trayer), XDG_CONFIG_HOME and PULSE_SERVER (a private server whose sink
"nullsink" is the default device). Every process started here is stopped by
its own pid.

The peers are `xclock -update 1` and the floor of a Qt Widgets clock
(bench_qt_floor: a label and a one-second timer), measured in the same run:
start-ups taking turns, idle runs side by side.

Environment knobs (defaults in brackets):
  BENCH_RUNS          start-up runs per program [20]
  BENCH_IDLE_SECONDS  idle measurement, per display [120]
  BENCH_SPEAKS        speaks through the window [100]
  BENCH_PEER_SPEAKS   espeak-ng runs [15]
  BENCH_LAG_SECONDS   tick-aim run per timer [30]
  BENCH_COMMAND_SPEAKS  runs of "polyhora --speak" and of espeak-ng, by turns,
                      with and without a running clock [10]
  BENCH_SUSPENDED_SPEAKS  runs each of Alt+S, a click on Speak and espeak-ng, by
                      turns, on a sink suspended before each run [15]
  BENCH_TICK_WARMUP   seconds each program runs under callgrind before its
                      instructions are counted [65]
  BENCH_TICK_SECONDS  seconds of idle whose instructions are counted [40]
  BENCH_ONLY          some parts only, by comma: "speech" (Alt+S and click on a
                      running sink), "suspended" (the same on a suspended sink),
                      "speak_command" (the "polyhora --speak" figures),
                      "idle" (idle CPU, wakeups and lag, text display and panel),
                      "startup" (first frame, map and memory, BENCH_RUNS each),
                      "server" (client and X server CPU, each program on an X
                      server of its own), "ticks" (instructions per tick),
                      "dialog" (Ctrl+S to the settings dialog, first and later
                      opening; instructions from start to the flush of the
                      window's first frame)

run.sh also provides "sleepsink", a null sink the server suspends after 1 s
without a stream (bench/sleeping-sink.sh).
"""

import argparse
import os
import platform
import re
import shlex
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time


def knob(name, default):
    return int(os.environ.get(name, default))


RUNS = knob("BENCH_RUNS", 20)
IDLE_SECONDS = knob("BENCH_IDLE_SECONDS", 120)
SPEAKS = knob("BENCH_SPEAKS", 100)
PEER_SPEAKS = knob("BENCH_PEER_SPEAKS", 15)
LAG_SECONDS = knob("BENCH_LAG_SECONDS", 30)
COMMAND_SPEAKS = knob("BENCH_COMMAND_SPEAKS", 10)
SUSPENDED_SPEAKS = knob("BENCH_SUSPENDED_SPEAKS", 15)
TICK_WARMUP = knob("BENCH_TICK_WARMUP", 65)
TICK_SECONDS = knob("BENCH_TICK_SECONDS", 40)
SLEEPING_SINK = "sleepsink"
SETTLE_MS = 1500
MAIN_TITLE = "Polyhora"
PEER_CLOCK = ["xclock", "-update", "1"]
FLOOR_TITLE = "Qt floor"


def log(text):
    print("[bench] " + text, file=sys.stderr, flush=True)


def median(values):
    return statistics.median(values) if values else float("nan")


def spread(values, fmt="%.1f"):
    """'median (min-max)' of a list."""
    if not values:
        return "-"
    return (fmt + " (" + fmt + "-" + fmt + ")") % (median(values), min(values), max(values))


class Programs:
    def __init__(self, build):
        self.bin = os.path.join(build, "bin")
        self.modules = os.path.join(build, "lib", "polyhora")

    def tool(self, name):
        return os.path.join(self.bin, name)


def write_settings(graph=False):
    # An existing key, so no welcome dialog; English; the text display or the
    # panel; everything else default.
    folder = os.path.join(os.environ["XDG_CONFIG_HOME"], "Quellmark")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "registry.reg"), "wb") as f:
        f.write(b'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n'
                b'"SelLang"="2"\r\n"GraphStat"="%d"\r\n' % (1 if graph else 0))


class Started:
    """A program started under bench_first_frame, with its start-up figures."""

    def __init__(self, programs, title, command, cwd=None, env=None):
        self.watcher = subprocess.Popen(
            [programs.tool("bench_first_frame"), title, str(SETTLE_MS), "--"] + command,
            stdout=subprocess.PIPE, text=True, cwd=cwd, env=env)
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


def plays_on(sink):
    """The environment of a process whose sound goes to `sink`."""
    return dict(os.environ, PULSE_SINK=sink) if sink else None


def start_polyhora(programs, graph=False, sink=None):
    write_settings(graph)
    return Started(programs, MAIN_TITLE, [programs.tool("polyhora")], cwd=programs.modules,
                   env=plays_on(sink))


def start_peer_clock(programs):
    return Started(programs, "xclock", PEER_CLOCK)


def start_floor(programs):
    return Started(programs, FLOOR_TITLE, [programs.tool("bench_qt_floor")])


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def pss_kib(pid):
    with open("/proc/%d/smaps_rollup" % pid) as f:
        for line in f:
            if line.startswith("Pss:"):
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


STARTERS = [("polyhora", start_polyhora), ("floor", start_floor), ("xclock", start_peer_clock)]


def end(process, seconds):
    """Stops a process started here, by its own pid, killing it if need be."""
    process.terminate()
    try:
        process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def task_run_ns(pid):
    """Run time of all threads of a process, in ns."""
    return cpu_sample(pid)[0]


class Private:
    """What a second Polyhora needs beside the first: a settings folder and a
    session bus of its own (the bus is what keeps one copy per session)."""

    def __init__(self, graph):
        self.folder = tempfile.mkdtemp(prefix="polyhora-bench-")
        config = os.path.join(self.folder, "config")
        key = os.path.join(config, "Quellmark")
        os.makedirs(key)
        with open(os.path.join(key, "registry.reg"), "wb") as f:
            f.write(b'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Quellmark\\Horavox]\r\n'
                    b'"SelLang"="2"\r\n"GraphStat"="%d"\r\n' % (1 if graph else 0))
        out = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], capture_output=True, text=True,
                             check=True).stdout.split()
        self.bus_pid = int(out[1])
        self.env = {"XDG_CONFIG_HOME": config, "DBUS_SESSION_BUS_ADDRESS": out[0]}

    def stop(self):
        try:
            os.kill(self.bus_pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        shutil.rmtree(self.folder, ignore_errors=True)


class OwnServer:
    """An X server of one program's own (Xvfb, as the harness starts it), so
    that the server's work for that program can be measured beside it."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            self.display = ":" + numbers.readline().strip()
        self.pid = self.process.pid

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def own_server_programs(programs):
    """(name, command, cwd, graph) of each program measured on its own server."""
    return [("polyhora_text", [programs.tool("polyhora")], programs.modules, False),
            ("polyhora_panel", [programs.tool("polyhora")], programs.modules, True),
            ("floor", [programs.tool("bench_qt_floor")], None, None),
            ("xclock", PEER_CLOCK, None, None)]


def measure_with_own_servers(programs, results):
    """Idle CPU of each program and of its own X server, all four pairs side by
    side: Polyhora with its text display and with its panel, the Qt floor and
    xclock. No window manager: it does nothing while a clock idles."""
    started = []
    try:
        for name, command, cwd, graph in own_server_programs(programs):
            server = OwnServer()
            env = dict(os.environ, DISPLAY=server.display)
            private = None
            if graph is not None:
                private = Private(graph)
                env.update(private.env)
            process = subprocess.Popen(command, cwd=cwd, env=env, stderr=subprocess.DEVNULL)
            started.append((name, server, process, private))
        time.sleep(3)
        windows = max(1, IDLE_SECONDS // 10)
        length = IDLE_SECONDS / windows
        log("client + X server: %d s in %d windows, %s side by side, each on its own X server"
            % (IDLE_SECONDS, windows, ", ".join(name for name, *_ in started)))
        pids = {name: (process.pid, server.pid) for name, server, process, _ in started}
        samples = {name: [(task_run_ns(c), task_run_ns(x))] for name, (c, x) in pids.items()}
        for _ in range(windows):
            time.sleep(length)
            for name, (c, x) in pids.items():
                samples[name].append((task_run_ns(c), task_run_ns(x)))
        for name, series in samples.items():
            per_min = 60 / length / 1e6
            client = [(b[0] - a[0]) * per_min for a, b in zip(series, series[1:])]
            server = [(b[1] - a[1]) * per_min for a, b in zip(series, series[1:])]
            both = [c + x for c, x in zip(client, server)]
            log("%s: client %s, X server %s ms/min" % (
                name, ["%.1f" % c for c in client], ["%.1f" % x for x in server]))
            results["own_server_" + name] = {"client": client, "server": server, "both": both}
    finally:
        for name, server, process, private in started:
            end(process, 10)
            server.stop()
            if private:
                private.stop()


def callgrind_total(path):
    with open(path) as f:
        for line in f:
            if line.startswith(("summary:", "totals:")):
                return int(line.split()[1])
    return 0


def measure_instructions(programs, results):
    """Instructions of one idle tick (a tick a second, so of one idle second):
    each program under callgrind, counting only from BENCH_TICK_WARMUP s after
    its start (glyphs and layouts cached by then), for BENCH_TICK_SECONDS.
    Side by side on the harness's X server."""
    folder = tempfile.mkdtemp(prefix="polyhora-callgrind-")
    started = []
    try:
        for name, command, cwd, graph in own_server_programs(programs):
            env = dict(os.environ)
            private = None
            if graph is not None:
                private = Private(graph)
                env.update(private.env)
            out = os.path.join(folder, name + ".out")
            process = subprocess.Popen(
                ["valgrind", "--tool=callgrind", "--instr-atstart=no",
                 "--callgrind-out-file=" + out] + command,
                cwd=cwd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            started.append((name, process, private, out))
        log("instructions per tick: %s under callgrind, counted %d s to %d s after start"
            % (", ".join(name for name, *_ in started), TICK_WARMUP, TICK_WARMUP + TICK_SECONDS))
        time.sleep(TICK_WARMUP)
        for _, process, _, _ in started:
            subprocess.run(["callgrind_control", "-i", "on", str(process.pid)],
                           capture_output=True)
        time.sleep(TICK_SECONDS)
        for _, process, _, _ in started:
            subprocess.run(["callgrind_control", "-d", str(process.pid)], capture_output=True)
        time.sleep(2)
        for name, process, _, out in started:
            total = callgrind_total(out + ".1")
            log("%s: %d instructions in %d s" % (name, total, TICK_SECONDS))
            results["tick_instructions_" + name] = total / TICK_SECONDS
    finally:
        for _, process, private, _ in started:
            end(process, 20)
            if private:
                private.stop()
        shutil.rmtree(folder, ignore_errors=True)


def measure_dialog(programs, results):
    """Ctrl+S to the first frame of the settings dialog at the X server, on its
    first opening (the dialogs are made then) and on the next one (made
    already), in each of BENCH_RUNS fresh starts; both include xdotool's start."""
    first, later = [], []
    log("Ctrl+S to the settings dialog: first and second opening, %d starts" % RUNS)
    for _ in range(RUNS):
        polyhora = start_polyhora(programs)
        try:
            time.sleep(0.5)
            for into in (first, later):
                activate(MAIN_TITLE)
                time.sleep(0.3)
                out = subprocess.run([programs.tool("bench_first_frame"), "Settings", "800", "--",
                                      "xdotool", "key", "ctrl+s"],
                                     capture_output=True, text=True).stdout
                m = re.match(r"pid \d+ map_ms (\S+) frame_ms (\S+)", out)
                if m and float(m.group(2)) >= 0:
                    into.append(float(m.group(2)))
                subprocess.run(["xdotool", "key", "Escape"], capture_output=True)
                time.sleep(0.5)
            results.setdefault("polyhora_rss_after_dialogs", []).append(rss_kib(polyhora.pid))
        finally:
            polyhora.stop()
    log("dialog first %s; later %s" % (["%.1f" % f for f in first], ["%.1f" % f for f in later]))
    results["dialog_first_ms"] = first
    results["dialog_later_ms"] = later


def first_frame_instructions(out, painter):
    """The instructions up to the flush of the window that `painter` (a paint
    function's name) paints: callgrind dumps before every flush, and other
    windows (a tray icon's) may flush before it, so the sum of the dumps up to
    the first that holds that paint; None until that dump is written whole."""
    total, n = 0, 1
    while os.path.exists("%s.%d" % (out, n)):
        with open("%s.%d" % (out, n), errors="replace") as f:
            text = f.read()
        if "\ntotals:" not in text:
            return None
        total += callgrind_total("%s.%d" % (out, n))
        if painter in text:
            return total
        n += 1
    return None


def measure_startup_instructions(programs, results):
    """Instructions from the program's start to the flush of its window's first
    painted frame (callgrind, dumped before each QBackingStore::flush), of
    Polyhora and of the Qt floor, each started BENCH_RUNS // 4 times (at least
    once) by turns; the fewest of each counts, as a start that finds the font
    caches stale reads the font folders again (see docs/performance.md)."""
    counts = {"polyhora": [], "floor": []}
    folder = tempfile.mkdtemp(prefix="polyhora-callgrind-")
    try:
        for run in range(max(1, RUNS // 4)):
            for name, command, cwd, painter in (
                    ("polyhora", [programs.tool("polyhora")], programs.modules,
                     "TMainForm::paintEvent"),
                    ("floor", [programs.tool("bench_qt_floor")], None, "QLabel::paintEvent")):
                if name == "polyhora":
                    write_settings()
                out = os.path.join(folder, "%s-%d" % (name, run))
                process = subprocess.Popen(
                    ["valgrind", "--tool=callgrind", "--dump-before=QBackingStore::flush*",
                     "--callgrind-out-file=" + out] + command,
                    cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                deadline = time.monotonic() + 60
                count = None
                while count is None and time.monotonic() < deadline:
                    time.sleep(0.5)
                    count = first_frame_instructions(out, painter)
                end(process, 20)
                if count is not None:
                    counts[name].append(count)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    log("instructions to the first frame's flush: %s" % counts)
    results["startup_instructions"] = counts


def server_rows(r):
    """Client + X server CPU, each program on its own server."""
    rows = []
    for display in ("text", "panel"):
        mine = r["own_server_polyhora_" + display]
        peers = [r["own_server_floor"], r["own_server_xclock"]]
        rows.append(("Client + X server CPU per minute, %s display (ms)" % display,
                     spread(mine["both"]), *[spread(p["both"]) for p in peers],
                     "%s of xclock, %s of the floor" % (
                         ratio(median(mine["both"]), median(peers[1]["both"])),
                         ratio(median(mine["both"]), median(peers[0]["both"])))))
        rows.append(("  of which the X server, %s display (ms)" % display,
                     spread(mine["server"]), *[spread(p["server"]) for p in peers], ""))
    return rows


def dialog_rows(r):
    """The dialog's opening and the start's instructions."""
    rows = []
    if "dialog_first_ms" in r:
        rows.append(("Ctrl+S to the settings dialog's first frame, first opening (ms)",
                     spread(r["dialog_first_ms"]), "", "",
                     "later openings: %s" % spread(r["dialog_later_ms"])))
        rows.append(("Resident memory after both openings (KiB)",
                     spread(r["polyhora_rss_after_dialogs"], "%.0f"), "", "", ""))
    if "startup_instructions" in r:
        c = r["startup_instructions"]
        mine = min(c["polyhora"]) if c["polyhora"] else float("nan")
        floor = min(c["floor"]) if c["floor"] else float("nan")
        rows.append(("Instructions from start to the first frame's flush (callgrind, fewest of %d)"
                     % len(c["polyhora"]), "%.1f M" % (mine / 1e6), "%.1f M" % (floor / 1e6), "",
                     "%s of the floor" % ratio(mine, floor)))
    return rows


def tick_rows(r):
    """Instructions per idle tick."""
    def count(name):
        value = r.get("tick_instructions_" + name)
        return "%.0f k" % (value / 1000) if value else "-"

    rows = []
    for display in ("text", "panel"):
        mine = r.get("tick_instructions_polyhora_" + display, float("nan"))
        rows.append(("Instructions per idle tick, %s display (callgrind)" % display,
                     count("polyhora_" + display), count("floor"), count("xclock"),
                     "%s of the floor" % ratio(mine, r.get("tick_instructions_floor",
                                                           float("nan")))))
    return rows


def measure_startup(programs, results):
    log("start-up: %d runs each of polyhora, the Qt floor and xclock, taking turns" % RUNS)
    figures = {name: {"frame": [], "map": [], "rss": [], "pss": []} for name, _ in STARTERS}
    for run in range(RUNS):
        # Each program in each place of the order equally often.
        order = STARTERS[run % 3:] + STARTERS[:run % 3]
        for name, start in order:
            started = start(programs)
            f = figures[name]
            f["frame"].append(started.frame_ms)
            f["map"].append(started.map_ms)
            f["rss"].append(rss_kib(started.pid))
            f["pss"].append(pss_kib(started.pid))
            started.stop()
            time.sleep(0.3)
    for name, f in figures.items():
        log("%s: frame %s ms, map %s ms, rss %s KiB, pss %s KiB"
            % (name, f["frame"], f["map"], f["rss"], f["pss"]))
        results[name + "_startup"] = f


def measure_idle(programs, results, display):
    """polyhora (text display or panel), xclock and the Qt floor side by side,
    with the display lag at the X server of polyhora and xclock meanwhile."""
    polyhora = start_polyhora(programs, graph=(display == "panel"))
    clock = start_peer_clock(programs)
    floor = start_floor(programs)
    time.sleep(3)
    windows = max(1, IDLE_SECONDS // 10)
    length = IDLE_SECONDS / windows
    log("idle, %s: %d s in %d windows, polyhora, %s and the Qt floor side by side"
        % (display, IDLE_SECONDS, windows, " ".join(PEER_CLOCK)))
    lag = {title: subprocess.Popen([programs.tool("bench_x_lag"), title, str(IDLE_SECONDS)],
                                   stdout=subprocess.PIPE, text=True)
           for title in (MAIN_TITLE, "xclock")}
    per = {"polyhora": polyhora.pid, "xclock": clock.pid, "floor": floor.pid}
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
        key = "%s_%s" % (name, display)
        results[key + "_cpu"] = cpu
        results[key + "_cpu_ticks_ms_min"] = ticks
        results[key + "_wakeups"] = wakeups
        results[key + "_rss_idle"] = rss_kib(per[name])
    for title, process in lag.items():
        out, _ = process.communicate()
        log("x lag: " + out.strip())
        fields = dict(zip(out.split()[0::2], out.split()[1::2]))
        name = "polyhora" if title == MAIN_TITLE else "xclock"
        results["xlag_%s_%s" % (name, display)] = fields
    for started in (floor, clock, polyhora):
        started.stop()


class Listener:
    """bench_first_sound on the default null sink, or on `sleeping`: then it
    lets that sink be suspended, waits for it before each command, and the
    commands play on it."""

    def __init__(self, programs, sleeping=None):
        command = [programs.tool("bench_first_sound"), "nullsink.monitor"]
        if sleeping:
            command = [programs.tool("bench_first_sound"), sleeping + ".monitor",
                       "--sleeping", sleeping]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True, env=plays_on(sleeping))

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


def speak_ways(wid):
    """The user's two ways to have the window speak, as listener commands."""
    return {
        # Without --delay, xdotool waits its 12 ms between keystrokes and
        # presses S about 6 ms after Alt: measured, that was in the figure.
        "key": "xdotool key --delay 0 alt+s",
        "click": "xdotool mousemove --window %s %d %d click 1" % ((wid,) + SPEAK_BUTTON),
    }


def peer_command(programs):
    """The espeak-ng command saying the English module's phrase for now."""
    phrase, voice = subprocess.run([programs.tool("bench_phrase")], capture_output=True,
                                   text=True).stdout.splitlines()[:2]
    return "espeak-ng -v %s %s" % (shlex.quote(voice), shlex.quote(phrase)), phrase, voice


def measure_speech(programs, results, polyhora):
    listener = Listener(programs)
    wid = activate(MAIN_TITLE)
    time.sleep(0.3)
    results["polyhora_rss_before_speaks"] = rss_kib(polyhora.pid)
    log("speech: %d speaks, by turns Alt+S and a click on Speak" % SPEAKS)
    ways = speak_ways(wid)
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
        results["polyhora_%s_firsts" % way] = values
    log("polyhora resident KiB after n speaks: %s" % rss_at)
    results["polyhora_speak_misses"] = misses
    results["polyhora_rss_after_1"] = rss_at.get(1, 0)
    results["polyhora_rss_after_10"] = rss_at.get(10, 0)
    results["polyhora_rss_after_all"] = rss_at.get(SPEAKS, 0)

    command, phrase, voice = peer_command(programs)
    log("peer: espeak-ng -v %s %r, %d runs" % (voice, phrase, PEER_SPEAKS))
    peer = []
    for _ in range(PEER_SPEAKS):
        first, _length = listener.run(command)
        if first >= 0:
            peer.append(first)
        time.sleep(0.3)
    log("espeak-ng first samples %s" % ["%.0f" % f for f in peer])
    results["espeak_firsts"] = peer
    results["speak_phrase"] = phrase
    listener.stop()


def measure_speech_suspended(programs, results):
    """Alt+S and a click on Speak to the first sample on a sink that is
    suspended before each run, by turns with the espeak-ng command on the
    same sink. The clock is started to play on that sink."""
    polyhora = start_polyhora(programs, sink=SLEEPING_SINK)
    try:
        listener = Listener(programs, sleeping=SLEEPING_SINK)
        wid = activate(MAIN_TITLE)
        time.sleep(0.3)
        peer, phrase, voice = peer_command(programs)
        ways = dict(speak_ways(wid), espeak=peer)
        order = ["key", "click", "espeak"]
        log("suspended sink: %d runs each of Alt+S, a click on Speak and %s, by turns"
            % (SUSPENDED_SPEAKS, peer))
        firsts = {way: [] for way in order}
        misses = 0
        for n in range(SUSPENDED_SPEAKS):
            # Each way in each place of the order equally often.
            for way in order[n % 3:] + order[:n % 3]:
                first, _length = listener.run(ways[way])
                if first < 0:
                    misses += 1
                    activate(MAIN_TITLE)
                else:
                    firsts[way].append(first)
        listener.stop()
    finally:
        polyhora.stop()
    for way, values in firsts.items():
        log("suspended sink, %s first samples %s" % (way, ["%.0f" % f for f in values]))
    results["suspended"] = {"firsts": firsts, "misses": misses, "phrase": phrase,
                            "voice": voice}


def speech_table(r):
    """Alt+S and click beside the espeak-ng command, on the sinks measured."""
    lines = ["| Window to first sample at the sink (ms), median (min-max) | Polyhora |"
             " espeak-ng command, same run |",
             "|---|---:|---:|"]
    if "espeak_firsts" in r:
        peer = spread(r["espeak_firsts"], "%.0f")
        lines += ["| Alt+S, running sink | %s | %s |" % (spread(r["polyhora_key_firsts"], "%.0f"),
                                                        peer),
                  "| Click on Speak, running sink | %s | %s |" % (
                      spread(r["polyhora_click_firsts"], "%.0f"), peer)]
    if "suspended" in r:
        s = r["suspended"]["firsts"]
        peer = spread(s["espeak"], "%.0f")
        lines += ["| Alt+S, sink suspended before each run | %s | %s |" % (
                      spread(s["key"], "%.0f"), peer),
                  "| Click on Speak, sink suspended before each run | %s | %s |" % (
                      spread(s["click"], "%.0f"), peer)]
    notes = []
    if "espeak_firsts" in r:
        notes.append("Running sink: %d and %d speaks by turns, then espeak-ng %d runs; %d missed."
                     % (len(r["polyhora_key_firsts"]), len(r["polyhora_click_firsts"]),
                        len(r["espeak_firsts"]), r["polyhora_speak_misses"]))
    if "suspended" in r:
        notes.append("Suspended sink (suspended by the server after 1 s idle, recorded without"
                     " keeping it awake): %d runs each, by turns; %d missed."
                     % (SUSPENDED_SPEAKS, r["suspended"]["misses"]))
    return " ".join(notes) + "\n\n" + "\n".join(lines)


def measure_speak_command(programs, results):
    """ "polyhora --speak" from its start to the first sample at the sink, with a
    clock running (it speaks) and without one (the command loads the module and
    speaks itself), each by turns with the espeak-ng command saying the same
    phrase in the same voice."""
    listener = Listener(programs)
    peer, phrase, voice = peer_command(programs)
    # The listener execs its command: env changes to the modules' folder, where
    # the catalogue is, and execs the program in turn.
    ours = "env -C %s %s --speak" % (shlex.quote(programs.modules),
                                      shlex.quote(programs.tool("polyhora")))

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
                 spread(c["running"][0], "%.0f"), spread(c["running"][1], "%.0f")),
             "| `polyhora --speak`, no clock running | %s | %s |" % (
                 spread(c["alone"][0], "%.0f"), spread(c["alone"][1], "%.0f"))]
    return "%d runs each, by turns; espeak-ng -v %s %r.\n\n%s" % (
        COMMAND_SPEAKS, c["voice"], c["phrase"], "\n".join(lines))


def measure_lag(programs, results):
    log("tick aim: %d s with the toolkit's timer and the kernel timer side by side"
        % LAG_SECONDS)
    runs = {source: subprocess.Popen([programs.tool("bench_lag"), source, str(LAG_SECONDS)],
                                     stdout=subprocess.PIPE, text=True)
            for source in ("qt", "timerfd")}
    for source, process in runs.items():
        out, _ = process.communicate()
        log(out.strip())
        fields = dict(zip(out.split()[0::2], out.split()[1::2]))
        results["aim_%s" % source] = {k: float(v) for k, v in fields.items() if k != "source"}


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


def idle_table(r):
    """The idle rows alone: CPU and wakeups of the three side by side."""
    lines = ["| Figure | Polyhora | Qt floor | xclock -update 1 |", "|---|---:|---:|---:|"]
    for display in ("text", "panel"):
        for field, name in (("cpu", "Idle CPU per minute, %s display (ms)"),
                            ("wakeups", "Idle wakeups per second, %s display")):
            lines.append("| %s | %s |" % (name % display, " | ".join(
                spread(r["%s_%s_%s" % (n, display, field)]) for n in ("polyhora", "floor",
                                                                       "xclock"))))
        lag = r["xlag_polyhora_%s" % display], r["xlag_xclock_%s" % display]
        lines.append("| Display lag, %s display: median / p90 / worst (ms) | %s | | %s |" % (
            display, *[" / ".join(f.get(k, "-") for k in ("median_ms", "p90_ms", "worst_ms"))
                       for f in lag]))
    return "\n".join(lines)


def ratio(a, b):
    return "%.2f" % (a / b) if b and a == a and b == b else "-"


def startup_rows(r):
    """The start-up rows: first frame, map, memory, of the three side by side."""
    su = {name: r[name + "_startup"] for name, _ in STARTERS}

    def startup(kind, fmt="%.1f"):
        return [spread(su[n][kind], fmt) for n in ("polyhora", "floor", "xclock")]

    def map_to_frame(name):
        # Both events of the same run, as the X server reported them.
        return [f - m for f, m in zip(su[name]["frame"], su[name]["map"])]

    return [
        ("Start to first painted frame (ms)", *startup("frame"),
         "%s of the floor" % ratio(median(su["polyhora"]["frame"]), median(su["floor"]["frame"]))),
        ("Start to window mapped (ms)", *startup("map"),
         "%s of the floor" % ratio(median(su["polyhora"]["map"]), median(su["floor"]["map"]))),
        ("Map to first painted frame (ms)",
         *[spread(map_to_frame(n)) for n in ("polyhora", "floor", "xclock")], ""),
        ("Resident memory after start (KiB)", *startup("rss", "%.0f"),
         "%s of the floor" % ratio(median(su["polyhora"]["rss"]), median(su["floor"]["rss"]))),
        ("Proportional memory (PSS) after start (KiB)", *startup("pss", "%.0f"),
         "%s of the floor" % ratio(median(su["polyhora"]["pss"]), median(su["floor"]["pss"]))),
    ]


TABLE_HEAD = ["| Figure | Polyhora | Qt floor | xclock -update 1 | Ratio |",
              "|---|---:|---:|---:|---|"]


def startup_table(r):
    return "\n".join(TABLE_HEAD + ["| %s |" % " | ".join(row) for row in startup_rows(r)])


def table(r):
    """Figure | Polyhora | Qt floor | xclock | ratio, medians with (min-max)."""

    def xlag(name, display, field):
        return float(r["xlag_%s_%s" % (name, display)].get(field, "nan"))

    rows = startup_rows(r)
    for display in ("text", "panel"):
        cpu = [r["%s_%s_cpu" % (n, display)] for n in ("polyhora", "floor", "xclock")]
        wake = [r["%s_%s_wakeups" % (n, display)] for n in ("polyhora", "floor", "xclock")]
        rows.append(("Idle CPU per minute, %s display (ms)" % display,
                     *[spread(c) for c in cpu],
                     "%s of the floor, %s of xclock" % (ratio(median(cpu[0]), median(cpu[1])),
                                                        ratio(median(cpu[0]), median(cpu[2])))))
        rows.append(("Idle wakeups per second, %s display" % display,
                     *[spread(w) for w in wake], ""))
        rows.append(("Display lag at the X server, %s display: median / p90 / worst (ms)"
                     % display,
                     "%.2f / %.2f / %.2f" % tuple(xlag("polyhora", display, f)
                                                  for f in ("median_ms", "p90_ms", "worst_ms")),
                     "",
                     "%.2f / %.2f / %.2f" % tuple(xlag("xclock", display, f)
                                                  for f in ("median_ms", "p90_ms", "worst_ms")),
                     "%s of xclock (median)" % ratio(xlag("polyhora", display, "median_ms"),
                                                     xlag("xclock", display, "median_ms"))))
        rows.append(("Seconds over 5 ms late, %s display: lag/longest stall (ms)" % display,
                     r["xlag_polyhora_%s" % display].get("late_ms", "-"), "",
                     r["xlag_xclock_%s" % display].get("late_ms", "-"),
                     "stall %.1f ms" % xlag("polyhora", display, "stall_ms")))
    rows += server_rows(r) + tick_rows(r) + dialog_rows(r)
    for source, name in (("qt", "toolkit timer"), ("timerfd", "kernel timer")):
        a = r["aim_%s" % source]
        rows.append(("Tick aim, %s: median / p90 / worst after the second (ms)" % name,
                     "%.2f / %.2f / %.2f" % (a["median_ms"], a["p90_ms"], a["worst_ms"]), "", "",
                     "stall %.1f ms" % a["stall_ms"]))
    rows += [
        ("Resident memory after 1 / 10 / %d speaks (KiB)" % SPEAKS,
         "%d / %d / %d" % (r["polyhora_rss_after_1"], r["polyhora_rss_after_10"],
                           r["polyhora_rss_after_all"]), "", "", ""),
        ("Alt+S to first sample at the sink, running sink (ms)",
         spread(r["polyhora_key_firsts"], "%.0f"), "",
         "espeak-ng command: %s" % spread(r["espeak_firsts"], "%.0f"), ""),
        ("Click on Speak to first sample, running sink (ms)",
         spread(r["polyhora_click_firsts"], "%.0f"), "",
         "espeak-ng command: %s" % spread(r["espeak_firsts"], "%.0f"), ""),
        ("Tick that changes nothing (us)", "%.3f" % r["tick_unchanged_us"], "", "", ""),
        ("Tick with its clock read (us)", "%.2f" % r["tick_with_clock_read_us"], "", "", ""),
        ("Seconds draw, graphical panel (us)", "%.1f" % r["seconds_draw_us"], "", "", ""),
        ("Full repaint, graphical panel (us)", "%.1f" % r["full_repaint_us"], "", "", ""),
        ("Settings load / store (us)",
         "%.0f / %.0f" % (r["settings_load_us"], r["settings_store_us"]), "", "", ""),
    ]
    lines = list(TABLE_HEAD)
    for row in rows:
        lines.append("| %s |" % " | ".join(row))
    return "\n".join(lines)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    programs = Programs(args.build)
    results = {}
    began = time.monotonic()
    load_before = os.getloadavg()
    only = [part for part in os.environ.get("BENCH_ONLY", "").split(",") if part]
    if only:
        tables = []
        if "speech" in only:
            polyhora = start_polyhora(programs)
            try:
                measure_speech(programs, results, polyhora)
            finally:
                polyhora.stop()
        if "suspended" in only:
            measure_speech_suspended(programs, results)
        if "speech" in only or "suspended" in only:
            tables.append(speech_table(results))
        if "startup" in only:
            measure_startup(programs, results)
            tables.append(startup_table(results))
        if "idle" in only:
            for display in ("text", "panel"):
                measure_idle(programs, results, display)
            tables.append(idle_table(results))
        if "server" in only:
            measure_with_own_servers(programs, results)
            tables.append("\n".join(TABLE_HEAD + ["| %s |" % " | ".join(row)
                                                   for row in server_rows(results)]))
        if "dialog" in only:
            measure_dialog(programs, results)
            measure_startup_instructions(programs, results)
            tables.append("\n".join(TABLE_HEAD + ["| %s |" % " | ".join(row)
                                                   for row in dialog_rows(results)]))
        if "ticks" in only:
            measure_instructions(programs, results)
            tables.append("\n".join(TABLE_HEAD + ["| %s |" % " | ".join(row)
                                                   for row in tick_rows(results)]))
        if "speak_command" in only:
            write_settings()
            measure_speak_command(programs, results)
            tables.append(speak_command_table(results))
        text = "\n\n".join(
            ["Machine: " + machine() + "\nLoad average (1, 5, 15 min) at the start: %.1f %.1f"
             " %.1f; at the end: %.1f %.1f %.1f; took %.0f s."
             % (load_before + os.getloadavg() + (time.monotonic() - began,))] + tables)
        print(text)
        with open(args.out, "w") as f:
            f.write(text + "\n")
        return

    measure_micro(programs, results)
    measure_lag(programs, results)
    measure_startup(programs, results)
    measure_idle(programs, results, "text")
    measure_idle(programs, results, "panel")
    measure_with_own_servers(programs, results)
    measure_instructions(programs, results)
    measure_dialog(programs, results)
    measure_startup_instructions(programs, results)
    polyhora = start_polyhora(programs)
    try:
        measure_speech(programs, results, polyhora)
    finally:
        polyhora.stop()
    measure_speech_suspended(programs, results)
    measure_speak_command(programs, results)

    text = "\n".join([
        "Machine: " + machine(),
        "Load average (1, 5, 15 min) at the start: %.1f %.1f %.1f; at the end: %.1f %.1f %.1f."
        % (load_before + os.getloadavg()),
        "Runs: %d start-ups each, taking turns; %d s idle per display side by side; %d speaks"
        " (espeak-ng %d); %d s tick aim per timer; %d speaks missed; phrase %r; took %.0f s." % (
            RUNS, IDLE_SECONDS, SPEAKS, PEER_SPEAKS, LAG_SECONDS,
            results["polyhora_speak_misses"], results["speak_phrase"],
            time.monotonic() - began),
        "Idle CPU from utime+stime (text display): Polyhora %.0f, Qt floor %.0f, xclock %.0f"
        " ms/min." % (results["polyhora_text_cpu_ticks_ms_min"],
                      results["floor_text_cpu_ticks_ms_min"],
                      results["xclock_text_cpu_ticks_ms_min"]),
        "",
        table(results),
        "",
        speech_table(results),
        "",
        speak_command_table(results),
    ])
    print(text)
    with open(args.out, "w") as f:
        f.write(text + "\n")


if __name__ == "__main__":
    main()
