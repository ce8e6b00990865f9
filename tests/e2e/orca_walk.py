"""Drives the program with keys only while the Orca screen reader runs, and
checks what Orca said: the lines of its debug log that it sent to speech.

Usage: orca_walk.py ORCA-LOG main|nocatalogue|late|welcome [OPENED-FILE]
(OPENED-FILE: where the stand-in browser writes the addresses it is given;
POLYHORA_BIN and POLYHORA_DIR: the program and its working folder, for the
second start that brings the window back)
Prints what Orca said at each step.
"""
import os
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
here = os.path.dirname(os.path.abspath(__file__))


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


def shown(what, s):
    s.show()
    return s.said()


def say(what, keys, settle=1.0):
    """The keys pressed; what Orca said after them."""
    return shown(what, step(what, keys, settle))


def run(what, command, settle=1.5):
    """A command run; what Orca said after it."""
    quiet()
    s = Step(what)
    subprocess.run(command, check=False)
    walk.pump(settle)
    quiet()
    return shown(what, s)


def typed(what, text):
    quiet()
    s = Step(what)
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True)
    walk.pump(1)
    quiet()
    return shown(what, s)


def tab_to(pattern, limit=16):
    """Tab until Orca names a control that matches; what it said then."""
    for _ in range(limit):
        said = say("Tab", ["Tab"])
        if any(re.search(pattern, x) for x in said):
            return said
    return None


def focused_name():
    a = walk.app()
    n = walk.focused_in(a) if a else None
    return None if n is None else (n.getRoleName(), n.name)


def box_says_once(said, text, what):
    """A message box: its text once, then its button."""
    told = sum(x.count(text) for x in said)
    check(told == 1, "%s: the text is said once (%d times)" % (what, told))
    check("OK push button." in said, "%s: OK is announced as the focus" % what)


def language_list():
    said = say("Tab to the language list", ["Tab", "Tab", "Tab"])
    check("Language combo box." in said and "English." in said,
          "the language list says its name and the chosen language")
    said = say("Down in the language list", ["Down"])
    check(len(said) == 1 and re.fullmatch(r"[A-Z][a-z]+", said[0]) and said[0] != "English",
          "Down speaks the next language's name, without padding")
    said = say("Up in the language list", ["Up"])
    check(said == ["English"], "Up speaks 'English' again")
    said = say("Return on the closed list", ["Return"])
    check(said == [], "Return on the closed list repeats nothing (%r)" % said)
    said = say("Alt+Down opens the list", ["alt+Down"])
    check("English." in said, "the open list says the chosen language")
    said = say("Down in the open list", ["Down"])
    check(len(said) == 1, "Down in the open list says the next language")
    nxt = said[0].rstrip(".") if said else ""
    said = say("Return chooses it", ["Return"])
    check(sum(x.count(nxt) for x in said) == 1 if nxt else False,
          "the language chosen in the open list is said once (%r)" % said)
    say("Up to English again", ["Up"])


def time_and_speak():
    said = say("Tab to the time", ["Tab"])
    state = r", date 14, alarm on at 6:58, announce every 60 minutes"
    check(any(re.match(walk.TIME_RE + state, x) for x in said),
          "Tab reaches the time; it says the date, the alarm and the announcement")
    said = say("where am I on the time", ["KP_Enter"])
    check(any(re.search(walk.TIME_RE, x) for x in said), "'where am I' reads the time")
    said = say("Tab to Speak", ["Tab"])
    check("Speak push button." in said, "Tab reaches Speak")
    s = step("Space on Speak", ["space"], settle=6)
    s.show()
    check(focused_name() == ("push button", "Speak"), "the focus is back on Speak when speech ends (got %r)"
          % (focused_name(),))
    check(not any("push button" in x for x in s.said()), "nothing else is announced while it speaks")
    # Tab while it speaks goes on from where the focus was.
    say("Shift+Tab to the time", ["shift+Tab"])
    say("Shift+Tab to the language list", ["shift+Tab"])
    s = step("Alt+S, then Tab while speaking", ["alt+s", "Tab"], settle=6)
    s.show()
    check(any(re.match(walk.TIME_RE, x) for x in s.said()) and
          not any("Alarm setup" in x for x in s.said()),
          "Tab while speaking goes from the language list to the time, not to 'Alarm setup'")


