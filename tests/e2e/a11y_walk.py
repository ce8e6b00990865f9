"""Walks the program's windows over AT-SPI as a screen reader sees them.

Usage: a11y_walk.py main|welcome|alert|boxes [ready-file]
(POLYHORA_DIR: the program's working folder, whose catalogue the language
list shows)
Keys go through xdotool to the active window; focus is followed through the
focus events the program sends, as a screen reader follows it. Each window's
accessible tree is printed as seen.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib

# A call into the program waits 0.8 s by default and then raises; a busy
# machine may hold the program longer than that, and an event whose source
# cannot be asked is dropped. The bounds are the ends of waits, passed at once
# when the answer comes.
pyatspi.setTimeout(30000, 60000)
# How long a window, a focus or a name the test waits for may take to come.
WAIT = 10

TIME_RE = r"\d{1,2}:\d\d:\d\d"
failures = []
focus = {"acc": None}
events = []
alerts = []
boxes_told = {"count": 0}


def listeners(event):
    """The bus names the accessibility registry tells programs to send an
    event to: a program learns its listeners from there."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 30000, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None)
    try:
        events = bus.call_sync("org.a11y.atspi.Registry", "/org/a11y/atspi/registry", "org.a11y.atspi.Registry",
                               "GetRegisteredEvents", None, GLib.VariantType("(a(ss))"), Gio.DBusCallFlags.NONE,
                               30000, None).unpack()[0]
    finally:
        bus.close_sync(None)
    # It keeps them in its own spelling, "Window:Activate:".
    return {name for name, e in events if e.lower().startswith(event)}


def listen():
    """Listens for focus and window events, and returns once the registry
    has the listener: a program that starts before that never sends this
    walker its first window's events."""
    before = listeners("window:activate")
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused", "window:activate")
    if not until(6 * WAIT, lambda: listeners("window:activate") - before):
        print("FAIL the accessibility registry does not have the listener")
        sys.exit(1)


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)
    return ok


def on_event(e):
    try:
        desc = (e.type, e.source.getRoleName(), e.source.name)
    except Exception:
        return
    events.append(desc)
    if e.type.startswith("object:state-changed:focused") and e.detail1 == 1:
        focus["acc"] = e.source
    if e.type.startswith("window:activate") and desc[1] == "alert":
        alerts.append(e.source)


def pump(seconds):
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not ctx.iteration(False):
            time.sleep(0.01)


def until(seconds, test):
    """Runs test until it gives a true value, at least once."""
    ctx = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        try:
            result = test()
        except Exception:
            result = None
        if result or time.monotonic() >= end:
            return result
        if not ctx.iteration(False):
            time.sleep(0.02)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *keys], check=True)


def activate(title):
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % re.escape(title)],
                         capture_output=True, text=True).stdout.split()
    if ids:
        subprocess.run(["xdotool", "windowactivate", "--sync", ids[0]], check=False)
        # Keys sent before the window manager has handed over the focus are
        # lost; on a busy machine that takes a moment.
        until(WAIT, lambda: subprocess.run(["xdotool", "getactivewindow"], capture_output=True,
                                        text=True).stdout.strip() == ids[0])


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        a = desktop.getChildAtIndex(i)
        if a is not None and a.name == "polyhora":
            return a
    return None


def window(role, name, seconds=10):
    def look():
        a = app()
        for i in range(a.childCount if a else 0):
            w = a.getChildAtIndex(i)
            if w is not None and w.getRoleName() == role and w.name == name and \
                    w.getState().contains(pyatspi.STATE_SHOWING):
                return w
        return None
    return until(seconds, look)


def nodes(acc):
    yield acc
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            yield from nodes(c)


def find(root, role, name=None, showing=True):
    for n in nodes(root):
        if n.getRoleName() == role and (name is None or n.name == name) and \
                (not showing or n.getState().contains(pyatspi.STATE_SHOWING)):
            return n
    return None


def labelled_by(acc):
    for r in acc.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [r.getTarget(i).name for i in range(r.getNTargets())]
    return []


