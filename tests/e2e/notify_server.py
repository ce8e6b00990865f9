#!/usr/bin/python3
"""A desktop notification server for the end-to-end tests.

  notify_server.py LOG_FILE
      Owns org.freedesktop.Notifications on the session bus and writes one
      JSON line to LOG_FILE for each Notify and CloseNotification it gets.
      The test presses a notification's button through the extra method
      org.polyhora.Test.Invoke(id, action_key), which sends ActionInvoked as
      a desktop does when the user presses it. Runs until killed.
"""

import json
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.freedesktop.Notifications"
PATH = "/org/freedesktop/Notifications"


class Server(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, PATH)
        self.log = log
        self.next_id = 1

    def write(self, entry):
        with open(self.log, "a") as f:
            f.write(json.dumps(entry) + "\n")

    @dbus.service.method(NAME, in_signature="susssasa{sv}i", out_signature="u")
    def Notify(self, app, replaces, icon, summary, body, actions, hints, timeout):
        nid = int(replaces) or self.next_id
        self.next_id += 1
        urgency = hints.get("urgency")
        self.write({"call": "Notify", "id": nid, "app": str(app), "icon": str(icon),
                    "summary": str(summary), "body": str(body),
                    "actions": [str(a) for a in actions],
                    "urgency": int(urgency) if urgency is not None else None,
                    "urgency_is_byte": isinstance(urgency, dbus.Byte),
                    "desktop_entry": str(hints.get("desktop-entry", "")),
                    "timeout": int(timeout)})
        return nid

    @dbus.service.method(NAME, in_signature="u")
    def CloseNotification(self, nid):
        self.write({"call": "CloseNotification", "id": int(nid)})
        self.NotificationClosed(nid, 3)

    @dbus.service.method(NAME, out_signature="as")
    def GetCapabilities(self):
        return ["actions", "body"]

    @dbus.service.method(NAME, out_signature="ssss")
    def GetServerInformation(self):
        return ["polyhora-test", "polyhora", "1", "1.2"]

    @dbus.service.signal(NAME, signature="us")
    def ActionInvoked(self, nid, key):
        pass

    @dbus.service.signal(NAME, signature="uu")
    def NotificationClosed(self, nid, reason):
        pass

    @dbus.service.method("org.polyhora.Test", in_signature="us")
    def Invoke(self, nid, key):
        self.ActionInvoked(nid, key)


def main():
    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName(NAME, bus, do_not_queue=True)
    server = Server(bus, sys.argv[1])
    GLib.MainLoop().run()
    del name, server


if __name__ == "__main__":
    main()
