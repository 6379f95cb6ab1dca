"""Reads the texts of message boxes and menus the way a screen reader does."""

from contextlib import suppress
from typing import NamedTuple

import pyatspi
from gi.repository import GLib


class Item(NamedTuple):
    text: str  # "-" for a separator
    enabled: bool
    x: int  # the centre, from its window's top-left corner
    y: int


# Qt lists no pop-ups among a program's windows; it only announces what comes and goes.
on_screen = []


def note(event):
    with suppress(ValueError):
        on_screen.remove(event.source)
    if event.detail1:
        on_screen.append(event.source)


def listen():
    """Joins the desktop that the environment names."""
    pyatspi.Registry.registerEventListener(note, "object:state-changed:showing")


def is_showing(thing):
    return thing.getState().contains(pyatspi.STATE_SHOWING)


def items(parent, window):
    for thing in filter(is_showing, parent):
        if thing.getRole() == pyatspi.ROLE_PANEL:
            yield from items(thing, window)
            continue
        box = thing.get_extents(pyatspi.DESKTOP_COORDS)
        yield Item("-" if thing.getRole() == pyatspi.ROLE_SEPARATOR else thing.name,
                   thing.getState().contains(pyatspi.STATE_ENABLED),
                   box.x + box.width // 2 - window.x, box.y + box.height // 2 - window.y)


def read_first(candidates, role):
    for thing in filter(None, candidates):
        with suppress(GLib.Error):  # it went away while we looked
            if thing.getRole() == role and is_showing(thing):
                return list(items(thing, thing.get_extents(pyatspi.DESKTOP_COORDS)))
    return []


def message_box():
    """The texts and buttons of the open box; nothing if there is none yet."""
    with suppress(GLib.Error):
        programs = filter(None, pyatspi.Registry.getDesktop(0))
        return read_first([window for program in programs for window in program], pyatspi.ROLE_ALERT)
    return []


def menu():
    """The entries of the menu that opened last; nothing if there is none yet."""
    while GLib.MainContext.default().iteration(False):
        pass
    return read_first(reversed(on_screen), pyatspi.ROLE_POPUP_MENU)
