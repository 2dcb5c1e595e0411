"""The "Paikka" view in a headless Chromium on a 390 x 844 phone: bearings on
marks of the practice area chosen by name or typed, Laske gives the core's
fix (the one the command line prints, and within 0,1' of where the bearings
were taken from), the compass corrections in the worked steps, the refusals
in the core's words, every other method as the command line gives it, a card
made from transits sent to Reittiosuus, the sheet downloaded as SVG, a link
that carries the fields, the plotting sheet drawn in its own box, and no
sideways scroll."""

import math
import os
import re
import sys
import unittest
from urllib.parse import parse_qs, urlencode

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, waiting  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from views_test import TOUCH_FAULTS  # noqa: E402

# Marks of the practice area with their charted positions, degrees.
LIGHTHOUSE = ("Louhiluodon majakka", 60 + 2.05 / 60, 24 + 3.20 / 60)
RACON = ("Kotkankarin tutkamerkki", 60 + 3.45 / 60, 24 + 10.40 / 60)
CAIRN = ("Sorsasaaren kummeli", 60 + 9.0 / 60, 24 + 3.3 / 60)


def meridional_parts(latitude):
    """Minutes of arc on the sphere, as the Mercator sheet spaces latitudes."""
    return 10800 / math.pi * math.log(math.tan(math.pi / 4 + math.radians(latitude) / 2))


def rhumb_bearing(boat, mark):
    """The true bearing, whole degrees, from the boat to the mark along the rhumb line."""
    east = (mark[1] - boat[1]) * 60
    north = meridional_parts(mark[0]) - meridional_parts(boat[0])
    return round(math.degrees(math.atan2(east, north))) % 360


def parse_qs_single(query):
    return {key: value[0] for key, value in parse_qs(query).items()}


def position_minutes(text):
    """'60°04,0'N 024°06,0'E' as (latitude, longitude) in minutes."""
    found = re.search(r"(\d+)°(\d+,\d)'([NS]) (\d+)°(\d+,\d)'([EW])", text)
    assert found, text
    latitude = int(found[1]) * 60 + float(found[2].replace(",", "."))
    longitude = int(found[4]) * 60 + float(found[5].replace(",", "."))
    return (latitude if found[3] == "N" else -latitude, longitude if found[6] == "E" else -longitude)


