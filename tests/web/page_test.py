"""The page in a headless Chromium, driven with the keyboard and the mouse as a
person would: the worked examples, a repair, a failure, the help dialog and a
start with the server gone."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Browser, PageTestCase, SiteServer, waiting  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

# Keys typed from the start of the page: arrows pick the mode in the mode
# group, which has the focus; Tab moves from field to field.
WORKED_EXAMPLES = [
    ("SPS? - NPS?", [], ["100", "90", "180", "20"], "101,3°", "10,2 kn"),
    ("SVS? - NPS?", [Keys.ARROW_DOWN], ["100", "90", "0", "20"], "101,5°", "9,8 kn"),
    ("NVS?", [Keys.ARROW_DOWN, Keys.ARROW_DOWN], ["098", "90", "102", "0", "20"], "10,0 kn", ""),
]


class PageTest(PageTestCase):
    def setUp(self):
        self.browser.open(self.server.url)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt_l(self):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("l").key_up(Keys.ALT).perform()

    def value(self, element_id):
        return self.driver.find_element(By.ID, element_id).get_property("value")

    def active_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def box(self):
        """The open message box's text and whether it is the error box, or None."""
        return self.driver.execute_script(
            "const d = document.getElementById('MessageBox');"
            "return d.open ? [d.querySelector('.box-text').textContent, d.classList.contains('error')] : null")

    def wait_box(self):
        waiting(self.driver, 5).until(lambda d: self.box() is not None)
        return self.box()

    def wait_no_box(self):
        waiting(self.driver, 5).until(lambda d: self.box() is None)

    def type_example(self, mode_keys, values):
        self.keys(*mode_keys)
        for value in values:
            self.keys(Keys.TAB, value)
        self.keys(Keys.TAB)
        waiting(self.driver, 5).until(
            lambda d: d.find_element(By.ID, "Laskenappi").is_enabled())
        self.alt_l()

    def test_worked_examples_with_the_keyboard(self):
        for mode, mode_keys, values, edit6, edit7 in WORKED_EXAMPLES:
            with self.subTest(mode):
                self.browser.open(self.server.url)
                self.type_example(mode_keys, values)
                waiting(self.driver, 5).until(lambda d: self.value("Edit6") != "")
                self.assertEqual((self.value("Edit6"), self.value("Edit7")), (edit6, edit7))
                self.assertIsNone(self.box())

    def test_worked_example_with_the_mouse(self):
        driver = self.driver
        driver.find_element(By.CSS_SELECTOR, "#Laskuryhma1 input[value='1']").click()
        for number, value in zip((2, 3, 4, 5), ("100", "90", "0", "20")):
            field = driver.find_element(By.ID, f"MaskEdit{number}")
            field.click()
            # The click puts the cursor where it lands; Home goes to the start.
            self.keys(Keys.HOME, value)
        driver.find_element(By.ID, "Edit6").click()
        driver.find_element(By.ID, "Laskenappi").click()
        self.assertEqual((self.value("Edit6"), self.value("Edit7")), ("101,5°", "9,8 kn"))

    def test_tab_through_an_empty_field_repairs_it_with_a_message(self):
        self.keys(Keys.TAB, Keys.TAB)
        self.assertEqual(self.wait_box(), [" Arvo pitää antaa!", False])
        self.assertEqual(self.active_id(), "")  # the box's OK button has the focus
        self.keys(Keys.ENTER)
        self.wait_no_box()
        self.assertEqual(self.value("MaskEdit2"), "00,0")
        self.assertEqual(self.active_id(), "MaskEdit3")
        self.assertFalse(self.driver.find_element(By.ID, "Laskenappi").is_enabled())

    def test_failure_keeps_the_previous_results(self):
        _, mode_keys, values, edit6, edit7 = WORKED_EXAMPLES[1]
        self.type_example(mode_keys, values)
        waiting(self.driver, 5).until(lambda d: self.value("Edit6") == edit6)
        # Back to NVS and a speed too slow for the current.
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB * 4).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.active_id(), "MaskEdit2")
        self.keys("010")
        self.alt_l()
        self.assertEqual(self.wait_box(), ["Virta on liian voimakas: haluttuun suuntaan ei pääse!", True])
        self.keys(Keys.ESCAPE)
        self.wait_no_box()
        self.assertEqual((self.value("Edit6"), self.value("Edit7")), (edit6, edit7))

    def test_help_dialog(self):
        driver = self.driver
        driver.find_element(By.XPATH, "//button[@class='menu-title'][contains(., 'nfo')]").click()
        driver.find_element(By.ID, "Lyhenteet1").click()
        dialog = driver.find_element(By.ID, "PagesDlg")
        self.assertTrue(dialog.get_property("open"))
        self.assertIn("SPS= Suunta pohjan suhteen", dialog.text)
        self.assertTrue(driver.find_element(By.CSS_SELECTOR, "#Image1 img").get_property("naturalWidth") > 0)
        driver.find_element(By.ID, "AvutTab").click()
        self.assertIn("Käytä erotinmerkkinä pilkkua (,)", driver.find_element(By.ID, "Memo1").get_property("value"))
        # Escape does nothing; Enter presses OK.
        self.keys(Keys.ESCAPE)
        self.assertTrue(dialog.get_property("open"))
        self.keys(Keys.ENTER)
        self.assertFalse(dialog.get_property("open"))


