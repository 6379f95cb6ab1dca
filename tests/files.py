#!/usr/bin/python3
"""Checks what is shipped without running it: the bitmaps, the version record and the installation.

Usage: files.py BUILD_FOLDER [unittest options]
"""

import json
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import ImageStat

from expected import LABEL_HEIGHT, MAIN_AREA, PAGES, ROOT, TITLE, picture


def run(*command):
    return subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True).stdout


class Bitmaps(unittest.TestCase):
    def test_format(self):
        for name, width, height, size in [
            ("title.bmp", 576, 216, 373304), ("ruvo.bmp", 468, 504, 707672),
            ("pelim.bmp", 468, 504, 707672), ("halrun.bmp", 468, 504, 707672),
            ("copyright.bmp", 288, 288, 248888),
        ]:
            with self.subTest(name):
                data = (ROOT / "content" / name).read_bytes()
                self.assertEqual(struct.unpack_from("<2sIII", data), (b"BM", size, 0, 54))
                self.assertEqual(struct.unpack_from("<IiiHHIIiiII", data, 14),
                                 (40, width, height, 1, 24, 0, 0, 2834, 2834, 0, 0))
                self.assertEqual((len(data), data[-2:]), (size, b"\0\0"))

    def test_windows_cut_off_only_plain_background(self):
        windows = [(page.bitmap, page.area, 0) for page in PAGES.values()]
        for name, (_, _, width, height), top in [*windows, ("title.bmp", MAIN_AREA, LABEL_HEIGHT)]:
            with self.subTest(name):
                image = picture(name)
                background = image.getpixel((0, top))
                self.assertGreaterEqual(min(background), 245)
                image.paste(background, (0, 0, width, height))
                self.assertEqual(len(set(image.crop((0, top, *image.size)).getdata())), 1)

    def test_the_title_band_is_blue_and_darker_to_the_right(self):
        band = picture("title.bmp").crop((0, 0, 576, LABEL_HEIGHT))
        for (darkest, lightest), (low, high) in zip(band.getextrema(),
                                                    [(72, 172), (97, 183), (250, 253)]):
            self.assertTrue(low <= darkest < lightest <= high, (darkest, lightest))
        left, right = (sum(ImageStat.Stat(band.crop((x, 0, x + 100, LABEL_HEIGHT))).mean)
                       for x in (0, 476))
        self.assertGreater(left, right)


class Build(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_the_version_record_survives_linking(self):
        notes = run("readelf", "--notes", build / "tessaryn-encyclopedia")
        record = json.loads(notes[notes.index("{"):notes.rindex("}") + 1])
        wanted = {"FileDescription": TITLE, "ProductName": TITLE, "InternalName": TITLE,
                  "FileVersion": "1.00", "ProductVersion": "1.00"}
        self.assertEqual({field: record[field] for field in wanted}, wanted)

    def test_installation(self):
        run("cmake", "--install", build, "--prefix", self.folder)
        entry = "share/applications/tessaryn-encyclopedia.desktop"
        installed = filter(Path.is_file, self.folder.rglob("*"))
        self.assertCountEqual(
            [str(path.relative_to(self.folder)) for path in installed],
            ["bin/tessaryn-encyclopedia", entry,
             "share/icons/hicolor/16x16/apps/tessaryn-encyclopedia.png",
             "share/icons/hicolor/32x32/apps/tessaryn-encyclopedia.png"])
        self.assertEqual(run("desktop-file-validate", self.folder / entry), "")
        self.assertIn(f"StartupWMClass={TITLE}\n", (self.folder / entry).read_text())

    def test_an_unusable_contact_address_is_refused(self):
        script = ROOT / "app/contact_address.cmake"
        for address in ["", "two words@a.example", "two\nlines@a.example", "tab\t@a.example"]:
            with self.subTest(address):
                result = subprocess.run(["cmake", f"-DCONTACT_ADDRESS={address}", "-P", script],
                                        cwd=self.folder, capture_output=True, text=True)
                self.assertEqual(result.returncode, 1)
                self.assertIn("CONTACT_ADDRESS must be an e-mail address", result.stderr)


if __name__ == "__main__":
    build = Path(sys.argv.pop(1))
    unittest.main()