def line(acc):
    states = acc.getState()
    marks = [s for s, st in (("showing", pyatspi.STATE_SHOWING), ("focusable", pyatspi.STATE_FOCUSABLE),
                             ("focused", pyatspi.STATE_FOCUSED)) if states.contains(st)]
    if not states.contains(pyatspi.STATE_ENABLED):
        marks.append("disabled")
    text = "%s %r" % (acc.getRoleName(), acc.name)
    if acc.description:
        text += " description=%r" % acc.description
    label = labelled_by(acc)
    if label:
        text += " labelled-by=%r" % label
    return text + (" [" + ", ".join(marks) + "]" if marks else "")


def dump(title, acc):
    print("---- accessible tree: %s ----" % title)

    def rec(a, depth):
        print("  " * depth + line(a))
        for i in range(a.childCount):
            c = a.getChildAtIndex(i)
            if c is not None:
                rec(c, depth + 1)
    rec(acc, 0)
    print("---- end of %s ----" % title)


def focused_is(role, name):
    acc = focus["acc"]
    return acc is not None and acc.getRoleName() == role and (name is None or acc.name == name)


def describe_focus():
    acc = focus["acc"]
    return "nothing" if acc is None else "%s %r" % (acc.getRoleName(), acc.name)


def shown_nodes(acc):
    """The nodes of a tree that show: none below one that does not (the
    items of a closed list say they show, and the current one that it has
    the focus)."""
    try:
        if acc.getRoleName() != "application" and not acc.getState().contains(pyatspi.STATE_SHOWING):
            return
    except Exception:
        return
    yield acc
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None:
            yield from shown_nodes(c)


def focused_in(root):
    """The shown node of a tree that says it has the focus, or None."""
    for n in shown_nodes(root):
        try:
            if n.getState().contains(pyatspi.STATE_FOCUSED):
                return n
        except Exception:
            pass
    return None


def expect_focus(role, name, what, seconds=WAIT, root=None):
    ok = until(seconds, lambda: focused_is(role, name))
    if not ok and root is not None:
        # A focus event sent before the listener saw the window is lost; the
        # tree itself still says where the focus is.
        acc = focused_in(root)
        if acc is not None:
            focus["acc"] = acc
            ok = focused_is(role, name)
    return check(bool(ok), "%s: focus on %s %r (got %s)" % (what, role, name, describe_focus()))


def tab_order(what, stops):
    """Tab walks the stops in order and comes back to the first."""
    for role, name in stops[1:] + stops[:1]:
        key("Tab")
        if not expect_focus(role, name, what + " Tab order"):
            return False
    return True


def names_present(root, wanted, what):
    for role, name in wanted:
        check(find(root, role, name) is not None, "%s has %s %r" % (what, role, name))


def menu_walk(what, target):
    """Down through the open menu until target is focused; prints the menu."""
    if not until(3, lambda: focus["acc"] is not None and focus["acc"].getRoleName() == "menu item"):
        key("Down")
    if not check(bool(until(WAIT, lambda: focused_is("menu item", None))),
                 "%s opens the menu (got %s)" % (what, describe_focus())):
        return False
    menu = focus["acc"].parent
    dump("window menu", menu)
    items = [menu.getChildAtIndex(i).name for i in range(menu.childCount)]
    check([i for i in items if i] == ["Speak the date", "Alarm setup...", "Settings...",
                                      "Help/About...", "Make display minimized",
                                      "Make display normal"],
          "window menu items: %r" % items)
    for _ in range(8):
        if focused_is("menu item", target):
            break
        key("Down")
        until(1, lambda: False)
    return expect_focus("menu item", target, what)


def catalogue_entries():
    """The names the language list should show: the catalogue's entries
    whose check file exists, trailing blanks off, in case-insensitive order."""
    folder = os.environ.get("POLYHORA_DIR", ".")
    with open(os.path.join(folder, "LANG.DAT"), "rb") as f:
        data = f.read().split(b"\x1a")[0].decode("latin-1")
    names = []
    for line in re.split(r"\r\n?", data):
        check_name = line[20:29].rstrip(" ")
        if check_name and os.path.isfile(os.path.join(folder, check_name)):
            names.append(line[:20].rstrip(" "))
    return sorted(names, key=str.casefold)


