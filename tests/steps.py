"""The steps that journeys are made of, on a desktop that all journeys of one run share."""

import os
import re
import subprocess
import sys
import unittest
from pathlib import Path

from PIL import ImageChops

import screen_reader
from desktop import LEFT, PATIENCE, Desktop, wait_for
from expected import LABEL_HEIGHT, LABELS, NOTICE, PAGES, ROOT, TITLE, picture

PROGRAM_ENV = {
    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
    # Only the slow unwinder sees far enough into Qt to tell its leak from one of ours.
    "ASAN_OPTIONS": "fast_unwind_on_malloc=0:malloc_context_size=6",
    "LSAN_OPTIONS": f"print_suppressions=0:suppressions='{ROOT}/tests/leaks_in_qt.txt'"}

desktop = Desktop()


class Journey(unittest.TestCase):
    """Each step waits until its effect can be seen."""

    executable = contact_message = program = None
    maxDiff = None  # show a sanitizer's report whole

    def launch(self, *arguments, env=None):
        self.stop()
        self.program = desktop.start(
            self.executable, *arguments, env=PROGRAM_ENV | (env or {}),
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.addCleanup(self.stop)

    def stop(self):
        if self.program:
            desktop.stop(self.program)
            print(self.program.stdout.read(), end="")  # a sanitizer's report, if a step has failed
            self.expect_windows()

    def start(self, *arguments, env=None, dismissal="Return"):
        self.launch(*arguments, env=env)
        notice = self.expect_message(NOTICE, over=[])
        self.dismiss(notice, dismissal)
        [self.main] = wait_for("the main window", lambda: set(self.windows()) - {notice})
        self.expect_windows(TITLE)
        self.caption_boxes()
        desktop.wait_until_in_front(self.main)

    def own(self, windows):
        return [window for window in windows
                if self.program.pid in desktop.property(window, "_NET_WM_PID")]

    def windows(self):
        return self.own(desktop.windows())

    def window(self, caption):
        return wait_for(caption, lambda: [window for window in self.windows()
                                          if desktop.caption(window) == caption])[0]

    def expect_windows(self, *captions):
        wait_for("the windows", lambda: sorted(map(desktop.caption, self.windows())),
                 sorted(captions))

    # Message boxes and the end

    def expect_message(self, text, over):
        dialog = desktop.x.get_atom("_NET_WM_WINDOW_TYPE_DIALOG")
        [box] = wait_for("a message box", lambda: [
            window for window in self.windows()
            if dialog in desktop.property(window, "_NET_WM_WINDOW_TYPE")])
        wait_for("its contents", lambda: texts(screen_reader.message_box()), [text, "OK"])
        self.expect_windows(TITLE, *over)
        desktop.wait_until_in_front(box)
        return box

    def dismiss(self, box, how):
        if how == "OK":
            self.click(box, screen_reader.message_box()[-1])
        elif how == "close box":
            desktop.close_window(box)
        else:
            desktop.press(how)

    def expect_end(self, box=None, dismissal="Return"):
        """A second message would keep the program waiting, so ending proves that there is none."""
        self.dismiss(box or self.expect_message(self.contact_message, over=[]), dismissal)
        self.assertEqual((self.program.wait(PATIENCE), self.program.stdout.read()), (0, ""))

    # Menus

    def label_point(self, label):
        left, top, _, _ = desktop.area(self.main)
        offset, width = LABELS[label]
        return left + offset + width - 2, top + 8  # past the letters, but still on the label

    def expect_popups(self, count):
        def look():
            self.popups = self.own(desktop.popups())
            return len(self.popups)
        wait_for("open menus", look, count)
        return self.popups

    def open_menu(self, label):
        desktop.activate(self.main)
        desktop.click(*self.label_point(label))
        return self.read_menu()

    def read_menu(self):
        [self.popup] = self.expect_popups(1)
        self.entries = wait_for("the menu's entries", screen_reader.menu)
        return self.entries

    def click(self, window, item, button=LEFT):
        left, top, _, _ = desktop.area(window)
        desktop.click(left + item.x, top + item.y, button)

    def click_entry(self, text, button=LEFT):
        self.click(self.popup, self.entries[texts(self.entries).index(text)], button)

    def choose(self, label, text):
        self.open_menu(label)
        self.click_entry(text)
        self.expect_popups(0)

    def escape_menu(self):
        desktop.press("Escape")
        self.expect_popups(0)

    def open_page(self, name):
        self.choose(PAGES[name].label, name)
        return self.expect_page(name)

    def expect_page(self, name):
        page = PAGES[name]
        window = self.window(page.caption)
        # Until it is drawn, it may still ask for the focus and so close the next step's menu.
        wait_for(page.bitmap, lambda: not self.difference(window, page.bitmap).getbbox())
        desktop.wait_until_in_front(window)
        return window

    # Pixels

    def difference(self, window, bitmap):
        """How the client area differs from the top-left part of a picture."""
        shot = desktop.screenshot(desktop.area(window))
        return ImageChops.difference(shot, picture(bitmap).crop((0, 0, *shot.size)))

    def caption_boxes(self):
        """Where each caption's letters are, once all else is exactly the title picture."""
        def look():
            rest, boxes = self.difference(self.main, "title.bmp"), {}
            for label, (left, width) in LABELS.items():
                rectangle = (left, 0, left + width, LABEL_HEIGHT)
                boxes[label] = rest.crop(rectangle).getbbox()
                rest.paste(0, rectangle)
            return all(boxes.values()) and not rest.getbbox() and boxes
        return wait_for("the title picture under six captions", look)


def texts(items):
    return [item.text for item in items]


def main():
    script, build, window_manager, *options = sys.argv
    cache = Path(build, "CMakeCache.txt").read_text("utf-8")
    address = re.search(r"^CONTACT_ADDRESS:\w+=(.*)", cache, re.MULTILINE)[1]
    Journey.contact_message = f"Email me at {address}, or I won't keep this thing going!"
    Journey.executable = Path(build, "tessaryn-encyclopedia").resolve()
    with desktop:
        desktop.open(window_manager)
        os.environ.clear()
        os.environ.update(desktop.env)
        screen_reader.listen()
        unittest.main(argv=[script, "--verbose", *options])
