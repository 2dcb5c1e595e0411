"""The page as a phone, a composing keyboard, a screen reader and a shared link
meet it: a tap into an empty field, the point as the comma, composed text, a
refused paste, the announced results, a link with inputs and the menus by key."""

import os
import sys
import unittest
from urllib.parse import parse_qs, urlparse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import Browser, PageTestCase, SiteServer, waiting  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402


class PageInputTest(PageTestCase):
    def setUp(self):
        self.browser.open(self.server.url)

    def cdp(self, command, **parameters):
        return self.driver.execute_cdp_cmd(command, parameters)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def value(self, element_id):
        return self.driver.find_element(By.ID, element_id).get_property("value")

    def active_id(self):
        return self.driver.execute_script("return document.activeElement.id")

    def calculate(self):
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "Laskenappi").is_enabled())
        self.driver.find_element(By.ID, "Laskenappi").click()

    def tap(self, element, share_of_width):
        """A finger's tap at a share of the element's width, halfway down."""
        box = self.driver.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height]", element)
        point = {"x": box[0] + box[2] * share_of_width, "y": box[1] + box[3] / 2}
        self.cdp("Input.dispatchTouchEvent", type="touchStart", touchPoints=[point])
        self.cdp("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def test_a_tap_into_an_empty_speed_field_starts_at_its_first_position(self):
        self.cdp("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=1)
        try:
            field = self.driver.find_element(By.ID, "MaskEdit2")
            for share in (0.25, 0.4, 0.55):
                with self.subTest(share=share):
                    self.browser.open(self.server.url)
                    field = self.driver.find_element(By.ID, "MaskEdit2")
                    self.tap(field, share)
                    waiting(self.driver, 5).until(lambda d: self.active_id() == "MaskEdit2")
                    # An on-screen keyboard sends text, not key presses.
                    for character in "10,0":
                        self.cdp("Input.insertText", text=character)
                    self.assertEqual(self.value("MaskEdit2"), "10,0")
        finally:
            self.cdp("Emulation.setTouchEmulationEnabled", enabled=False)

    def test_the_point_is_the_decimal_comma(self):
        # SVS 90, NVS 5.5 with a still current: the ground speed is the speed typed.
        self.keys(Keys.TAB, "5.5", Keys.TAB, "90", Keys.TAB, "0", Keys.TAB, "0", Keys.TAB)
        self.calculate()
        self.assertEqual((self.value("Edit6"), self.value("Edit7")), ("90,0°", "5,5 kn"))

    def test_composed_text_is_taken_once(self):
        self.keys(Keys.TAB)
        self.assertEqual(self.active_id(), "MaskEdit2")
        for text in ("1", "12"):
            self.cdp("Input.imeSetComposition", text=text, selectionStart=len(text), selectionEnd=len(text))
        self.cdp("Input.insertText", text="12")
        self.assertEqual(self.value("MaskEdit2"), "12,_")

    def test_select_all_then_typing_replaces_and_a_paste_that_is_no_number_is_refused(self):
        self.keys(Keys.TAB, "123")
        self.assertEqual(self.value("MaskEdit2"), "12,3")
        ActionChains(self.driver).key_down(Keys.ARROW_RIGHT).key_up(Keys.ARROW_RIGHT).perform()
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
        self.keys("045")
        self.assertEqual(self.value("MaskEdit2"), "04,5")
        # A paste comes the standard way, Ctrl+V from the clipboard: the page does
        # not stop the paste event, the field takes the text or names why not.
        self.cdp("Browser.grantPermissions", origin=self.server.url.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.driver.execute_script(
            "window.pastesStopped = 0;"
            "addEventListener('paste', (e) => { window.pastesStopped += e.defaultPrevented; })")
        for pasted, shown, note_text in (("1e3", "04,5", "Liitä pelkkä luku, esim. 10,5"),
                                         ("-5", "04,5", "Liitä pelkkä luku, esim. 10,5"),
                                         ("10,5", "10,5", None)):
            with self.subTest(pasted=pasted):
                self.driver.execute_async_script(
                    "navigator.clipboard.writeText(arguments[0]).then(arguments[1])", pasted)
                ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL).perform()
                ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL).perform()
                waiting(self.driver, 5).until(lambda d: self.value("MaskEdit2") == shown)
                note = self.driver.find_element(By.ID, "MaskEdit2Note")
                if note_text:
                    self.assertTrue(note.is_displayed())
                    self.assertEqual(note.text, note_text)
        self.assertEqual(self.driver.execute_script("return window.pastesStopped"), 0)

    def test_results_are_announced_and_fields_named_as_spoken(self):
        field = self.driver.find_element(By.ID, "MaskEdit2")
        self.assertEqual(field.get_attribute("aria-label"), "NVS, nopeus veden suhteen")
        # An empty field shows its mask only as a hint.
        self.assertEqual((field.get_property("value"), field.get_property("placeholder")), ("", "__,_"))
        self.keys(Keys.TAB, "100", Keys.TAB, "90", Keys.TAB, "180", Keys.TAB, "20", Keys.TAB)
        self.calculate()
        announcer = self.driver.find_element(By.ID, "Announcer")
        self.assertEqual(announcer.get_attribute("aria-live"), "polite")
        self.assertEqual(announcer.get_property("textContent"), "SPS 101,3°, NPS 10,2 kn")

    def test_a_link_fills_the_fields_and_jaa_copies_them(self):
        link = self.server.url + "#laskenta=1&sps=90&nvs=5,0&vs=210&vn=2,0"
        self.browser.open(link)
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, "#Laskuryhma1 input[value='1']").is_selected())
        labels = [self.driver.find_element(By.ID, f"Label{n}").text for n in (2, 3, 4, 5)]
        self.assertEqual(labels, ["NVS", "SPS", "VS", "VN"])
        self.assertEqual((self.value("MaskEdit2"), self.value("MaskEdit5")), ("_5,0", "2,0"))
        self.assertTrue(self.driver.find_element(By.ID, "Laskenappi").is_enabled())
        self.calculate()
        self.assertEqual((self.value("Edit6"), self.value("Edit7")), ("69,7°", "3,7 kn"))
        stale = "return document.querySelector('#TrianglePanel .stale-note').hidden"
        self.assertTrue(self.driver.execute_script(stale))
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        self.assertEqual(self.active_id(), "MaskEdit5")
        self.keys("25", Keys.TAB)
        self.assertFalse(self.driver.execute_script(stale))

        # The link made from the fields as they now stand.
        self.cdp("Browser.grantPermissions", origin=self.server.url.rstrip("/"),
                 permissions=["clipboardReadWrite", "clipboardSanitizedWrite"])
        self.driver.execute_script("history.replaceState(null, '', location.pathname)")
        self.alt("o")
        self.keys("j")
        waiting(self.driver, 5).until(lambda d: d.execute_script(
            "return document.getElementById('MessageBox').open"))
        copied = self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null))")
        expected = parse_qs(urlparse(link).fragment) | {"vn": ["2,5"]}
        self.assertEqual(parse_qs(urlparse(copied).fragment), expected)

    def test_menus_by_keyboard_and_the_help_dialog_gives_the_focus_back(self):
        self.keys(Keys.TAB)
        self.assertEqual(self.active_id(), "MaskEdit2")
        self.keys(Keys.F10)
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"), "Ohjelma")
        self.keys(Keys.ARROW_RIGHT, Keys.ARROW_DOWN)
        self.assertEqual(self.active_id(), "Lyhenteet1")
        self.keys(Keys.ESCAPE, Keys.ESCAPE)
        self.assertEqual(self.active_id(), "MaskEdit2")
        self.alt("i")
        self.keys("l")
        dialog = self.driver.find_element(By.ID, "PagesDlg")
        self.assertTrue(dialog.get_property("open"))
        self.keys(Keys.ENTER)
        self.assertFalse(dialog.get_property("open"))
        self.assertEqual(self.active_id(), "MaskEdit2")