def languages_as_listed(combo, how):
    """The list inside the language list: the catalogue's entries, the
    chosen one selected, shown only while open."""
    listed = combo.getChildAtIndex(0) if combo.childCount == 1 else None
    if not check(listed is not None and listed.getRoleName() == "list",
                 "language list (%s) has a list of languages inside" % how):
        return
    items = [listed.getChildAtIndex(i) for i in range(listed.childCount)]
    names = [i.name for i in items if i is not None and i.getRoleName() == "list item"]
    check(names == catalogue_entries(), "language list (%s): its items are the catalogue's entries: %r"
          % (how, names))
    selected = [i.name for i in items if i is not None and i.getState().contains(pyatspi.STATE_SELECTED)]
    check(selected == [combo.name] or selected == [combo.queryText().getText(0, -1)],
          "language list (%s): the chosen language is the selected item (%r)" % (how, selected))
    showing = listed.getState().contains(pyatspi.STATE_SHOWING)
    check(showing == (how == "open"), "language list (%s): the list shows only while open" % how)


def main_phase():
    main = window("frame", "Polyhora", 15)
    if not check(main is not None, "main window is a frame named 'Polyhora'"):
        return
    activate("Polyhora")
    pump(0.5)
    dump("main window, text display", main)
    names_present(main, [("tool bar", ""), ("push button", "Alarm setup"), ("push button", "Settings"),
                         ("push button", "Help/About"), ("label", "Language"), ("push button", "Speak"),
                         ("label", "ALARM OFF"), ("label", "ANNOUNCE OFF"), ("separator", "")], "main window")
    combo = find(main, "combo box")
    check(combo is not None and labelled_by(combo) == ["Language"], "language list labelled by 'Language'")
    if combo is not None:
        languages_as_listed(combo, "closed")
    for n, keys in (("Alarm setup", "Ctrl+A"), ("Settings", "Ctrl+S"), ("Help/About", "F1")):
        b = find(main, "push button", n)
        check(b is not None and b.description == "%s (%s)" % (n, keys),
              "toolbar button %r describes itself by its hint and its keys" % n)
    speak = find(main, "push button", "Speak")
    check(speak is not None and speak.description == "Speak the time", "Speak button described")
    time_label = [n for n in nodes(main) if n.getRoleName() == "label" and re.match(TIME_RE, n.name.strip())
                  and n.getState().contains(pyatspi.STATE_SHOWING)]
    check(len(time_label) == 1 and time_label[0].description == "Current time",
          "the time label reads the time and is described as the current time")
    check(len(time_label) == 1 and re.fullmatch(TIME_RE + r", alarm off, announce off", time_label[0].name),
          "the time label tells the alarm and the announcement with the time: %r"
          % (time_label[0].name if time_label else None))

    expect_focus("push button", "Alarm setup", "main window opens", root=main)
    tab_order("main window", [("push button", "Alarm setup"), ("push button", "Settings"),
                              ("push button", "Help/About"), ("combo box", None), ("label", None),
                              ("push button", "Speak")])
    if combo is not None:
        # The open list: the same items, now shown.
        key("alt+l")
        key("alt+Down")
        until(WAIT, lambda: combo.getChildAtIndex(0).getState().contains(pyatspi.STATE_SHOWING))
        languages_as_listed(combo, "open")
        key("Escape")
        until(1, lambda: False)

    # The window menu by Shift+F10 and by the menu key; compact display and back.
    key("shift+F10")
    if menu_walk("Shift+F10", "Make display minimized"):
        key("Return")
        check(window("frame", "Clock", WAIT) is not None, "compact display: the window reads 'Clock'")
        key("Menu")
        if menu_walk("menu key", "Make display normal"):
            key("Return")
            check(window("frame", "Polyhora", WAIT) is not None, "normal display again")
    activate("Polyhora")
    pump(0.3)

    # Alarm settings by Ctrl+A.
    key("ctrl+a")
    dlg = window("dialog", "Alarm settings", WAIT)
    if check(dlg is not None, "Ctrl+A opens 'Alarm settings'"):
        expect_focus("check box", "Alarm on", "alarm settings open", root=dlg)
        key("space")  # "Alarm on": the hour and minute fields open up
        until(1, lambda: False)
        dump("alarm settings", dlg)
        names_present(dlg, [("spin button", "Hour"), ("spin button", "Minute"), ("spin button", "minutes"),
                            ("text", "Wave file"),
                            ("spin button", "Alarm signal interval"), ("push button", "Hour up"),
                            ("push button", "Hour down"), ("push button", "Minute up"),
                            ("push button", "Minute down"), ("push button", "Alarm signal interval up"),
                            ("push button", "Alarm signal interval down"), ("radio button", "Beep"),
                            ("radio button", "Wave file"), ("push button", "Browse..."),
                            ("check box", "Quiet from"), ("spin button", "Quiet from"),
                            ("spin button", "Quiet to"), ("spin button", "Rate"),
                            ("spin button", "Volume"), ("push button", "Speech rate up"),
                            ("push button", "Speech volume down"),
                            ("push button", "OK"), ("push button", "Cancel")], "alarm settings")
        tab_order("alarm settings", [("check box", "Alarm on"), ("spin button", "Hour"), ("spin button", "Minute"),
                                     ("radio button", "AM"), ("check box", "Announce time every"),
                                     ("radio button", "Beep"), ("text", "Wave file"),
                                     ("push button", "Browse..."), ("spin button", "Alarm signal interval"),
                                     ("check box", "Quiet from"), ("spin button", "Rate"),
                                     ("spin button", "Volume"),
                                     ("push button", "OK"), ("push button", "Cancel")])
        key("shift+Tab")
        expect_focus("push button", "Cancel", "alarm settings Shift+Tab")
        key("shift+Tab")
        expect_focus("push button", "OK", "alarm settings Shift+Tab")
        key("Escape")
        check(until(WAIT, lambda: window("dialog", "Alarm settings", 0) is None), "Esc closes alarm settings")
        key("ctrl+a")
        dlg = window("dialog", "Alarm settings", WAIT)
        if dlg:
            expect_focus("check box", "Alarm on", "alarm settings reopened", root=dlg)
            key("Escape")
            until(WAIT, lambda: window("dialog", "Alarm settings", 0) is None)

    # Display settings by Ctrl+S; switch to the graphical display from the keyboard.
    activate("Polyhora")
    key("ctrl+s")
    dlg = window("dialog", "Settings", WAIT)
    if check(dlg is not None, "Ctrl+S opens 'Settings'"):
        expect_focus("check box", "Graphical display", "settings open", root=dlg)
        dump("display settings", dlg)
        upd = find(dlg, "spin button", "Update frequency")
        check(upd is not None, "update interval is a spin button named 'Update frequency'")
        names_present(dlg, [("push button", "Update interval up"), ("push button", "Update interval down"),
                            ("push button", "Change..."), ("push button", "OK"), ("push button", "Cancel")],
                      "display settings")
        tab_order("display settings", [("check box", "Graphical display"), ("check box", "Show date"),
                                       ("check box", "Small window always on top"),
                                       ("spin button", "Update frequency"), ("push button", "Change..."),
                                       ("check box", "Start with the desktop"),
                                       ("push button", "OK"), ("push button", "Cancel")])
        key("space")
        key("Return")
        check(until(WAIT, lambda: window("dialog", "Settings", 0) is None), "Return closes the settings with OK")
        main = window("frame", "Polyhora", WAIT)
        face = until(WAIT, lambda: next(n for n in nodes(main) if n.getRoleName() == "label"
                                     and n.description == "Clock face"
                                     and n.getState().contains(pyatspi.STATE_SHOWING)))
        if check(face is not None, "graphical display: the clock face shows as a text"):
            pattern = TIME_RE + r" (AM|PM), \w+day, (date \d+, )?alarm (on|off), announce (on|off)"
            first = face.name
            check(re.fullmatch(pattern, first) is not None, "the clock face is named by what it shows: %r" % first)
            check(face.getState().contains(pyatspi.STATE_FOCUSABLE), "the clock face takes the focus")
            later = until(WAIT, lambda: face.name != first and face.name)
            check(bool(later), "the name follows the clock: %r" % later)
            dump("main window, graphical display", main)


