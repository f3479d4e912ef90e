"""The book and the captcha, played as a player: the other character's menu
asks for its book, the server's answer shows it and its down arrow pages the
list; a captcha posed by the server shows its letters, an answer typed in
lower case and sent with Enter reaches the server in upper case and the
server's confirmation closes the window with the reward on the status line;
five wrong answers in a row ask for one new challenge. The chart the
character carries, used from the inventory, shows centred in the document
viewer; the wider coastal map opens in its middle, a drag over it pans it
twice as far as the pointer went, and the close button closes the viewer."""

import sys
import unittest

from harness import SERVER_FOLDER
from picture import close_to
from test_clicks import MENU_SHIFT, character_box
from test_interface import THEME_FILE_2
from test_items import INVENTORY_BUTTON, INVENTORY_PANEL, cell
from test_world import GROUND, VIEW, WorldCase, bitmap_colour
from waiting import wait_until

sys.path.insert(0, SERVER_FOLDER)
from loopback import entering, request_log  # noqa: E402

CORIN = entering.ARRIVING_ID
BOOK_ENTRY = 1
# The game's file 2 is the theme's module. The book opens at 120, 16; its plain background below the list, its down
# arrow and the thumb's column, and its close button.
BOOK = (120, 16)
BOOK_COLOUR = bitmap_colour(2, 169, THEME_FILE_2)
IN_BOOK = (BOOK[0] + 10, BOOK[1] + 270, BOOK[0] + 60, BOOK[1] + 285)
DOWN_ARROW = (BOOK[0] + 197, BOOK[1] + 262)
THUMB_COLUMN = (BOOK[0] + 192, BOOK[1] + 52, BOOK[0] + 203, BOOK[1] + 250)
BOOK_CLOSE = (BOOK[0] + 320, BOOK[1] + 266)
# The captcha opens at 200..219, 60..75: this box lies on its background
# wherever it opens, left of its button.
CAPTCHA_COLOUR = bitmap_colour(2, 177, THEME_FILE_2)
IN_CAPTCHA = (230, 226, 290, 234)
# The status line of an answer the client took, wrong or too short, as its
# trace shows it.
ANSWER_TAKEN = r"trace: status .*(Wrong captcha answer|Please enter the 5 characters)"
# The kit's documents lie after the harp on the inventory grid.
CHART_CELL = (3, 0)
COASTAL_MAP_CELL = (4, 0)
# The document viewer opens at 120, 16 with its viewer 352 x 216 from 26, 26
# of it: the 300 x 200 chart (graphics file 26) centred, 26 and 8 pixels in,
# the left margin showing the frame (2:176); its close button.
VIEWER = (146, 42, 498, 258)
CHART_COLOUR = bitmap_colour(26, 1)
COASTAL_MAP_COLOUR = bitmap_colour(26, 2)
FRAME_COLOUR = bitmap_colour(2, 176, THEME_FILE_2)
LEFT_MARGIN = (VIEWER[0] + 4, 100, VIEWER[0] + 22, 200)
CHART_LEFT = (VIEWER[0] + 27, 100, VIEWER[0] + 40, 200)
VIEWER_CLOSE = (120 + 204, 16 + 268)
# The map's words lie in rows 100 to 116 of it; a drag below them.
MAP_WORDS = (142, 158)
PAN_FROM, PAN_TO = (420, 235), (390, 235)