class HelpDialogPlacementTest(unittest.TestCase):
    def test_the_help_dialog_leaves_the_info_menu_in_sight_and_moves(self):
        server = SiteServer()
        browser = Browser(1280, 720)
        try:
            browser.open(server.url)
            driver = browser.driver
            ActionChains(driver).key_down(Keys.ALT).send_keys("i").key_up(Keys.ALT).send_keys("l").perform()
            rect = "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]"
            dialog = driver.find_element(By.ID, "PagesDlg")
            menu = driver.find_element(By.XPATH, "//button[@class='menu-title'][contains(., 'nfo')]")
            d = driver.execute_script(rect, dialog)
            m = driver.execute_script(rect, menu)
            self.assertTrue(d[0] >= m[2] or d[2] <= m[0] or d[1] >= m[3] or d[3] <= m[1], (d, m))
            self.assertLessEqual(d[3], driver.execute_script("return innerHeight"))
            caption = dialog.find_element(By.CLASS_NAME, "caption")
            ActionChains(driver).click_and_hold(caption).move_by_offset(-40, 30).release().perform()
            moved = driver.execute_script(rect, dialog)
            self.assertEqual((round(moved[0] - d[0]), round(moved[1] - d[1])), (-40, 30))
        finally:
            browser.close()
            server.stop()


if __name__ == "__main__":
    unittest.main()
