"""What the user should see, in screen pixels. Areas are (left, top, width, height)."""

from collections import namedtuple
from pathlib import Path

from PIL import Image

ROOT = Path(__file__).resolve().parent.parent

TITLE = "Tessaryn Encyclopedia"
NOTICE = (
    "This is in extreme Beta Form! I only have Pelim, Ruvo, and Halrun done.  So those are the only"
    " ones you can look at. Tell me what you think. Oh Yea, I also have the copywrite thing done"
    " also. Email Me and Tell me what you think!")

MAIN_AREA = (82, 239, 575, 215)
LABEL_HEIGHT = 17
LABELS = {  # left and width
    "File": (8, 25), "Characters": (40, 73), "Episode Information": (117, 129),
    "Power Levels": (248, 81), "Vexlora": (336, 73), "Miscellaneous": (424, 137)}

Page = namedtuple("Page", "label caption area bitmap")
PAGES = {  # by menu entry
    "Ruvo": Page("Characters", "Character Bio: Ruvo", (220, 100, 468, 501), "ruvo.bmp"),
    "Pelim": Page("Characters", "Character Bio: Pelim", (76, 101, 455, 502), "pelim.bmp"),
    "Halrun": Page("Characters", "Character Bio: Halrun", (76, 101, 468, 504), "halrun.bmp"),
    "Copyright Information":
        Page("File", "Copyright Information", (105, 149, 286, 288), "copyright.bmp")}

SAGAS = ["Ostrel Saga", "Nadrix Saga", "Morvain Saga", "Ilvex Game", "Wemm Saga"]
MENUS = {
    "File": ["About Us", "Special Thanks", "Copyright Information", "-", "Exit"],
    "Episode Information": [*SAGAS, "-", "English / Japanese Episdoe Conversion"],
    "Power Levels": ["Tolvey Special", "Jorrin Special", "-", *SAGAS],
    "Vexlora": ["Rules", "-", "Character", "Combat", "Enhancement", "Equipment", "Flash Effect",
                "Global Effect", "Haven", "Item", "Location", "Major Disastor", "Minor Disastor",
                "-", "Ultra Rare", "Promotional"],
    "Miscellaneous": ["Tessaryn Info", "-", "Family Tree", "Fusions", "-", "Ruvo's Battles",
                      "Ostrel Levels", "Erethal", "Quiz"]}
CHARACTER_GROUPS = [5, 9, 6, 4, 2, 2, 10, 1, 2, 5, 2, 2, 1, 8, 5, 7, 4, 4, 5, 2, 2, 1]


def picture(name):
    with Image.open(ROOT / "content" / name) as image:
        return image.copy()