class BookCaptchaTest(WorldCase):
    def requests_of(self, name):
        return [r for r in request_log.parse(self.server.text()) if r[0] == name]

    def at(self, picture, point):
        scale_x, scale_y = picture.width / 640, picture.height / 480
        return picture.pixel(int((point[0] + 0.5) * scale_x), int((point[1] + 0.5) * scale_y))

    def test_the_menus_book_entry_shows_the_book_and_its_arrow_pages_it(self):
        client = self.enter_game("--book", "--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        left, top = character_box(*entering.ARRIVING_CELL)
        on_corin = (left + 9, top + 30)
        self.move(*on_corin)
        self.step("before-menu")
        self.click(*on_corin, button=3)
        client.expect(r"trace: status .*%s\n" % entering.ARRIVING_NAME.decode())
        corner = (left + MENU_SHIFT[0], top + MENU_SHIFT[1])
        entry = (corner[0] + 50, corner[1] + 17 + 15 * BOOK_ENTRY + 7)
        self.move(*entry)
        self.step("book-entry-lit")
        self.click(*entry)
        self.server.expect(r"book sent %d\n" % CORIN)
        self.server.expect(r"fields SendBook1 at \S+ player=%d\n" % CORIN)
        shown = self.wait_for_picture("book", lambda p: self.shows(p, BOOK_COLOUR, IN_BOOK))

        self.click(*DOWN_ARROW)
        self.wait_for_picture(
            "book-paged", lambda p: any(
                not close_to(self.at(p, (x, y)), self.at(shown, (x, y)), 6)
                for x, y in ((THUMB_COLUMN[0] + 4, BOOK[1] + 60), (THUMB_COLUMN[0] + 4, BOOK[1] + 95))))
        self.click(*BOOK_CLOSE)
        self.wait_for_picture("book-closed", lambda p: not self.shows(p, BOOK_COLOUR, IN_BOOK))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def pose(self):
        self.server.write_line("captcha pose")
        self.server.expect(r"captcha sent pose\n")
        return self.wait_for_picture("captcha", lambda p: self.shows(p, CAPTCHA_COLOUR, IN_CAPTCHA))

    def answer_wrongly(self, letters):
        """Types a wrong answer of five same letters and presses Enter until
        the client's trace shows it taken as wrong. Enter acts once per held
        press and, like the letters, only after the cool-down the last answer
        started, which a loaded client counts out late: while the trace
        shows nothing, Enter is pressed again; when it shows the answer too
        short, the letters are typed again (the box keeps the ones it took,
        and five at most). An answer too short counts for nothing."""
        self.display.type_text(letters)

        def taken_as_wrong():
            self.display.tap("Return")
            try:
                said = self.client.expect(ANSWER_TAKEN, timeout=1.0)
            except AssertionError:
                return None
            if said.group(1).startswith("Wrong"):
                return said
            self.display.type_text(letters)
            return None

        self.assertTrue(wait_until(taken_as_wrong, interval=0), "no answer was taken as wrong")

    def test_a_captcha_answered_with_enter_and_five_wrong_answers(self):
        client = self.enter_game("--book", "--cues", "--request-log")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.pose()
        self.step("captcha-letters")
        self.display.type_text("abcde")
        self.display.tap("Return")
        self.server.expect(r"captcha answer ABCDE\n")
        self.server.expect(r"fields SendCaptcha3 ")
        client.expect(r"trace: status .*You earned 250 exp for solving the captcha challenge\.")
        self.wait_for_picture("captcha-solved",
                              lambda p: not self.shows(p, CAPTCHA_COLOUR, IN_CAPTCHA))

        self.pose()
        for _ in range(5):
            self.answer_wrongly("vvvvv")
        self.server.expect(r"captcha renewal 300\n")
        self.step("captcha-renewed")
        self.assertEqual(len(self.requests_of("SendCaptcha1")), 1)
        self.assertEqual(self.server.text().count("captcha answer"), 1,
                         "wrong answers stay with the client")
        self.display.request_close(self.window)
        self.assert_clean_exit(client)

    def test_documents_show_centred_or_pan_by_twice_the_drag(self):
        client = self.enter_game("--kit")
        self.wait_for_picture("harbour", lambda p: self.shows(p, GROUND, VIEW))
        self.show_tab("inventory", INVENTORY_BUTTON, 6, INVENTORY_PANEL)

        def centred(picture):
            return (self.shows(picture, CHART_COLOUR, CHART_LEFT)
                    and self.shows(picture, FRAME_COLOUR, LEFT_MARGIN)
                    and not self.shows(picture, CHART_COLOUR, LEFT_MARGIN))

        def in_its_middle(picture):
            return (self.shows(picture, COASTAL_MAP_COLOUR, LEFT_MARGIN)
                    and not self.shows(picture, CHART_COLOUR, VIEWER))

        def now():
            return self.display.screenshot(self.window)

        self.double_click_until(*cell(*CHART_CELL), lambda: centred(now()))
        self.wait_for_picture("chart-centred", centred)
        self.double_click_until(*cell(*COASTAL_MAP_CELL), lambda: in_its_middle(now()))
        middle = self.wait_for_picture("map-middle", in_its_middle)
        self.drag(PAN_FROM, PAN_TO)
        travel = 2 * (PAN_FROM[0] - PAN_TO[0])

        words = (VIEWER[0], MAP_WORDS[0], VIEWER[2], MAP_WORDS[1])

        def panned(picture):
            """The words' rows show what they showed travel pixels further right."""
            return (picture.area(self.window_box(words)) != middle.area(self.window_box(words))
                    and all(self.at(picture, (x, y)) == self.at(middle, (x + travel, y))
                            for y in range(*MAP_WORDS)
                            for x in range(VIEWER[0], VIEWER[2] - travel)))

        self.wait_for_picture("map-panned", panned)
        self.click(*VIEWER_CLOSE)
        self.wait_for_picture("viewer-closed",
                              lambda p: not self.shows(p, COASTAL_MAP_COLOUR, VIEWER))
        self.display.request_close(self.window)
        self.assert_clean_exit(client)


if __name__ == "__main__":
    unittest.main()