def window_menu():
    said = say("Shift+F10", ["shift+F10"])
    # The date comes first, as speaking does in the tray's menu.
    check(bool(said) and said[0].startswith("Speak the date"),
          "the window menu says its first item")
    say("Escape", ["Escape"])


def number_field(name, want_value=None):
    """Entering a field: its name, value and role, then its range."""
    said = tab_to(r"^%s .*spin button" % re.escape(name))
    if not check(said is not None, "Tab reaches the %s field" % name):
        return None
    line = next(x for x in said if re.search(r"spin button", x))
    m = re.fullmatch(r"%s (\d+) spin button\." % re.escape(name), line)
    check(m is not None, "entering %s says its name, value and role: %r" % (name, line))
    check(not any(x in ("selected", "Text unselected.") or x.endswith(" selected") for x in said),
          "entering %s says no selection (%r)" % (name, said))
    check(any(re.search(r"\d+ to \d+\.$", x) for x in said), "%s names its range" % name)
    return int(m.group(1)) if m else None


def steps_say_the_number(name, value, keys, digits=1):
    for k, delta in keys:
        value += delta
        said = say("%s in %s" % (k, name), [k])
        want = "%0*d" % (digits, value)
        check(said == [want], "%s in %s says exactly %s (%r)" % (k, name, want, said))
    return value


def alarm_settings():
    walk.activate("Polyhora")
    said = say("Ctrl+A", ["ctrl+a"], settle=1.5)
    check("Alarm settings dialog." in said, "Ctrl+A opens the alarm settings")
    for round_ in (1, 2):
        hour = number_field("Hour")
        if hour is not None:
            steps_say_the_number("Hour", hour, [("Up", 1), ("Up", 1), ("Down", -1), ("Down", -1)])
        minute = number_field("Minute")
        if minute is not None:
            steps_say_the_number("Minute", minute, [("Up", 1), ("Down", -1), ("Down", -1), ("Up", 1)], 2)
        period = number_field("minutes")
        if period is not None:
            # Page Down and Page Up: ten steps.
            steps_say_the_number("minutes", period, [("Next", -10), ("Next", -10), ("Down", -1),
                                                     ("Prior", 10), ("Up", 1), ("Prior", 10)])
        interval = number_field("Alarm signal interval")
        if interval is not None:
            steps_say_the_number("Alarm signal interval", interval, [("Up", 1), ("Down", -1)])
    # A rejected entry: the box, and back in the emptied field.
    hour = number_field("Hour")
    said = typed("typing x in Hour", "x")
    box_says_once(said, "Only numeric values allowed!", "a rejected entry")
    said = say("Return on the box", ["Return"])
    line = next((x for x in said if "spin button" in x), "")
    check(re.fullmatch(r"Hour (0 )?spin button\.", line) is not None,
          "back in the emptied field, Orca reads what it stands for, not the number before (%r)" % line)
    key("Escape")
    walk.pump(0.5)


def font_chooser():
    walk.activate("Polyhora")
    said = say("Ctrl+S", ["ctrl+s"], settle=1.5)
    check("Settings dialog." in said, "Ctrl+S opens the settings")
    said = tab_to(r"Change\.\.\. push button")
    check(said is not None and any("DejaVu Sans 24 pt" in x for x in said),
          "the settings tell the font in force")
    said = say("Space on Change...", ["space"], settle=1.5)
    check("Font dialog." in said, "the font chooser opens")
    check("DejaVu Sans." in said, "it says the face in force (%r)" % said)
    said = typed("typing 'Nimbus R'", "Nimbus R")
    check(bool(said) and said[-1] == "Nimbus Roman.", "type-ahead finds the face and says it (%r)" % said)
    said = tab_to(r"spin button", limit=3)
    check(said is not None and any(re.search(r"24 spin button", x) for x in said),
          "the size is a spin button with the size in force (%r)" % said)
    said = say("Up in the size", ["Up"])
    check(said == ["25"], "Up in the size says 25 (%r)" % said)
    said = say("Return: OK", ["Return"], settle=1.5)
    check(any("Nimbus Roman 25 pt" in x for x in said), "back in the settings, the new font is told (%r)" % said)
    key("Escape")
    walk.pump(0.5)


