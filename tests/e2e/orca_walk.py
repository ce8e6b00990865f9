"""Drives the program with keys only while the Orca screen reader runs, and
checks what Orca said: the lines of its debug log that it sent to speech.

Usage: orca_walk.py ORCA-LOG main|nomodule|welcome [OPENED-FILE]
(OPENED-FILE: where the stand-in browser writes the addresses it is given)
Prints what Orca said at each step.
"""
import re
import subprocess
import sys
import time

import a11y_walk as walk
from a11y_walk import check, key, until

log_path = sys.argv[1]
SAID = re.compile(r"SPEECH OUTPUT: '(.*)'(\[?\{)")
# Key echo lines carry the key's name and its locking state after a blank.
KEY_ECHO = re.compile(r"SPEECH OUTPUT: '[^']* ' \{")


def said_lines():
    with open(log_path, errors="replace") as f:
        return [m.group(1) for line in f if not KEY_ECHO.search(line) and (m := SAID.search(line))]


class Step:
    """What Orca says from now on."""

    def __init__(self, what):
        self.what = what
        self.start = len(said_lines())

    def said(self):
        return said_lines()[self.start:]

    def wait_for(self, test, seconds=5):
        return until(seconds, lambda: test(self.said()))

    def show(self):
        print("said after %s: %r" % (self.what, self.said()))


def quiet(still=1.2, limit=15):
    """Waits until Orca has said nothing new for a while: it works through
    its events some time after they come."""
    end = time.monotonic() + limit
    count, since = len(said_lines()), time.monotonic()
    while time.monotonic() < end:
        walk.pump(0.2)
        now = len(said_lines())
        if now != count:
            count, since = now, time.monotonic()
        elif time.monotonic() - since >= still:
            return


def step(what, keys, settle=1.0):
    quiet()
    s = Step(what)
    for k in keys:
        key(k)
        walk.pump(0.3)
    walk.pump(settle)
    quiet()
    return s


def focused_name():
    a = walk.app()
    n = walk.focused_in(a) if a else None
    return None if n is None else (n.getRoleName(), n.name)


def main_phase():
    main = walk.window("frame", "Polyhora", 15)
    if not check(main is not None, "main window is up"):
        return
    check(bool(until(20, lambda: "Screen reader on." in said_lines())), "Orca is running")
    walk.activate("Polyhora")
    walk.pump(1)

    s = step("Tab to the language list", ["Tab", "Tab", "Tab"])
    s.wait_for(lambda said: "English." in said)
    s.show()
    check("Language combo box." in s.said() and "English." in s.said(),
          "the language list says its name and the chosen language")

    s = step("Down in the language list", ["Down"])
    s.wait_for(lambda said: said)
    s.show()
    check(len(s.said()) == 1 and re.fullmatch(r"[A-Z][a-z]+", s.said()[0]) and s.said()[0] != "English",
          "Down speaks the next language's name, without padding")
    s = step("Up in the language list", ["Up"])
    s.wait_for(lambda said: said)
    s.show()
    check(s.said() == ["English"], "Up speaks 'English' again")

    s = step("Tab to the time", ["Tab"])
    s.wait_for(lambda said: said)
    s.show()
    check(any(re.match(walk.TIME_RE, x) for x in s.said()), "Tab reaches the time and Orca reads it")
    s = step("where am I on the time", ["KP_Enter"])
    s.wait_for(lambda said: said)
    s.show()
    check(any(re.search(walk.TIME_RE, x) for x in s.said()), "'where am I' reads the time")

    s = step("Tab to Speak", ["Tab"])
    s.wait_for(lambda said: "Speak push button." in said)
    s.show()
    s = step("Space on Speak", ["space"], settle=6)
    s.show()
    check(focused_name() == ("push button", "Speak"), "the focus is back on Speak when speech ends (got %r)"
          % (focused_name(),))
    check(not any("push button" in x for x in s.said()), "nothing else is announced while it speaks")

    walk.activate("Polyhora")
    s = step("Ctrl+A, Space on 'Alarm on', Tab to Hour", ["ctrl+a"], settle=1.5)
    s2 = step("", ["space"])
    s3 = step("Tab to Hour", ["Tab"])
    s3.wait_for(lambda said: any("spin button" in x for x in said))
    s3.show()
    hour = next((int(m.group(1)) for x in s3.said() if (m := re.match(r"Hour (\d+) spin button", x))), None)
    if check(hour is not None, "Hour is read as a spin button with its value"):
        for k, want in (("Up", hour + 1), ("Up", hour + 2), ("Down", hour + 1)):
            s = step(k + " in Hour", [k])
            s.wait_for(lambda said: said)
            s.show()
            check(str(want) in s.said(), "%s in Hour says %d" % (k, want))
    key("Escape")
    walk.pump(0.5)


def nomodule_phase():
    # The start-up's own report that the module is missing comes first.
    until(10, lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Error$"],
                                    capture_output=True).returncode == 0)
    walk.activate("Error")
    key("Return")
    main = walk.window("frame", "Polyhora", 15)
    if not check(main is not None, "main window is up"):
        return
    walk.activate("Polyhora")
    s = step("two announcements without a module", ["alt+s"], settle=1.5)
    walk.activate("Polyhora")
    key("alt+s")
    walk.pump(2)
    s.show()
    boxes = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Error$"],
                           capture_output=True, text=True).stdout.split()
    check(len(boxes) == 1, "two announcements without a module leave one box (%d)" % len(boxes))


def welcome_phase():
    dlg = walk.window("dialog", "Welcome!", 15)
    if not check(dlg is not None, "welcome dialog shows"):
        return
    check(bool(until(20, lambda: "Screen reader on." in said_lines())), "Orca is running")
    walk.activate("Welcome!")
    walk.pump(1)
    s = step("Tab to the web address", ["Tab"])
    s.wait_for(lambda said: any("link" in x for x in said))
    s.show()
    focused = focused_name()
    if not check(focused is not None and focused[0] == "link", "Tab reaches the address, a link (%r)" % (focused,)):
        return
    address = focused[1]
    told = sum(x.count(address) for x in s.said())
    check(told == 1, "Orca says the address once (%d times)" % told)
    s = step("Enter on the web address", ["Return"], settle=1.5)
    s.show()
    opened_path = sys.argv[3]
    opened = until(5, lambda: open(opened_path).read().split())
    check(opened == [address], "Enter opens the address (%r)" % (opened,))
    check(walk.window("dialog", "Welcome!", 0) is not None, "the dialog stays up")
    key("Tab")
    walk.pump(0.5)
    key("Return")
    check(bool(until(5, lambda: walk.window("dialog", "Welcome!", 0) is None)), "OK closes the dialog")


if __name__ == "__main__":
    phase = sys.argv[2]
    import pyatspi
    pyatspi.Registry.registerEventListener(walk.on_event, "object:state-changed:focused", "window:activate")
    {"main": main_phase, "nomodule": nomodule_phase, "welcome": welcome_phase}[phase]()
    print("%s: %s" % (phase, "ok" if not walk.failures else "%d failure(s)" % len(walk.failures)))
    sys.exit(1 if walk.failures else 0)
