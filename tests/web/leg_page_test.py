"""The page's whole-leg view in a headless Chromium: reached from the menu by
key, the worked leg typed with Tab and solved with Enter, the deviation card
pasted as text, and a value that does not fit."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, waiting  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# The fields in their Tab order from the road group, as a student fills them.
WORKED_LEG = ["90", "5,0", "10,0", "09:30", "210", "2,0", "3", "0", "8E", "2W"]


class LegPageTest(PageTestCase):
    window_size = (1200, 900)

    def setUp(self):
        self.browser.open(self.server.url)
        # Alt+O opens "Ohjelma", R picks "Reittiosuus".
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys("r").perform()
        waiting(self.driver, 5).until(
            lambda d: d.find_element(By.ID, "LegView").is_displayed()
            and d.execute_script("return document.activeElement.name") == "legRoad")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def lines(self, list_id):
        return [item.text for item in self.driver.find_elements(By.CSS_SELECTOR, f"#{list_id} li")]

    def box(self):
        return self.driver.execute_script(
            "const d = document.getElementById('MessageBox');"
            "return d.open ? d.querySelector('.box-text').textContent : null")

    def test_the_worked_leg_with_the_keyboard(self):
        self.assertFalse(self.driver.find_element(By.ID, "CalculatorView").is_displayed())
        for value in WORKED_LEG:
            self.keys(Keys.TAB, value)
        self.keys(Keys.ENTER)
        waiting(self.driver, 5).until(lambda d: self.lines("resultList"))
        self.assertEqual(self.lines("resultList"), [
            "SVS 69,7°", "NPS 3,7 kn", "TS 66,7°", "MS 58,7°", "KS 60,7°", "Ajoaika 2 h 42 min",
            "Tuloaika klo 12.12"])
        self.assertIn("SVS = 069,7°, s = (+) −3°, TS = 066,7°, er = (+) −8°, MS = 058,7°, eks = (−) +2°, "
                      "KS = 060,7°", self.lines("solutionList"))
        self.assertEqual(
            self.driver.find_element(By.ID, "variationEdit").get_attribute("aria-label"), "er, eranto")
        leeway = self.driver.find_element(By.CSS_SELECTOR, "#leewayView svg").get_attribute("aria-label")
        self.assertTrue(leeway.startswith("Sorto 3°"), leeway)
        triangle = self.driver.find_element(By.CSS_SELECTOR, "#triangleView svg").get_attribute("aria-label")
        self.assertIn("SPS 90,0°", triangle)

    def test_a_pasted_card_steers_and_a_refused_one_names_its_line(self):
        for field, value in [("headingEdit", "45"), ("variationEdit", "0")]:
            self.driver.find_element(By.ID, field).send_keys(value)
        card = self.driver.find_element(By.ID, "cardText")
        card.send_keys("0;+2\n90;-2\n180;+2\n270;-2\n")
        self.driver.find_element(By.ID, "calculateButton").click()
        waiting(self.driver, 5).until(lambda d: self.lines("resultList"))
        # Halfway between +2 at 000 and -2 at 090 the card reads 0: KS equals MS.
        self.assertEqual(self.lines("resultList")[-1], "KS 45,0°")

        card.send_keys("0;+3\n")
        self.driver.find_element(By.ID, "calculateButton").click()
        waiting(self.driver, 5).until(lambda d: self.box() is not None)
        self.assertTrue(self.box().startswith("Eksymätaulukko: rivi 5"), self.box())
        self.assertEqual(self.lines("resultList"), [])

    def test_a_value_that_does_not_fit_is_named(self):
        self.driver.find_element(By.ID, "headingEdit").send_keys("400", Keys.ENTER)
        waiting(self.driver, 5).until(lambda d: self.box() is not None)
        self.assertTrue(self.box().startswith("SPS: arvo '400' ei kelpaa"), self.box())


if __name__ == "__main__":
    unittest.main()
