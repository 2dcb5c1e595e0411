"""The practice sheet of a position exercise on a 390 x 844 phone with touch:
before a check only what the exercise gives, after a check with a readable
answer (or a shown solution) the key's construction with the answered
position in the answer's colour, and pointing at the sheet: the pointer's
position shown, a tap writing it into the answer, where the core's inverse of
the sheet's projection puts it."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, waiting  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

EXERCISE = "ristisuuntima.helppo.5"
ANSWER = "60°04,0'N 024°06,0'E"
SHEET = "#HarjoitusKartta"
# The key's lines and runs are drawn in the construction's pen.
CONSTRUCTION = f"{SHEET} [stroke-width='1.2']"
ANSWER_LABELS = f"{SHEET} text[fill='#c01010']"
# The answer's symbol ends in the dot at its exact place.
ANSWER_POINT = f"{SHEET} .sheet-answers circle[r='0.6']"


def minutes(text):
    """'60°04,0'N 024°06,0'E' as (latitude, longitude) in minutes north and east."""
    found = re.fullmatch(r"(\d+)°(\d+,\d)'N (\d+)°(\d+,\d)'E", text)
    assert found, text
    return (int(found[1]) * 60 + float(found[2].replace(",", ".")), int(found[3]) * 60 + float(found[4].replace(",", ".")))


class PracticeSheet(PageTestCase):
    window_size = (1280, 720)

    def setUp(self):
        self.browser.emulate_phone()
        self.driver.get("about:blank")
        self.browser.open(f"{self.server.url}#tehtava={EXERCISE}")
        waiting(self.driver, 10).until(lambda d: d.find_element(By.CSS_SELECTOR, f"{SHEET} svg"))

    def tearDown(self):
        self.browser.end_emulation()

    def count(self, selector):
        return len(self.driver.find_elements(By.CSS_SELECTOR, selector))

    def place_field(self):
        (field,) = self.driver.find_elements(By.CSS_SELECTOR, "#Vastaukset input")
        return field

    def type_answer(self, text):
        self.driver.execute_script("arguments[0].value = arguments[1]", self.place_field(), text)

    def press(self, button_id):
        self.driver.execute_script("document.getElementById(arguments[0]).click()", button_id)

    def sheet_texts(self):
        return [node.get_attribute("textContent") for node in self.driver.find_elements(By.CSS_SELECTOR, f"{SHEET} text")]

    def given_only(self):
        self.assertEqual(self.count(CONSTRUCTION), 0)
        self.assertEqual(self.count(ANSWER_POINT), 0)
        self.assertNotIn("vastaus", self.sheet_texts())

    def test_the_key_and_the_answer_come_only_with_a_readable_check_or_the_solution(self):
        self.given_only()
        # An unreadable answer gives nothing away.
        self.type_answer("pohjoisessa")
        self.press("Tarkistanappi")
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "Palaute").text)
        self.given_only()

        self.type_answer(ANSWER)
        self.press("Tarkistanappi")
        waiting(self.driver, 5).until(lambda d: self.count(CONSTRUCTION) > 0)
        self.assertEqual(self.count(ANSWER_POINT), 1)
        self.assertEqual([node.text for node in self.driver.find_elements(By.CSS_SELECTOR, ANSWER_LABELS)], ["vastaus"])

        # Another exercise starts again from what it gives; its shown solution
        # draws the key, with no answer where none was typed.
        self.driver.execute_script("location.hash = '#tehtava=ristisuuntima.helppo.6'")
        waiting(self.driver, 5).until(lambda d: self.count(CONSTRUCTION) == 0)
        self.given_only()
        self.press("NaytaRatkaisu")
        waiting(self.driver, 5).until(lambda d: self.count(CONSTRUCTION) > 0)
        self.assertEqual(self.count(ANSWER_POINT), 0)

    def point_at(self, selector):
        """The client point of an element's centre, scrolled into the middle of the sheet's box."""
        return self.driver.execute_script(
            "const node = document.querySelector(arguments[0]);"
            "node.scrollIntoView({block: 'center', inline: 'center'});"
            "const r = node.getBoundingClientRect();"
            "return [r.left + r.width / 2, r.top + r.height / 2]", selector)

    def test_pointing_shows_the_position_and_a_tap_writes_it_into_the_answer(self):
        self.type_answer(ANSWER)
        self.press("Tarkistanappi")
        waiting(self.driver, 5).until(lambda d: self.count(ANSWER_POINT) == 1)
        self.type_answer("")
        # Where the answered point was drawn, the sheet reads the same position back.
        x, y = self.point_at(ANSWER_POINT)
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "OsoitettuPaikka").text == ANSWER)
        self.assertEqual(self.place_field().get_attribute("value"), "")

        for kind in ("touchStart", "touchEnd"):
            self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {
                "type": kind, "touchPoints": [{"x": x, "y": y}] if kind == "touchStart" else []})
        waiting(self.driver, 5).until(lambda d: self.place_field().get_attribute("value") == ANSWER)
        self.assertEqual(self.driver.find_element(By.ID, "OsoitettuPaikka").text, f"Vastaukseen paikka {ANSWER}")

        # A point well off the answer gives another position, written the same way.
        self.driver.execute_script(f"document.querySelector('{SHEET}').scrollBy(-300, -200)")
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        waiting(self.driver, 5).until(lambda d: self.place_field().get_attribute("value") != ANSWER)
        self.assertRegex(self.place_field().get_attribute("value"), r"^\d{2}°\d{2},\d'N \d{3}°\d{2},\d'E$")

        # The sheet scrolls in its box: the phone's page never scrolls sideways.
        self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"), 390)

    def test_by_keyboard_the_arrows_move_a_cross_and_enter_writes_its_position(self):
        sheet = self.driver.find_element(By.CSS_SELECTOR, SHEET)
        sheet.send_keys(Keys.ARROW_RIGHT)
        start = self.driver.find_element(By.ID, "OsoitettuPaikka").text
        sheet.send_keys(Keys.SHIFT, Keys.ARROW_UP)
        moved = self.driver.find_element(By.ID, "OsoitettuPaikka").text
        (start_latitude, start_longitude), (latitude, longitude) = minutes(start), minutes(moved)
        # Ten steps north: a minute of latitude, the longitude kept.
        self.assertAlmostEqual(latitude - start_latitude, 1.0, delta=0.15)
        self.assertEqual(longitude, start_longitude)
        self.assertEqual(self.count(f"{SHEET} .sheet-cross"), 1)
        self.assertEqual(self.place_field().get_attribute("value"), "")

        # Enter writes the position; it does not check the answer.
        sheet.send_keys(Keys.ENTER)
        self.assertEqual(self.place_field().get_attribute("value"), moved)
        self.assertEqual(self.driver.find_element(By.ID, "Palaute").text, "")


if __name__ == "__main__":
    unittest.main()
