#!/usr/bin/python3
"""A minimal StatusNotifierItem watcher and host for the end-to-end tests.

  sni_host.py watch STATE_FILE
      Owns org.kde.StatusNotifierWatcher on the session bus, reports a host
      as registered, and writes "SERVICE PATH" of the last item that
      registered to STATE_FILE (an empty file once it has gone away). Runs
      until killed.

  sni_host.py call STATE_FILE COMMAND [ARGS]
      Talks to the registered item as a panel would:
        activate X Y | secondary X Y | context X Y   the item's activations
        prop NAME                 prints a property of the item
        tooltip                   prints the tool tip's title
        menu                      prints the labels of the item's menu, one
                                  a line ("-" for a separator)
        click LABEL               sends "clicked" to the menu entry LABEL
"""

import os
import sys

import dbus
import dbus.service

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
DBUSMENU = "com.canonical.dbusmenu"
PROPS = "org.freedesktop.DBus.Properties"


class Watcher(dbus.service.Object):
    def __init__(self, bus, state_file):
        super().__init__(bus, "/StatusNotifierWatcher")
        self.state_file = state_file
        self.items = []
        bus.add_signal_receiver(
            self.owner_changed,
            signal_name="NameOwnerChanged",
            dbus_interface="org.freedesktop.DBus",
        )
        self.write_state()

    def write_state(self):
        tmp = self.state_file + ".tmp"
        with open(tmp, "w") as f:
            if self.items:
                f.write("%s %s\n" % self.items[-1])
        os.replace(tmp, self.state_file)

    def owner_changed(self, name, old, new):
        if new:
            return
        gone = [i for i in self.items if i[0] in (name, old)]
        for item in gone:
            self.items.remove(item)
            self.StatusNotifierItemUnregistered("%s%s" % item)
        if gone:
            self.write_state()

    @dbus.service.method(WATCHER, in_signature="s", sender_keyword="sender")
    def RegisterStatusNotifierItem(self, service, sender=None):
        # Either a bus name (the item lives at the usual path) or a path on
        # the caller's own connection.
        if service.startswith("/"):
            item = (sender, service)
        else:
            item = (service, "/StatusNotifierItem")
        if item not in self.items:
            self.items.append(item)
        self.write_state()
        self.StatusNotifierItemRegistered("%s%s" % item)

    @dbus.service.method(WATCHER, in_signature="s")
    def RegisterStatusNotifierHost(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemRegistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="s")
    def StatusNotifierItemUnregistered(self, service):
        pass

    @dbus.service.signal(WATCHER, signature="")
    def StatusNotifierHostRegistered(self):
        pass

    def properties(self):
        return {
            "RegisteredStatusNotifierItems": dbus.Array(
                ["%s%s" % i for i in self.items], signature="s"
            ),
            "IsStatusNotifierHostRegistered": dbus.Boolean(True),
            "ProtocolVersion": dbus.Int32(0),
        }

    # Clients learn of the properties from the introspection data, which
    # dbus-python does not generate for them.
    @dbus.service.method(
        "org.freedesktop.DBus.Introspectable",
        out_signature="s",
        path_keyword="object_path",
        connection_keyword="connection",
    )
    def Introspect(self, object_path, connection):
        xml = super().Introspect(object_path, connection)
        declared = (
            '<property name="RegisteredStatusNotifierItems" type="as" access="read"/>'
            '<property name="IsStatusNotifierHostRegistered" type="b" access="read"/>'
            '<property name="ProtocolVersion" type="i" access="read"/>'
        )
        marker = '<interface name="%s">' % WATCHER
        return xml.replace(marker, marker + declared, 1)

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.properties()[name]

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.properties() if interface == WATCHER else {}


def watch(state_file):
    from dbus.mainloop.glib import DBusGMainLoop
    from gi.repository import GLib

    DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    watcher = Watcher(bus, state_file)
    name = dbus.service.BusName(WATCHER, bus, do_not_queue=True)
    watcher.StatusNotifierHostRegistered()
    GLib.MainLoop().run()
    del name


def menu_entries(layout):
    """(id, label) for every entry of a dbusmenu layout, depth first."""
    entry_id, props, children = layout
    out = []
    for child in children:
        cid, cprops, _ = child
        if cprops.get("type") == "separator":
            out.append((int(cid), "-"))
        else:
            out.append((int(cid), str(cprops.get("label", "")).replace("_", "")))
        out.extend(menu_entries(child))
    return out


def call(state_file, command, args):
    with open(state_file) as f:
        fields = f.read().split()
    if len(fields) != 2:
        sys.exit("no item is registered")
    service, path = fields
    bus = dbus.SessionBus()
    obj = bus.get_object(service, path)
    item = dbus.Interface(obj, ITEM)
    props = dbus.Interface(obj, PROPS)
    if command in ("activate", "secondary", "context"):
        method = {
            "activate": item.Activate,
            "secondary": item.SecondaryActivate,
            "context": item.ContextMenu,
        }[command]
        method(dbus.Int32(int(args[0])), dbus.Int32(int(args[1])))
    elif command == "prop":
        value = props.Get(ITEM, args[0])
        if isinstance(value, dbus.Array) and value.signature == "(iiay)":
            print(" ".join("%dx%d" % (int(w), int(h)) for w, h, _ in value))
        else:
            print(value)
    elif command == "tooltip":
        _icon_name, _pixmaps, title, _text = props.Get(ITEM, "ToolTip")
        print(title)
    elif command in ("menu", "click"):
        menu = bus.get_object(service, props.Get(ITEM, "Menu"))
        dbusmenu = dbus.Interface(menu, DBUSMENU)
        dbusmenu.AboutToShow(dbus.Int32(0))
        _revision, layout = dbusmenu.GetLayout(0, -1, dbus.Array([], signature="s"))
        entries = menu_entries(layout)
        if command == "menu":
            for _, label in entries:
                print(label)
        else:
            ids = [i for i, label in entries if label == args[0]]
            if not ids:
                sys.exit("no menu entry %r" % args[0])
            dbusmenu.Event(
                dbus.Int32(ids[0]), "clicked", dbus.String("", variant_level=1), dbus.UInt32(0)
            )
    else:
        sys.exit("unknown command " + command)


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "watch":
        watch(sys.argv[2])
    elif len(sys.argv) >= 4 and sys.argv[1] == "call":
        call(sys.argv[2], sys.argv[3], sys.argv[4:])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main()
