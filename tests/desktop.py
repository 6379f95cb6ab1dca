"""A private X11 desktop, used the way a person uses one: pointer, keys and title-bar requests."""

import os
import signal
import subprocess
import tempfile
import time
from contextlib import ExitStack, suppress

from PIL import Image
from Xlib import X, XK, Xatom, display, error
from Xlib.ext import xtest
from Xlib.protocol.event import ClientMessage

PATIENCE = 20  # seconds; only a failing test waits this long
LEFT, RIGHT = 1, 3


def wait_for(what, look, expected=None):
    """Returns what look() gives, once that equals `expected` or, without one, is true."""
    deadline = time.monotonic() + PATIENCE
    seen = None
    while time.monotonic() < deadline:
        # Windows come, go and move while we look at them.
        with suppress(error.BadWindow, error.BadDrawable, error.BadMatch, ValueError):
            seen = look()
            if bool(seen) if expected is None else seen == expected:
                return seen
        time.sleep(0.01)
    raise AssertionError(f"{what}: expected {expected!r}, last saw {seen!r}")


class Desktop(ExitStack):
    """Xvfb, a message bus and a window manager, all ended on leaving the `with` block."""

    def open(self, window_manager):
        self.home = self.enter_context(tempfile.TemporaryDirectory())
        # Built from nothing, so that no part of the user's own desktop can be reached.
        self.env = {"PATH": os.environ["PATH"], "LANG": "C.UTF-8", "HOME": self.home,
                    "XDG_RUNTIME_DIR": self.home}
        self.env["DISPLAY"] = ":" + self.serve(
            "Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1024x768x24", "-dpi", "96")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self.serve(
            "dbus-daemon", "--session", "--nofork", "--print-address")
        self.x = display.Display(self.env["DISPLAY"])
        self.callback(self.x.close)
        self.root = self.x.screen().root
        self.start(*window_manager.split())
        self.wait_for_window_manager()

    def start(self, *command, env=None, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL):
        process = self.enter_context(subprocess.Popen(
            command, env=self.env | (env or {}), cwd=self.home, stdin=subprocess.DEVNULL,
            stdout=stdout, stderr=stderr, text=True, start_new_session=True))
        self.callback(self.stop, process)
        return process

    def serve(self, *command):
        """Starts a server and returns the address that it prints when it is ready."""
        address = self.start(*command, stdout=subprocess.PIPE).stdout.readline().strip()
        assert address, f"{command[0]} did not start"
        return address

    @staticmethod
    def stop(process):
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait()

    def wait_for_window_manager(self):
        """Returns when it is at work and has answered all that we have asked of it so far."""
        probe = self.root.create_window(0, 0, 50, 50, 0, X.CopyFromParent)
        wait_for("the window manager", lambda: probe.map() or probe in self.windows())
        probe.destroy()
        wait_for("the probe window", lambda: probe not in self.windows())

    # Looking

    def property(self, window, name):
        found = window.get_full_property(self.x.get_atom(name), X.AnyPropertyType)
        return found.value if found else []

    def listed_windows(self, name):
        return [self.x.create_resource_object("window", number)
                for number in self.property(self.root, name) if number]

    def windows(self):
        return self.listed_windows("_NET_CLIENT_LIST")

    def height_in_stack(self, window):
        while (parent := window.query_tree().parent) != self.root:
            window = parent
        return self.root.query_tree().children.index(window)

    def popups(self):
        return [window for window in self.root.query_tree().children
                if is_visible(window) and window.get_attributes().override_redirect]

    def popups_during(self, action):
        """Every pop-up that appears during action(), however briefly."""
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        action()
        self.root.change_attributes(event_mask=X.NoEventMask)
        self.x.sync()
        events = [self.x.next_event() for _ in range(self.x.pending_events())]
        return [event.window for event in events if event.type == X.MapNotify and event.override]

    def caption(self, window):
        return bytes(self.property(window, "_NET_WM_NAME")).decode()

    def area(self, window):
        """The client area as (left, top, width, height) on the screen."""
        corner, size = self.root.translate_coords(window, 0, 0), window.get_geometry()
        return corner.x, corner.y, size.width, size.height

    def screenshot(self, area):
        pixels = self.root.get_image(*area, X.ZPixmap, 0xFFFFFFFF).data
        return Image.frombytes("RGB", area[2:], pixels, "raw", "BGRX")

    # Acting

    def set_density(self, dots_per_inch):
        self.root.change_property(Xatom.RESOURCE_MANAGER, Xatom.STRING, 8,
                                  f"Xft.dpi:\t{dots_per_inch}\n".encode())
        self.x.sync()

    def send(self, *events):
        for event in events:
            # At a hand's pace: clicks that come within a millisecond get lost before they arrive.
            xtest.fake_input(self.x, *event, time=10)
        self.x.sync()

    def point_at(self, x, y):
        xtest.fake_input(self.x, X.MotionNotify, x=x, y=y)

    def click(self, x, y, button=LEFT):
        self.point_at(x, y)
        self.send((X.ButtonPress, button), (X.ButtonRelease, button))

    def press(self, key):
        code = self.x.keysym_to_keycode(XK.string_to_keysym(key))
        self.send((X.KeyPress, code), (X.KeyRelease, code))

    def request(self, window, message, *values):
        event = ClientMessage(window=window, client_type=self.x.get_atom(message),
                              data=(32, [*values, 0, 0, 0, 0, 0][:5]))
        self.root.send_event(event, X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.x.sync()

    def close_window(self, window):
        self.request(window, "_NET_CLOSE_WINDOW", X.CurrentTime, 2)

    def activate(self, window):
        self.request(window, "_NET_ACTIVE_WINDOW", 2, X.CurrentTime)
        self.wait_until_in_front(window)

    def wait_until_in_front(self, window):
        wait_for(f"{self.caption(window)} in front and active",
                 lambda: is_visible(window)
                 and self.listed_windows("_NET_ACTIVE_WINDOW") == [window]
                 and max(self.windows(), key=self.height_in_stack, default=None) == window)

    def minimize(self, window):
        self.request(window, "WM_CHANGE_STATE", 3)
        hidden = self.x.get_atom("_NET_WM_STATE_HIDDEN")
        wait_for("minimized", lambda: hidden in self.property(window, "_NET_WM_STATE"))

    def maximize(self, window):
        self.request(window, "_NET_WM_STATE", 1, self.x.get_atom("_NET_WM_STATE_MAXIMIZED_VERT"),
                     self.x.get_atom("_NET_WM_STATE_MAXIMIZED_HORZ"), 2)
        self.wait_for_window_manager()

    def place(self, window, area):
        all_four_numbers, asked_by_user = 0x0F00, 0x2000
        self.request(window, "_NET_MOVERESIZE_WINDOW",
                     X.StaticGravity | all_four_numbers | asked_by_user, *area)
        wait_for("moved and resized", lambda: self.area(window), area)


def is_visible(window):
    return window.get_attributes().map_state == X.IsViewable
