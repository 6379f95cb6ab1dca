#!/usr/bin/python3
"""Uses the real executable from outside, with a real pointer, on a desktop of its own.

Usage: journeys.py BUILD_FOLDER WINDOW_MANAGER [unittest options]
"""

from Xlib import X

import screen_reader
from desktop import LEFT, PATIENCE, RIGHT, wait_for
from expected import CHARACTER_GROUPS, LABEL_HEIGHT, LABELS, MAIN_AREA, MENUS, PAGES, ROOT, TITLE
from steps import Journey, desktop, main, texts


class Windows(Journey):
    def check_window(self, window, area):
        wait_for("the client area", lambda: desktop.area(window), area)
        self.assertIsNone(window.get_wm_transient_for())
        self.assertEqual(window.get_wm_class(), ("tessaryn-encyclopedia", TITLE))
        icon = desktop.property(window, "_NET_WM_ICON")
        self.assertEqual(len(icon), 2 + 32 * 32 + 2 + 16 * 16)

        desktop.maximize(window)
        wait_for("the client area after maximizing", lambda: desktop.area(window), area)
        desktop.place(window, (120, 80, 600, 530))

    def test_every_window_opens_in_its_place_and_is_sizable_but_not_maximizable(self):
        self.start()
        for name, page in PAGES.items():
            with self.subTest(name):
                self.check_window(self.open_page(name), page.area)
        self.check_window(self.main, MAIN_AREA)

        # Enlarging moves nothing inside the window, and menus follow it to its new place.
        self.open_menu("Vexlora")
        self.assertEqual(desktop.area(self.popup)[:2], (120 + 336, 80 + LABEL_HEIGHT))
        self.escape_menu()
        wait_for("the unscaled picture", lambda: not self.difference(self.main, "title.bmp")
                 .crop((0, LABEL_HEIGHT, 576, 216)).getbbox())

    def test_an_open_page_keeps_its_place_and_a_closed_one_forgets_it(self):
        self.start()
        page, elsewhere = self.open_page("Ruvo"), (400, 200, 300, 250)
        desktop.place(page, elsewhere)
        self.assertEqual(self.open_page("Ruvo"), page)
        desktop.minimize(page)
        self.assertEqual(self.open_page("Ruvo"), page)
        wait_for("the client area", lambda: desktop.area(page), elsewhere)

        # Closed under an open menu, and chosen from that same menu.
        self.open_menu("Characters")
        desktop.close_window(page)
        self.expect_windows(TITLE)
        self.click_entry("Ruvo")
        self.assertEqual(desktop.area(self.expect_page("Ruvo")), PAGES["Ruvo"].area)

    def test_pictures_and_captions_are_the_same_pixels_on_every_desktop(self):
        self.addCleanup(desktop.set_density, 96)
        captions = []
        for density, env in [
            (96, {}), (144, {}), (192, {}), (96, {"QT_SCALE_FACTOR": "2"}),
            (96, {"QT_SCREEN_SCALE_FACTORS": "2", "QT_QPA_PLATFORM": "wayland"}),
        ]:
            with self.subTest(density=density, env=env):
                desktop.set_density(density)
                self.start(env=env)
                self.assertEqual(desktop.area(self.main), MAIN_AREA)
                captions.append(self.caption_boxes())
                self.assertEqual(captions[-1], captions[0])
                for name, page in PAGES.items():
                    window = self.open_page(name)  # compares every pixel
                    self.assertEqual(desktop.area(window), page.area)
                    desktop.close_window(window)
                    self.expect_windows(TITLE)
                desktop.close_window(self.main)
                self.expect_end()

    def test_captions_show_whole_even_in_a_wide_typeface(self):
        self.start(env={"FONTCONFIG_FILE": str(ROOT / "tests/wide_font_only.conf")})
        for label, (_, _, right, bottom) in self.caption_boxes().items():
            self.assertLess(right, LABELS[label][1], label)
            self.assertLess(bottom, LABEL_HEIGHT, label)