def welcome_phase():
    dlg = window("dialog", "Welcome!", 15)
    if not check(dlg is not None, "welcome dialog shows"):
        return
    activate("Welcome!")
    expect_focus("push button", "OK", "welcome opens", root=dlg)
    dump("welcome dialog", dlg)
    names_present(dlg, [("label", "Welcome to the Polyhora!"), ("panel", "")], "welcome dialog")
    key("Tab")
    # The address is whatever the build names.
    expect_focus("link", None, "welcome Tab reaches the web address, a link")
    key("Tab")
    expect_focus("push button", "OK", "welcome Tab order")
    key("Return")
    check(until(WAIT, lambda: window("dialog", "Welcome!", 0) is None), "Return closes the welcome dialog")


def alert_phase(ready):
    open(ready, "w").write("ready\n")
    dlg = window("alert", "Alarm!", 20)
    if not check(dlg is not None, "the alarm alert shows with the alert role"):
        return
    check(bool(until(WAIT, lambda: ("window:activate", "alert", "Alarm!") in events)),
          "the alert is announced as the active window")
    expect_focus("push button", "OK", "alert opens", root=dlg)
    dump("alarm alert", dlg)
    names_present(dlg, [("label", "Your alarm time has arrived!"), ("label", "Press OK to confirm the alarm.")],
                  "alarm alert")
    key("Escape")
    pump(0.5)
    check(window("alert", "Alarm!", 0) is not None, "Esc leaves the alert up")
    key("Return")
    check(until(WAIT, lambda: window("alert", "Alarm!", 0) is None), "Return confirms the alert")


