#!/usr/bin/python3
"""Measures start-up against a bare Qt message box, idle wake-ups, and growth. It judges nothing.

Usage: benchmark.py BUILD_FOLDER WINDOW_MANAGER
"""

import re
import time
from pathlib import Path
from statistics import median

from Xlib import X

from desktop import wait_for
from expected import NOTICE, TITLE
from steps import Journey, desktop, main

RUNS = 40


def status(process, field, threads="{pid}"):
    files = Path(f"/proc/{process.pid}/task").glob(threads.format(pid=process.pid) + "/status")
    return sum(int(number) for file in files
               for number in re.findall(rf"{field}:\s*(\d+)", file.read_text()))


def time_and_memory(*command):
    """From launch until the window manager shows the box; and the memory once it is drawn."""
    began = time.perf_counter()
    process = desktop.start(*command)
    while not desktop.windows():
        desktop.x.next_event()
    seconds = time.perf_counter() - began
    time.sleep(0.2)
    memory = status(process, "VmRSS")
    desktop.stop(process)
    wait_for("the windows", desktop.windows, [])
    return seconds * 1000, memory


class Benchmark(Journey):
    def test_start(self):
        desktop.root.change_attributes(event_mask=X.PropertyChangeMask)
        yardstick = self.executable.parent / "tests/bare_message_box"
        runs = [(*time_and_memory(self.executable), *time_and_memory(yardstick, NOTICE))
                for _ in range(RUNS)]
        ms, kb, bare_ms, bare_kb = map(median, zip(*runs))
        print(f"\nlaunch to notice: {ms / bare_ms:.2f}x ({ms:.1f} ms against {bare_ms:.1f})")
        print(f"resident memory:  {kb / bare_kb:.2f}x ({kb:.0f} kB against {bare_kb:.0f})")

    def test_use(self):
        def memory_after(openings):
            for _ in range(openings):
                desktop.close_window(self.open_page("Ruvo"))
                self.expect_windows(TITLE)
            time.sleep(1)
            return status(self.program, "VmRSS")

        self.start()
        before = memory_after(1)  # the first opening also loads what any menu and page needs
        print(f"\ngrowth over 50 openings of a page: {memory_after(50) - before} kB")

        before = status(self.program, "ctxt_switches", threads="*")
        time.sleep(10)
        after = status(self.program, "ctxt_switches", threads="*")
        print(f"wake-ups in 10 idle seconds: {after - before}")


if __name__ == "__main__":
    main()