class PositionPage(PageTestCase):
    window_size = (1280, 720)

    def setUp(self):
        self.browser.emulate_phone()
        self.driver.get("about:blank")
        self.browser.open(self.server.url + "#paikka")
        waiting(self.driver, 10).until(
            lambda d: d.find_element(By.ID, "PositionView").is_displayed())

    def tearDown(self):
        self.browser.end_emulation()

    def observe(self, observations, compass="tosi", **corrections):
        """Fills the rows (a mark's name or a typed position) and the compass's
        fields, then presses Laske."""
        self.driver.find_element(By.CSS_SELECTOR, f"input[name=paikkaKompassi][value={compass}]").click()
        for field, value in corrections.items():
            element = self.driver.find_element(By.ID, field)
            element.clear()
            element.send_keys(value)
        for row in range(1, 4):
            target, value = observations[row - 1] if row <= len(observations) else ("", "")
            for field, text in ((f"paikkaKohde{row}", target), (f"paikkaSuuntima{row}", value)):
                element = self.driver.find_element(By.ID, field)
                element.clear()
                element.send_keys(text)
        self.driver.find_element(By.ID, "paikkaLaske").click()

    def results(self):
        return [item.text for item in self.driver.find_elements(By.CSS_SELECTOR, "#paikkaTulokset li")]

    def steps(self):
        return [item.text for item in self.driver.find_elements(By.CSS_SELECTOR, "#paikkaRatkaisu li")]

    def box(self):
        return self.driver.execute_script(
            "const d = document.getElementById('MessageBox');"
            "return d.open ? d.querySelector('.box-text').textContent : null")

    def close_box(self):
        waiting(self.driver, 5).until(lambda d: self.box() is not None)
        text = self.box()
        self.driver.find_element(By.CSS_SELECTOR, "#MessageBox button").click()
        waiting(self.driver, 5).until(lambda d: self.box() is None)
        return text

    def test_two_bearings_give_the_command_lines_fix(self):
        # reittora-cli ristisuuntima --kohde "Louhiluodon majakka" --suuntima 225
        #   --kohde "Kotkankarin tutkamerkki" --suuntima 120  prints this line.
        self.observe([(LIGHTHOUSE[0], "225"), (RACON[0], "120")])
        self.assertEqual(self.results(), ["Paikka 60°04,3'N 024°07,6'E"])
        self.assertIsNone(self.box())

    def test_three_bearings_from_a_known_place_return_it_with_the_cocked_hat(self):
        boat = (60 + 4.0 / 60, 24 + 6.0 / 60)
        observations = [(mark[0], str(rhumb_bearing(boat, mark[1:]))) for mark in (LIGHTHOUSE, RACON, CAIRN)]
        # The cairn typed as a position instead of chosen by its name.
        observations[2] = ("60°09,0'N 024°03,3'E", observations[2][1])
        self.observe(observations)
        results = self.results()
        latitude, longitude = position_minutes(results[0])
        self.assertLessEqual(abs(latitude - boat[0] * 60), 0.1, results)
        self.assertLessEqual(abs(longitude - boat[1] * 60), 0.1, results)
        self.assertRegex(results[1], r"^Virhekolmio \d,\d M$")
        self.assertTrue(any(step.startswith("paikka = virhekolmion keskipiste") for step in self.steps()))
        # The sheet: the cocked hat and three lines of position drawn, the fix named to a screen reader.
        sheet = self.driver.find_element(By.CSS_SELECTOR, "#paikkaKartta svg")
        self.assertIn(results[0], sheet.get_attribute("aria-label"))
        self.assertEqual(self.driver.execute_script(
            "return document.querySelectorAll('#paikkaKartta svg polygon[fill=\"#ffd0d0\"]').length"), 1)

    def test_course_and_distance_between_a_mark_and_a_typed_position(self):
        start = CAIRN
        end = (60 + 1.0 / 60, 24 + 12.5 / 60)
        self.driver.find_element(By.CSS_SELECTOR, "input[name=paikkaLasku][value=suunta]").click()
        self.driver.find_element(By.ID, "paikkaAlku").send_keys(start[0])
        self.driver.find_element(By.ID, "paikkaLoppu").send_keys("60 01,0 N 024 12,5 E")
        self.driver.find_element(By.ID, "paikkaLaske").click()
        self.assertIsNone(self.box())
        # reittora-cli suunta-matka --alku "Sorsasaaren kummeli" --loppu "60 01,0 N 024 12,5 E" prints these,
        # and they agree with the rhumb line worked here.
        self.assertEqual(self.results(), ["Suunta 150,2°", "Matka 9,2 M"])
        course_line, distance_line = self.results()
        north = (end[0] - start[1]) * 60
        east = (end[1] - start[2]) * 60
        course = math.degrees(math.atan2(east, meridional_parts(end[0]) - meridional_parts(start[1]))) % 360
        distance = north / math.cos(math.radians(course))
        self.assertAlmostEqual(float(re.fullmatch(r"Suunta (\d+,\d)°", course_line)[1].replace(",", ".")), course, delta=0.06)
        self.assertAlmostEqual(float(re.fullmatch(r"Matka (\d+,\d) M", distance_line)[1].replace(",", ".")), distance, delta=0.06)
        self.assertTrue(self.steps())

    def test_the_merkintapaikka_and_with_a_current_the_arvioitu_paikka(self):
        # What reittora-cli merkinta --paikka "Louhiluodon majakka" --svs 60 --nvs 5,0 [--vs 180 --vn 1,0]
        #   --aika "1 h 30 min" prints.
        cases = [
            ("", "", ["Merkintäpaikka 60°05,8'N 024°16,2'E"]),
            ("180", "1,0", ["Merkintäpaikka 60°05,8'N 024°16,2'E", "Arvioitu paikka 60°04,3'N 024°16,2'E"]),
        ]
        self.driver.find_element(By.CSS_SELECTOR, "input[name=paikkaLasku][value=merkinta]").click()
        for current_set, current_rate, lines in cases:
            with self.subTest(current=current_set):
                for field, value in (("paikkaLahto", LIGHTHOUSE[0]), ("paikkaSvs", "60"), ("paikkaNvs", "5,0"),
                                     ("paikkaAika", "1 h 30 min"), ("paikkaVs", current_set), ("paikkaVn", current_rate)):
                    element = self.driver.find_element(By.ID, field)
                    element.clear()
                    element.send_keys(value)
                self.driver.find_element(By.ID, "paikkaLaske").click()
                self.assertIsNone(self.box())
                self.assertEqual(self.results(), lines)
        self.assertIn("merkintäpaikka: matka = NVS · aika: matka = 7,5 M, SVS = 60°", self.steps())
        self.assertEqual(self.driver.execute_script(TOUCH_FAULTS), [])

    def test_compass_bearings_are_corrected_with_the_headings_deviation(self):
        cases = [
            # compass, fields, the step that shows the correction
            ("ohjaus", {"paikkaKs": "45", "paikkaEksyma": "2W", "paikkaEranto": "7E"},
             "ts = ks + eks(KS) + er: ks = 230°, KS = 45°, eks(KS) = −2°, er = +7°, ts = 235°"),
            ("kasi", {"paikkaEranto": "7E"}, "ts = ms + er: ms = 230°, er = +7°, ts = 237°"),
        ]
        for compass, fields, step in cases:
            with self.subTest(compass=compass):
                self.observe([(LIGHTHOUSE[0], "230"), (RACON[0], "125")], compass, **fields)
                self.assertIsNone(self.box())
                self.assertIn(step, self.steps())

    def test_a_link_carries_the_observations(self):
        parameters = urlencode({"paikka": "risti", "kompassi": "kasi", "eranto": "7E",
                                "kohde1": LIGHTHOUSE[0], "suuntima1": "230",
                                "kohde2": "60°03,45'N 024°10,40'E", "suuntima2": "125"})
        self.driver.get("about:blank")
        self.browser.open(self.server.url + "#" + parameters)
        self.assertEqual(self.driver.find_element(By.ID, "paikkaKohde1").get_attribute("value"), LIGHTHOUSE[0])
        self.assertEqual(self.driver.find_element(By.ID, "paikkaKohde2").get_attribute("value"), "60°03,45'N 024°10,40'E")
        self.driver.find_element(By.ID, "paikkaLaske").click()
        self.assertIn("ts = ms + er: ms = 125°, er = +7°, ts = 132°", self.steps())
        # As reittora-cli ristisuuntima ... --kasikompassi --eranto 7E prints it.
        self.assertEqual(self.results(), ["Paikka 60°04,0'N 024°09,2'E"])
        # "Jaa" writes the same fields back into the address.
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys("j").perform()
        self.close_box()
        self.assertEqual(parse_qs_single(self.driver.execute_script("return location.hash.slice(1)")),
                         parse_qs_single(parameters))

    def test_unusable_observations_are_refused_in_the_cores_words(self):
        cases = [
            ([(LIGHTHOUSE[0], "68"), (RACON[0], "70")], "Sijoittajat leikkaavat liian loivasti"),
            ([(LIGHTHOUSE[0], "400"), (RACON[0], "120")], "Suuntima 1"),
            ([("60°65,0'N 024°03,2'E", "225"), (RACON[0], "120")], "Kohde 1"),
            ([(LIGHTHOUSE[0], "225")], "kaksi tai kolme"),
        ]
        for observations, words in cases:
            with self.subTest(words=words):
                self.observe(observations)
                self.assertIn(words, self.close_box())
                self.assertEqual(self.results(), [])

    def test_the_view_fits_a_phone_and_the_sheet_scrolls_in_its_box(self):
        self.observe([(LIGHTHOUSE[0], "225"), (RACON[0], "120")])
        self.assertEqual(self.driver.execute_script(TOUCH_FAULTS), [])
        width = lambda: self.driver.execute_script(  # noqa: E731
            "return document.querySelector('#paikkaKartta svg').getBoundingClientRect().width")
        before = width()
        self.driver.find_element(By.ID, "paikkaSuurenna").click()
        self.assertGreater(width(), before * 1.2)
        self.assertLessEqual(self.driver.execute_script(
            "return document.scrollingElement.scrollWidth - innerWidth"), 0)
        # The fix's label is brought into the box's sight.
        self.assertTrue(self.driver.execute_script(
            "const box = document.getElementById('paikkaKartta').getBoundingClientRect();"
            "const label = [...document.querySelectorAll('#paikkaKartta text')]"
            "    .find((t) => t.textContent === 'paikka').getBoundingClientRect();"
            "return label.left >= box.left && label.right <= box.right"
            "    && label.top >= box.top && label.bottom <= box.bottom"))


    def fill(self, method, fields):
        """Chooses the method and types its fields by their keys."""
        self.driver.find_element(By.CSS_SELECTOR, f"input[name=paikkaLasku][value={method}]").click()
        for key, value in fields.items():
            element = self.driver.find_element(By.ID, "paikka" + key[0].upper() + key[1:])
            element.clear()
            element.send_keys(value)
        self.driver.find_element(By.ID, "paikkaLaske").click()

    def test_each_other_method_answers_as_the_command_line(self):
        cases = [
            # reittora-cli siirretty --kohde "Louhiluodon majakka" --suuntima 60 --klo 12.00
            #   --suuntima 20 --klo 12.30 --svs 90 --nvs 6
            ("siirretty", {"kohde1": LIGHTHOUSE[0], "suuntima1": "60", "klo1": "12.00", "suuntima2": "20",
                           "klo2": "12.30", "svs": "90", "nvs": "6"},
             ["Paikka 59°59,9'N 024°01,6'E (klo 12.30)"]),
            # reittora-cli linja --linja 123 --suuntima 118 --eranto 7E --ks 100 --toinen-ks 95
            ("linja", {"linja": "123", "suuntima": "118", "eranto": "7E", "ks": "100", "toinen_ks": "95"},
             ["Eksymä −2° (läntinen), linjan MS 116°", "Toisen kompassin eksymä +3° (itäinen)"]),
            # Vaarasuuntima, as the window answers it: 40° is within the limit of at most 45°.
            ("vaara", {"kohde": LIGHTHOUSE[0], "raja": "45", "suuntima": "40"},
             ["Turvallisella puolella: ts 40°, vaarasuuntima enintään 45°"]),
            # reittora-cli keulakulma --kulma 30O --kulma 60O --nps 6 --klo 12.00 --klo 12.20 --ts 90
            #   --kohde "Louhiluodon majakka"
            ("keulakulma", {"kulma1": "30O", "kulma2": "60O", "nps": "6", "klo1": "12.00", "klo2": "12.20",
                            "ts": "90", "kohde": LIGHTHOUSE[0]},
             ["Etäisyys 2,0 M", "Sivulla 1,7 M", "Paikka 60°03,8'N 024°01,2'E",
              "Keulakulma kaksinkertaistui: etäisyys on kuljettu matka"]),
        ]
        for method, fields, lines in cases:
            with self.subTest(method=method):
                self.fill(method, fields)
                self.assertIsNone(self.box())
                self.assertEqual(self.results(), lines)
                self.assertTrue(self.steps())
        # The bow angles' fix, the last answer, is drawn.
        self.assertIsNotNone(self.driver.execute_script(
            "return [...document.querySelectorAll('#paikkaKartta text')].find((t) => t.textContent === 'paikka')"))
        self.assertEqual(self.driver.execute_script(TOUCH_FAULTS), [])

    def test_a_card_made_from_transits_opens_in_reittiosuus(self):
        # What was typed in Reittiosuus stays there when the card arrives.
        self.driver.execute_script("location.hash = arguments[0]", urlencode({"osuus": "ohjaus", "sps": "123"}))
        waiting(self.driver, 10).until(lambda d: d.find_element(By.ID, "LegView").is_displayed())
        self.assertEqual(self.driver.find_element(By.ID, "headingEdit").get_attribute("value"), "123")
        self.driver.execute_script("location.hash = 'paikka'")
        waiting(self.driver, 10).until(lambda d: d.find_element(By.ID, "PositionView").is_displayed())
        self.driver.find_element(By.CSS_SELECTOR, "input[name=paikkaLasku][value=eksymataulukko]").click()
        send = self.driver.find_element(By.ID, "paikkaLahetaKortti")
        self.assertFalse(send.is_displayed())
        # Steered along eight transits with er +6: deviation +1 on north, −1 on south.
        observations = self.driver.find_element(By.ID, "paikkaHavainnot")
        for line in ("7;0", "51;45", "96;90", "141;135", "185;180", "230;225", "276;270", "321;315"):
            observations.send_keys(line, Keys.ENTER)
        self.driver.find_element(By.ID, "paikkaEranto").send_keys("6E")
        self.driver.find_element(By.ID, "paikkaLaske").click()
        self.assertIsNone(self.box())
        self.assertIn("0;+1;1", self.results())
        self.assertIn("180;-1;179", self.results())
        send.click()
        waiting(self.driver, 10).until(lambda d: d.find_element(By.ID, "cardText").is_displayed())
        card = self.driver.find_element(By.ID, "cardText").get_attribute("value")
        self.assertIn("\n0;+1;1\n", card)
        self.assertIn("\n180;-1;179\n", card)
        self.assertEqual(self.driver.find_element(By.ID, "headingEdit").get_attribute("value"), "123")

    def test_the_sheet_downloads_as_svg(self):
        self.observe([(LIGHTHOUSE[0], "225"), (RACON[0], "120")])
        self.driver.execute_script(
            "window.savedSvg = null; const make = URL.createObjectURL;"
            "URL.createObjectURL = (blob) => { blob.text().then((t) => { window.savedSvg = t; }); return make(blob); };")
        self.driver.find_element(By.ID, "paikkaLataaSvg").click()
        waiting(self.driver, 5).until(lambda d: d.execute_script("return window.savedSvg") is not None)
        svg = self.driver.execute_script("return window.savedSvg")
        self.assertTrue(svg.startswith('<?xml version="1.0" encoding="UTF-8"?>'), svg[:80])
        self.assertIn('xmlns="http://www.w3.org/2000/svg"', svg)
        self.assertIn(">paikka</text>", svg)
        self.assertIn("Paikka 60°04,3'N 024°07,6'E", svg)

if __name__ == "__main__":
    unittest.main()
