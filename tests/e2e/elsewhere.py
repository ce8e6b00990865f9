"""A window of another program, to take the focus while the clock is hidden,
as the desktop's other windows do: a screen reader then leaves the clock.

Usage: elsewhere.py  (runs until stopped; the window is titled "Elsewhere")
"""
import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

window = Gtk.Window(title="Elsewhere")
window.add(Gtk.Button(label="Elsewhere"))
window.connect("destroy", Gtk.main_quit)
window.show_all()
Gtk.main()
