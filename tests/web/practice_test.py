"""The practice view and the worksheet in a headless Chromium: an exercise
opened from a teacher's link, a wrong answer shown with the right value and
drawn, the right one then judged right, and a worksheet with its key."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, waiting  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

LINKED_EXERCISE = "svs-nps.helppo.7"


class PracticeTest(PageTestCase):
    def text(self, element_id):
        return self.driver.find_element(By.ID, element_id).text

    def answer_fields(self):
        return self.driver.find_elements(By.CSS_SELECTOR, "#Vastaukset input")

    def type_into(self, field, keys):
        field.click()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
        field.send_keys(keys)

    def check(self):
        before = self.text("Pisteet")
        self.driver.find_element(By.ID, "Tarkistanappi").click()
        waiting(self.driver, 5).until(lambda d: self.text("Palaute") != "")
        return before

    def test_linked_exercise_wrong_then_right(self):
        self.browser.open(f"{self.server.url}#tehtava={LINKED_EXERCISE}")
        self.assertTrue(self.driver.find_element(By.ID, "Harjoitus").is_displayed())
        self.assertIn("Haluat kulkea", self.text("Harjoitus"))
        svs, nps = self.answer_fields()
        self.assertEqual(self.text("Pisteet"), "0/0 oikein")

        self.type_into(svs, "0")
        self.type_into(nps, "1.0")
        self.check()
        verdict = self.text("Palaute")
        self.assertIn("SVS väärin: vastasit 0°", verdict)
        self.assertEqual(self.text("Pisteet"), "0/1 oikein")
        # The wrong course is dashed over the correct triangle.
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#HarjoitusKuva line[stroke-dasharray]")), 2)
        self.assertIn("SVS = SPS + korjaus", self.text("Ratkaisu"))

        right_svs = re.search(r"SVS väärin:[^\n]*oikea (\d+,\d)°", verdict).group(1)
        right_nps = re.search(r"NPS [^\n]*?(?:oikea |oikein \()(\d+,\d) kn", verdict).group(1)
        self.type_into(svs, right_svs)
        self.type_into(nps, right_nps)
        self.driver.find_element(By.ID, "Tarkistanappi").click()
        waiting(self.driver, 5).until(lambda d: "SVS oikein" in self.text("Palaute"))
        self.assertIn("NPS oikein", self.text("Palaute"))
        self.assertNotIn("väärin", self.text("Palaute"))
        # Each exercise counts once, by its first check.
        self.assertEqual(self.text("Pisteet"), "0/1 oikein")

        self.driver.find_element(By.ID, "UusiTehtava").click()
        waiting(self.driver, 5).until(lambda d: self.text("Palaute") == "")

    def test_linked_position_exercise_is_judged_and_its_mistake_named(self):
        self.browser.open(f"{self.server.url}#tehtava=ristisuuntima.helppo.5")
        self.assertIn("Käsisuuntimakompassilla", self.text("Harjoitus"))
        self.assertIn("Suunni ensin kohteet", self.text("Harjoitus"))
        (place,) = self.answer_fields()
        self.type_into(place, "60 00,5 N 024 00,5 E")
        # The score is kept between visits: this check adds one exercise, not solved.
        right, checked = map(int, re.match(r"(\d+)/(\d+)", self.check()).groups())
        verdict = self.text("Palaute")
        self.assertIn("Paikka väärin: vastasit 60 00,5 N 024 00,5 E, oikea ", verdict)
        self.assertIn("ts = ms + er", self.text("Ratkaisu"))
        self.assertEqual(self.text("Pisteet"), f"{right}/{checked + 1} oikein")
        right = re.search(r"oikea (\d+°\d+,\d'N \d+°\d+,\d'E)", verdict).group(1)
        self.type_into(place, right)
        self.driver.find_element(By.ID, "Tarkistanappi").click()
        waiting(self.driver, 5).until(lambda d: "Paikka oikein" in self.text("Palaute"))

    def test_worksheet_and_key(self):
        self.browser.open(self.server.url)
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys("t").perform()
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "PaperiNayta").is_displayed())
        seed = self.driver.find_element(By.ID, "PaperiSiemen")
        seed.clear()
        seed.send_keys("7")
        count = self.driver.find_element(By.ID, "PaperiMaara")
        count.clear()
        count.send_keys("5")
        self.driver.find_element(By.ID, "PaperiNayta").click()
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "Tehtavapaperi").is_displayed())
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-exercise")), 5)
        answers = self.driver.find_elements(By.CSS_SELECTOR, ".key-answers")
        self.assertEqual(len(answers), 5)
        for answer in answers:
            self.assertRegex(answer.text, r"\d+,\d")
        self.assertIn("siemen 7", self.text("Tehtavapaperi"))


if __name__ == "__main__":
    unittest.main()
