"""The page's worksheet in a headless Chromium with position exercises chosen:
their own sheet and key, alone or after the triangle's and the leg's."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402


class WorksheetTest(PageTestCase):
    def open_sheet(self, choices):
        self.browser.open(f"{self.server.url}#paperi=7&maara=3&taso=keskitaso&{choices}")
        WebDriverWait(self.driver, 5).until(lambda d: d.find_element(By.ID, "Tehtavapaperi").is_displayed())
        return self.driver.find_element(By.ID, "Tehtavapaperi").text

    def texts(self, selector):
        return [element.text for element in self.driver.find_elements(By.CSS_SELECTOR, selector)]

    def test_position_types_alone(self):
        paper = self.open_sheet("lajit=&tyypit=ristisuuntima,linja")
        self.assertNotIn("Virtakolmiotehtävät", paper)
        exercises = self.texts(".worksheet-exercise")
        self.assertEqual(len(exercises), 3)
        # The types in turn, each named by its code, as the command line deals them.
        for exercise, code in zip(exercises, ["ristisuuntima.keskitaso.", "linja.keskitaso.", "ristisuuntima.keskitaso."]):
            self.assertIn(code, exercise)
        self.assertIn("Vastaus: Paikka ________", exercises[0])
        answers = self.texts(".key-answers")
        self.assertEqual(len(answers), 3)
        self.assertRegex(answers[0], r"^Paikka \d+°\d+,\d'N \d+°\d+,\d'E$")
        self.assertRegex(answers[1], r"Linjan MS \d{3}°")
        self.assertTrue(self.texts(".key-step"))
        boxes = self.driver.find_elements(By.CSS_SELECTOR, "#PaperiLajit input:checked")
        self.assertEqual(sorted(box.get_attribute("value") for box in boxes), ["linja", "ristisuuntima"])

    def test_both_kinds_one_after_the_other(self):
        paper = self.open_sheet("lajit=svs-nps&tyypit=merkinta")
        self.assertLess(paper.index("Virtakolmiotehtävät"), paper.index("Paikanmääritystehtävät"))
        self.assertEqual(len(self.texts(".worksheet-exercise")), 6)
        self.assertEqual(len([a for a in self.texts(".key-answers") if re.match(r"Paikka ", a)]), 3)


if __name__ == "__main__":
    unittest.main()