# Each text's contrast with the nearest background behind it, as WCAG reckons it.
CONTRASTS = """
const channel = (c) => { c /= 255; return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4; };
const rgb = (text) => text.match(/[\\d.]+/g).map(Number);
const luminance = ([r, g, b]) => 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
const background = (element) => {
    for (let e = element; e; e = e.parentElement) {
        const colour = rgb(getComputedStyle(e).backgroundColor);
        if (colour.length < 4 || colour[3] > 0)
            return colour;
    }
    return [255, 255, 255];
};
const found = [];
for (const e of document.querySelectorAll('label, legend, input, button, .box-text, .caption')) {
    if (!e.checkVisibility() || e.type === 'radio' || (e.tagName === 'INPUT' && !e.value && !e.placeholder))
        continue;
    const [a, b] = [luminance(rgb(getComputedStyle(e).color)), luminance(background(e))];
    found.push([e.id || e.textContent.trim(), (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05)]);
}
return found;
"""


class ThemeTest(unittest.TestCase):
    def test_every_text_is_readable_in_the_light_and_the_dark_theme(self):
        server = SiteServer()
        browser = Browser()
        try:
            for scheme in ("light", "dark"):
                browser.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
                    "features": [{"name": "prefers-color-scheme", "value": scheme}]})
                browser.open(server.url + "#laskenta=0&svs=90&nvs=10,0&vs=180")
                contrasts = browser.driver.execute_script(CONTRASTS)
                self.assertGreater(len(contrasts), 10)
                low = [(name, round(ratio, 2)) for name, ratio in contrasts if ratio < 4.5]
                self.assertEqual(low, [], scheme)
        finally:
            browser.close()
            server.stop()


class OfflineStartTest(unittest.TestCase):
    def test_second_start_needs_no_server(self):
        server = SiteServer()
        browser = Browser()
        try:
            browser.open(server.url)
            waiting(browser.driver, 20).until(lambda d: d.execute_script(
                "return navigator.serviceWorker.controller !== null"))
            server.stop()
            browser.open(server.url)
            driver = browser.driver
            ActionChains(driver).send_keys(Keys.TAB, "100", Keys.TAB, "90", Keys.TAB, "180", Keys.TAB, "20",
                                           Keys.TAB).perform()
            waiting(driver, 5).until(lambda d: d.find_element(By.ID, "Laskenappi").is_enabled())
            driver.find_element(By.ID, "Laskenappi").click()
            self.assertEqual(driver.find_element(By.ID, "Edit6").get_property("value"), "101,3°")
        finally:
            browser.close()


if __name__ == "__main__":
    unittest.main()