class Menus(Journey):
    def setUp(self):
        self.start()

    def test_each_label_pops_up_its_menu_below_itself(self):
        for label, captions in MENUS.items():
            with self.subTest(label):
                entries = self.open_menu(label)
                self.assertEqual(texts(entries), captions)
                self.assertEqual(desktop.area(self.popup)[:2],
                                 (MAIN_AREA[0] + LABELS[label][0], MAIN_AREA[1] + LABEL_HEIGHT))
                self.escape_menu()

    def test_every_character_is_within_reach(self):
        entries = self.open_menu("Characters")
        groups = " ".join(texts(entries)).split("-")
        self.assertEqual([len(group.split()) for group in groups], CHARACTER_GROUPS)
        self.assertEqual([entries[place - 1].text for place in (39, 40, 98)],
                         ["Pelim", "Ruvo", "Halrun"])
        left, top, width, height = desktop.area(self.popup)
        for entry in entries:
            self.assertTrue(0 <= left + entry.x < min(left + width, 1024)
                            and 0 <= top + entry.y < min(top + height, 768), entry)

    def test_clicks_beside_the_five_commands_do_nothing(self):
        self.open_menu("File")
        desktop.click(*self.label_point("Vexlora"))  # outside the menu
        self.expect_popups(0)

        self.choose("File", "About Us")
        self.choose("Characters", "Evenna")
        self.choose("Miscellaneous", "Ruvo's Battles")

        entries = self.open_menu("Miscellaneous")
        self.assertEqual(texts(entry for entry in entries if not entry.enabled), ["-", "-", "Quiz"])
        self.click_entry("Quiz")
        self.click_entry("-")
        self.click_entry("Erethal")
        [submenu] = set(self.expect_popups(2)) - {self.popup}
        wait_for("the submenu", lambda: texts(screen_reader.menu()), list(map(str, range(21, 29))))
        self.click(submenu, screen_reader.menu()[-1])
        self.expect_popups(0)

        desktop.close_window(self.main)
        self.expect_end()

    def test_only_a_left_click_inside_a_label_opens_a_menu(self):
        def stray_clicks_then_a_real_one():
            left, top, _, _ = MAIN_AREA
            for x, y in [(7, 8), (33, 8), (116, 8), (561, 8), (20, LABEL_HEIGHT)]:
                desktop.click(left + x, top + y)
            desktop.click(*self.label_point("File"), RIGHT)
            desktop.point_at(*self.label_point("Power Levels"))
            desktop.send((X.ButtonPress, LEFT))
            desktop.point_at(left + 20, top + 100)
            desktop.send((X.ButtonRelease, LEFT))
            self.assertEqual(texts(self.open_menu("Vexlora")), MENUS["Vexlora"])

        self.assertEqual(desktop.popups_during(stray_clicks_then_a_real_one), [self.popup])

    def test_neither_a_double_click_nor_the_right_button_chooses(self):
        for label, decoy, page in [("Characters", "Ruvo", "Halrun"),
                                   ("File", "Exit", "Copyright Information")]:
            with self.subTest(label):
                desktop.activate(self.main)
                x, y = self.label_point(label)
                desktop.click(x, y)
                desktop.send((X.ButtonPress, LEFT))
                for tremble in [1, 2] * 5:  # no hand is perfectly still
                    desktop.point_at(x - tremble, y)
                    self.read_menu()
                desktop.send((X.ButtonRelease, LEFT))
                self.click_entry(decoy, RIGHT)
                self.click_entry(page)  # only a menu that is still open can answer this
                self.expect_page(page)
        self.expect_windows(TITLE, PAGES["Halrun"].caption, "Copyright Information")


class Ends(Journey):
    def test_every_way_of_dismissing_a_box_leads_on(self):
        for how in ["OK", "Return", "Escape", "close box"]:
            with self.subTest(how):
                self.start(dismissal=how)
                desktop.close_window(self.main)
                self.expect_end(dismissal=how)

    def test_exit_shows_the_message_once_even_if_windows_are_asked_to_close_meanwhile(self):
        self.start()
        page = self.open_page("Pelim")
        self.choose("File", "Exit")
        box = self.expect_message(self.contact_message, over=[TITLE, PAGES["Pelim"].caption])
        desktop.close_window(page)
        desktop.close_window(self.main)
        self.expect_end(box, "close box")

    def test_the_message_waits_for_the_last_window_even_if_that_is_minimized(self):
        self.start()
        first, last = self.open_page("Halrun"), self.open_page("Copyright Information")
        desktop.minimize(last)
        desktop.close_window(self.main)
        desktop.close_window(first)
        self.expect_windows("Copyright Information")
        desktop.activate(last)
        self.expect_windows("Copyright Information")
        desktop.close_window(last)
        self.expect_end()

    def test_the_main_window_can_be_closed_under_its_open_menu(self):
        for names in [[], ["Ruvo"]]:
            with self.subTest(pages=names):
                self.start()
                pages = [self.open_page(name) for name in names]
                self.open_menu("Miscellaneous")
                self.click_entry("Erethal")
                self.expect_popups(2)
                desktop.close_window(self.main)
                self.expect_popups(0)
                for page in pages:
                    self.expect_windows(desktop.caption(page))
                    desktop.close_window(page)
                self.expect_end()

    def test_arguments_change_nothing(self):
        self.start("--help", "-platform", "offscreen", "-reverse", "-display", ":999")
        self.assertLess(self.caption_boxes()["Miscellaneous"][0], 10)  # not mirrored
        desktop.close_window(self.main)
        self.expect_end()

    def test_without_a_display_it_says_so(self):
        for display, line in [("", "Cannot open an X11 display: DISPLAY is not set.\n"),
                              (":999", 'Cannot open the X11 display ":999".\n')]:
            with self.subTest(display):
                self.launch(env={"DISPLAY": display})
                self.assertEqual((self.program.wait(PATIENCE), self.program.stdout.read()),
                                 (1, line))


if __name__ == "__main__":
    main()