def box_shown(what, seconds=10):
    """The next message box that is announced: its text once in what a
    screen reader reads of it (its name and description and the texts
    inside), and the focus on OK. Returns the box's text."""
    seen = boxes_told["count"]
    if not check(bool(until(seconds, lambda: len(alerts) > seen)), "%s: a box is announced" % what):
        return None
    boxes_told["count"] += 1
    box = alerts[seen]
    texts, labels = [], []
    for n in nodes(box):
        texts += [n.name or "", n.description or ""]
        if n.getRoleName() == "label" and n.name:
            labels.append(n.name)
    if not check(bool(labels), "%s: the box has a text" % what):
        return None
    text = max(labels, key=len)
    told = sum(t.count(text) for t in texts)
    check(told == 1, "%s: the box tells %r once (%d times)" % (what, text, told))
    expect_focus("push button", "OK", what, root=box)
    return text


def boxes_phase(ready):
    open(ready, "w").write("ready\n")
    # The start: no catalogue, a setting of a type the clock cannot use, no
    # module: each box in turn.
    shown = []
    while window("frame", "Polyhora", 0) is None and len(shown) < 4:
        text = box_shown("start-up box %d" % (len(shown) + 1), 20)
        if text is None:
            break
        shown.append(text)
        activate(box_title())
        key("Return")
        until(5, lambda: window("frame", "Polyhora", 0) is not None or len(alerts) > len(shown))
    check(len(shown) >= 2 and "File LANG.DAT is missing!" in shown,
          "the start-up boxes were shown: %r" % shown)
    if not check(window("frame", "Polyhora", 15) is not None, "main window after the boxes"):
        return
    activate("Polyhora")
    key("alt+s")
    if box_shown("speaking without a language") is not None:
        activate("Error")
        key("Return")
    until(WAIT, lambda: window("alert", "Error", 0) is None)
    activate("Polyhora")
    key("ctrl+a")
    if check(window("dialog", "Alarm settings", WAIT) is not None, "Ctrl+A opens the alarm settings"):
        expect_focus("check box", "Alarm on", "alarm settings open")
        key("space")
        key("Tab")
        expect_focus("spin button", "Hour", "Tab to Hour")
        subprocess.run(["xdotool", "type", "x"], check=True)
        if box_shown("a rejected entry") is not None:
            key("Return")
        key("Escape")


def box_title():
    for title in ("Error", "Horavox"):
        if subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % title],
                          capture_output=True).returncode == 0:
            return title
    return "Error"


if __name__ == "__main__":
    listen()
    phase = sys.argv[1]
    if phase == "main":
        main_phase()
    elif phase == "welcome":
        welcome_phase()
    elif phase == "alert":
        alert_phase(sys.argv[2])
    elif phase == "boxes":
        boxes_phase(sys.argv[2])
    print("%s: %s" % (phase, "ok" if not failures else "%d failure(s)" % len(failures)))
    sys.exit(1 if failures else 0)
