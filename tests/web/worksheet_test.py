"""The page's worksheet in a headless Chromium with position exercises chosen:
their own sheet and key, alone or after the triangle's and the leg's."""

import os
import re
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, waiting  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402


class WorksheetTest(PageTestCase):
    def open_sheet(self, choices):
        self.browser.open(f"{self.server.url}#paperi=7&maara=3&taso=keskitaso&{choices}")
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "Tehtavapaperi").is_displayed())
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

    def test_position_charts_on_pages_of_their_own_at_true_scale(self):
        self.open_sheet("lajit=&tyypit=ristisuuntima,linja")
        order = self.driver.execute_script(
            "return [...document.getElementById('Tehtavapaperi').children].map((part) => part.className)")
        # The line's exercise (the 2nd) is a deviation from a transit: nothing to plot in its key.
        self.assertEqual(order, ["worksheet-sheet", "print-chart print-chart-a3", "worksheet-key"]
                         + ["print-chart print-chart-a4"] * 2)
        self.assertEqual(self.texts(".print-chart-a4 .print-chart-title"),
                         ["Vastaukset: tehtävän 1 piirros", "Vastaukset: tehtävän 3 piirros"])
        sizes = [(svg.get_attribute("width"), svg.get_attribute("height"))
                 for svg in self.driver.find_elements(By.CSS_SELECTOR, ".print-chart > svg")]
        self.assertEqual(sizes, [("297.0mm", "420.0mm")] + [("210.0mm", "297.0mm")] * 2)
        # The students' chart is blank; the key's show the constructions.
        constructions = [len(chart.find_elements(By.CSS_SELECTOR, "[stroke-width='1.2']"))
                         for chart in self.driver.find_elements(By.CSS_SELECTOR, ".print-chart")]
        self.assertEqual(constructions[0], 0)
        self.assertTrue(all(constructions[1:]), constructions)
        self.assertIn("100 %", self.texts(".print-chart-note")[0])

        # Printed, the chart keeps its size in millimetres: 297 mm is 1122.5 CSS pixels.
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            width = self.driver.execute_script(
                "return document.querySelector('.print-chart-a3 > svg').getBoundingClientRect().width")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
        self.assertAlmostEqual(width, 297 * 96 / 25.4, delta=0.5)


if __name__ == "__main__":
    unittest.main()