def way_back():
    walk.activate("Polyhora")
    said = say("Alt+L to the language list", ["alt+l"])
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Polyhora$"],
                         capture_output=True, text=True).stdout.split()
    if not check(bool(ids), "the main window is there to minimize"):
        return
    said = run("minimize into the tray", ["xdotool", "windowminimize", ids[0]], settle=2)
    check(any("hidden in the notification area" in x for x in said), "hiding is told (%r)" % said)
    # Another window takes the focus, as on a desktop.
    other = subprocess.Popen(["/usr/bin/python3", os.path.join(here, "elsewhere.py")])
    try:
        until(10, lambda: subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Elsewhere$"],
                                         capture_output=True).returncode == 0)
        walk.activate("Elsewhere")
        walk.pump(1)
        quiet()
        said = run("polyhora --show", [os.environ["POLYHORA_BIN"], "--show"], settle=2)
        check("Polyhora frame." in said and "Language combo box." in said,
              "back from the tray, Orca says the control that had the focus (%r)" % said)
    finally:
        other.kill()
        other.wait()


def main_phase():
    main = walk.window("frame", "Polyhora", 15)
    if not check(main is not None, "main window is up"):
        return
    check(bool(until(20, lambda: "Screen reader on." in said_lines())), "Orca is running")
    walk.activate("Polyhora")
    walk.pump(1)
    language_list()
    time_and_speak()
    window_menu()
    alarm_settings()
    font_chooser()
    way_back()


def nocatalogue_phase():
    # The start-up's two boxes: the missing catalogue, then the module named
    # after its stand-in entry.
    if not check(walk.window("alert", "Error", 15) is not None, "the first box is up"):
        return
    quiet()
    box_says_once(said_lines(), "File LANG.DAT is missing!", "the missing catalogue's box")
    walk.activate("Error")
    said = say("Return", ["Return"], settle=1.5)
    box_says_once(said, "Could not load NoLan.DLL", "the missing module's box")
    key("Return")
    main = walk.window("frame", "Polyhora", 15)
    if not check(main is not None, "main window is up"):
        return
    walk.activate("Polyhora")
    s = step("two announcements without a module", ["alt+s"], settle=1.5)
    walk.activate("Polyhora")
    key("alt+s")
    walk.pump(2)
    quiet()
    s.show()
    boxes = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Error$"],
                           capture_output=True, text=True).stdout.split()
    check(len(boxes) == 1, "two announcements without a module leave one box (%d)" % len(boxes))
    box_says_once(s.said(), "No language loaded", "the box without a language")


def late_phase():
    # Orca was started while the box was up: it finds the focus in the box.
    check(bool(until(20, lambda: "Screen reader on." in said_lines())), "Orca is running")
    quiet()
    said = said_lines()
    print("said when Orca started: %r" % said)
    check("OK push button." in said and "panel." not in said,
          "a screen reader started while a box is up finds OK")
    walk.activate("Error")
    key("Return")
    check(walk.window("frame", "Polyhora", 15) is not None, "main window is up")


def welcome_phase():
    dlg = walk.window("dialog", "Welcome!", 15)
    if not check(dlg is not None, "welcome dialog shows"):
        return
    check(bool(until(20, lambda: "Screen reader on." in said_lines())), "Orca is running")
    quiet()
    opened_text = " ".join(said_lines())
    print("said when the dialog opened: %r" % said_lines())
    walk.activate("Welcome!")
    walk.pump(1)
    s = step("Tab to the web address", ["Tab"])
    s.wait_for(lambda said: any("link" in x for x in said))
    s.show()
    focused = focused_name()
    if not check(focused is not None and focused[0] == "link", "Tab reaches the address, a link (%r)" % (focused,)):
        return
    address = focused[1]
    check(re.search(r"website at %s" % re.escape(address), opened_text) is not None,
          "the text read as the dialog opens has the address in its place")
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
    {"main": main_phase, "nocatalogue": nocatalogue_phase, "late": late_phase,
     "welcome": welcome_phase}[phase]()
    print("%s: %s" % (phase, "ok" if not walk.failures else "%d failure(s)" % len(walk.failures)))
    sys.exit(1 if walk.failures else 0)
