"""The page's views as a class meets them, in a headless Chromium: every view
on a 390 x 844 phone and at 400 % zoom without a sideways scroll, with targets
a finger can hit and text a phone does not zoom into; each view at its address
with Back and Forward; links opened in the open page; the worksheet's preview
inside its view; and the practice score kept between visits."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import PageTestCase, waiting  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

LINKED_EXERCISE = "svs-nps.helppo.7"

# Every control of the current view and the menu bar that a finger or the
# keyboard reaches: too low (a check box by its label), text too small, cut
# at the screen's edge, or covered where a tap lands.
TOUCH_FAULTS = """
const faults = [];
const sections = [...document.querySelectorAll('#Views > .view:not([hidden]), #MainMenu1')];
const controls = sections.flatMap((s) => [...s.querySelectorAll(
    'input, select, textarea, button, a[href], summary')]);
for (const control of controls) {
    if (!control.checkVisibility())
        continue;
    const name = control.id || control.name || control.textContent.trim().slice(0, 20) || control.tagName;
    const target = ['radio', 'checkbox'].includes(control.type) ? control.closest('label') : control;
    control.scrollIntoView({block: 'center', inline: 'nearest'});
    const r = target.getBoundingClientRect();
    if (r.height < 44 - 0.5)
        faults.push(`${name}: ${r.height.toFixed(1)} px high`);
    if (r.left < -0.5 || r.right > innerWidth + 0.5)
        faults.push(`${name}: ${r.left.toFixed(0)}..${r.right.toFixed(0)} outside 0..${innerWidth}`);
    if (control.matches('input:not([type=radio]):not([type=checkbox]), select, textarea')
        && parseFloat(getComputedStyle(control).fontSize) < 16)
        faults.push(`${name}: text ${getComputedStyle(control).fontSize}`);
    const c = control.getBoundingClientRect();
    const hit = document.elementFromPoint(c.left + c.width / 2, c.top + c.height / 2);
    if (hit !== control && !control.contains(hit) && !(hit && target.contains(hit)))
        faults.push(`${name}: a tap on its centre reaches ${hit?.id || hit?.tagName}`);
}
if (document.scrollingElement.scrollWidth > innerWidth)
    faults.push(`page ${document.scrollingElement.scrollWidth} px wide in ${innerWidth}`);
return faults;
"""


class ViewsPage(PageTestCase):
    window_size = (1280, 720)

    def go(self, address):
        """Opens the page afresh at an address and waits until it is usable."""
        self.driver.get("about:blank")
        self.browser.open(self.server.url + address)

    def shown(self, element_id):
        return self.driver.find_element(By.ID, element_id).is_displayed()

    def menu(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys("o").key_up(Keys.ALT).perform()
        ActionChains(self.driver).send_keys(letter).perform()

    def box(self):
        return self.driver.execute_script(
            "const d = document.getElementById('MessageBox');"
            "return d.open ? d.querySelector('.box-text').textContent : null")

    def wait_box(self):
        waiting(self.driver, 5).until(lambda d: self.box() is not None)
        text = self.box()
        ActionChains(self.driver).send_keys(Keys.ENTER).perform()
        waiting(self.driver, 5).until(lambda d: self.box() is None)
        return text

    def wait_shown(self, element_id):
        waiting(self.driver, 5).until(lambda d: self.shown(element_id))

    def show_worksheet(self, seed="7", count="5"):
        for field, value in (("PaperiSiemen", seed), ("PaperiMaara", count)):
            element = self.driver.find_element(By.ID, field)
            element.clear()
            element.send_keys(value)
        self.driver.find_element(By.ID, "PaperiNayta").click()


class PhoneTest(ViewsPage):
    def setUp(self):
        self.browser.emulate_phone()

    def tearDown(self):
        self.browser.end_emulation()

    def faults(self):
        return self.driver.execute_script(TOUCH_FAULTS)

    def test_every_view_fits_a_phone_and_a_finger(self):
        for view, element_id in (("laskin", "CalculatorView"), ("reittiosuus", "LegView"), ("paikka", "PositionView"),
                                 ("harjoitus", "PracticeView"), ("tehtavapaperi", "WorksheetView")):
            with self.subTest(view=view):
                self.go(f"#{view}")
                self.assertTrue(self.shown(element_id))
                self.assertEqual(self.faults(), [])

    def test_the_legs_every_road_and_the_worksheets_preview_fit(self):
        self.go("#reittiosuus")
        for road in ("pohja", "virta"):
            with self.subTest(road=road):
                self.driver.find_element(By.CSS_SELECTOR, f"input[name=legRoad][value={road}]").click()
                self.assertEqual(self.faults(), [])
        # A tap on the reverse's heading field reaches it, and "Laske" is in reach.
        self.driver.find_element(By.CSS_SELECTOR, "input[name=legRoad][value=pohja]").click()
        self.driver.find_element(By.ID, "headingEdit").click()
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "headingEdit")

        self.go("#tehtavapaperi")
        self.show_worksheet(count="12")
        self.wait_shown("Tehtavapaperi")
        self.assertEqual(self.faults(), [])

    def test_the_leg_reflows_at_400_percent(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 320, "height": 180, "deviceScaleFactor": 4, "mobile": False})
        for view in ("reittiosuus", "paikka", "harjoitus", "tehtavapaperi"):
            with self.subTest(view=view):
                self.go(f"#{view}")
                self.assertLessEqual(self.driver.execute_script(
                    "return document.scrollingElement.scrollWidth - innerWidth"), 0)


class AddressTest(ViewsPage):
    def hash(self):
        return self.driver.execute_script("return location.hash")

    def test_each_view_has_its_address_and_back_and_forward_follow(self):
        self.go("")
        self.menu("r")
        self.wait_shown("LegView")
        self.assertEqual(self.hash(), "#reittiosuus")
        self.menu("h")
        self.wait_shown("PracticeView")
        self.assertEqual(self.hash(), "#harjoitus")
        self.driver.back()
        self.wait_shown("LegView")
        self.assertFalse(self.shown("PracticeView"))
        self.driver.back()
        self.wait_shown("CalculatorView")
        self.driver.forward()
        self.wait_shown("LegView")
        self.assertEqual(self.hash(), "#reittiosuus")

    def test_links_opened_in_the_open_page_switch_to_their_view(self):
        self.go("#laskin")
        self.driver.execute_script(f"location.hash = '#tehtava={LINKED_EXERCISE}'")
        self.wait_shown("PracticeView")
        self.assertIn("Haluat kulkea", self.driver.find_element(By.ID, "Harjoitus").text)
        first = self.driver.find_element(By.ID, "Harjoitus").text
        self.driver.execute_script("location.hash = '#tehtava=svs-nps.helppo.8'")
        waiting(self.driver, 5).until(lambda d: d.find_element(By.ID, "Harjoitus").text != first)

        self.driver.execute_script("location.hash = '#laskenta=1&sps=90&nvs=5,0&vs=210&vn=2,0'")
        self.wait_shown("CalculatorView")
        self.assertEqual(self.driver.find_element(By.ID, "MaskEdit2").get_property("value"), "_5,0")

        self.driver.execute_script("location.hash = '#tehtava=roskaa.123'")
        self.assertEqual(self.wait_box(), "Linkin tehtävää ei voi avata")
        self.assertTrue(self.shown("PracticeView"))

    def test_an_invalid_link_at_start_is_said(self):
        self.driver.get("about:blank")
        self.driver.get(self.server.url + "#tehtava=roskaa.123")
        self.assertEqual(self.wait_box(), "Linkin tehtävää ei voi avata")
        self.browser.wait_ready()
        self.assertTrue(self.shown("PracticeView"))
        self.assertNotEqual(self.driver.find_element(By.ID, "Harjoitus").text, "")

    def test_a_leg_link_carries_its_fields(self):
        self.go("#reittiosuus")
        self.driver.find_element(By.CSS_SELECTOR, "input[name=legRoad][value=pohja]").click()
        self.driver.find_element(By.ID, "headingEdit").send_keys("60,7")
        self.driver.find_element(By.ID, "variationEdit").send_keys("8")
        self.driver.find_element(By.CSS_SELECTOR, "#variationEdit ~ * button[data-side=W]").click()
        self.assertEqual(self.driver.find_element(By.ID, "variationEdit").get_property("value"), "8W")
        self.driver.find_element(By.CSS_SELECTOR, "#variationEdit ~ * button[data-side=E]").click()
        self.assertEqual(self.driver.find_element(By.ID, "variationEdit").get_property("value"), "8E")
        self.driver.find_element(By.ID, "cardText").send_keys("0;+2\n180;-2")
        self.menu("j")
        self.wait_box()
        link = self.driver.current_url
        self.go("")
        self.driver.get(link)
        self.browser.wait_ready()
        self.assertTrue(self.shown("LegView"))
        self.assertTrue(self.driver.find_element(By.CSS_SELECTOR, "input[name=legRoad][value=pohja]").is_selected())
        values = [self.driver.find_element(By.ID, i).get_property("value")
                  for i in ("headingEdit", "variationEdit", "cardText")]
        self.assertEqual(values, ["60,7", "8E", "0;+2\n180;-2"])
        self.assertEqual(self.driver.find_element(By.ID, "distanceEdit").get_attribute("aria-label"), "Matka")

    def test_switching_views_from_an_empty_field_is_not_leaving_it(self):
        self.go("")
        ActionChains(self.driver).send_keys(Keys.TAB).perform()
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "MaskEdit2")
        self.menu("r")
        self.wait_shown("LegView")
        waiting(self.driver, 5).until(
            lambda d: d.execute_script("return document.activeElement.name") == "legRoad")
        self.assertIsNone(self.box())

    def test_the_skip_link_comes_first_and_reaches_the_menu(self):
        self.go("")
        first = self.driver.execute_script(
            "return [...document.body.querySelectorAll('*')].find((e) => e.tabIndex >= 0 && e.checkVisibility()"
            " && !e.disabled)")
        self.assertEqual(first.get_attribute("id"), "SkipToMenu")
        self.driver.execute_script("arguments[0].focus()", first)
        self.assertEqual(first.text, "Siirry valikkoon")
        first.send_keys(Keys.ENTER)
        self.assertEqual(self.driver.execute_script("return document.activeElement.textContent"), "Ohjelma")
        self.assertTrue(self.shown("CalculatorView"))


class WorksheetTest(ViewsPage):
    def test_the_preview_keeps_the_pages_width_and_leaves_with_its_view(self):
        self.go("#tehtavapaperi")
        self.show_worksheet(count="12")
        self.wait_shown("Tehtavapaperi")
        self.assertEqual(self.driver.execute_script("return document.activeElement.id"), "PaperiEsikatselu")
        page = self.driver.execute_script(
            "const r = document.getElementById('Paalomake').getBoundingClientRect();"
            "return [document.scrollingElement.scrollWidth - innerWidth, r.left + scrollX, r.top + scrollY]")
        self.assertLessEqual(page[0], 0)
        self.assertGreaterEqual(min(page[1:]), 0)
        # The key numbered as the sheet, with the given values; the name line only on the sheet.
        items = self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-key li.key-item")
        self.assertEqual(len(items), 12)
        self.assertEqual(items[0].value_of_css_property("display"), "list-item")
        self.assertTrue(items[0].find_element(By.CLASS_NAME, "key-given").text.startswith("Annettu: "))
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-key .worksheet-name")), 0)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-sheet .worksheet-name")), 1)

        self.menu("a")
        self.wait_shown("CalculatorView")
        self.assertFalse(self.shown("Tehtavapaperi"))
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('.client').getBoundingClientRect().width > 0"), True)

    def test_a_number_out_of_range_is_said(self):
        self.go("#tehtavapaperi")
        for seed, count, said in (("-5", "12", "Siemenen pitää olla kokonaisluku 1–999\u00a0999."),
                                  ("99999999999", "12", "Siemenen pitää olla kokonaisluku 1–999\u00a0999."),
                                  ("7", "0", "Tehtävien määrän pitää olla kokonaisluku 1–60."),
                                  ("7", "1000", "Tehtävien määrän pitää olla kokonaisluku 1–60.")):
            with self.subTest(seed=seed, count=count):
                self.show_worksheet(seed, count)
                self.assertEqual(self.wait_box(), said)
                self.assertFalse(self.shown("Tehtavapaperi"))

    def test_a_link_opens_the_sheet_and_a_card_is_a_table(self):
        self.go("#paperi=7&maara=12&taso=vaativa&lajit=ohjaus,pohja")
        self.assertTrue(self.shown("Tehtavapaperi"))
        self.assertIn("siemen 7 · vaativa · ohjaus,pohja", self.driver.find_element(By.ID, "Tehtavapaperi").text)
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-exercise")), 12)
        tables = self.driver.find_elements(By.CSS_SELECTOR, ".worksheet-sheet .card-table")
        self.assertTrue(tables)
        self.assertEqual(tables[0].find_element(By.CSS_SELECTOR, "thead th").text, "KS")
        for cell in tables[0].find_elements(By.CSS_SELECTOR, "tbody td:nth-child(odd)"):
            self.assertRegex(cell.text, r"^(\d{3}°)?$")
        # On paper only the sheet, at the page's full width, without the preview's frame.
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            self.assertEqual([self.shown(i) for i in ("MainMenu1", "PaperiValinnat", "Tehtavapaperi")],
                             [False, False, True])
            preview = self.driver.find_element(By.ID, "PaperiEsikatselu")
            self.assertEqual((preview.value_of_css_property("overflow"), preview.value_of_css_property("max-height")),
                             ("visible", "none"))
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})


class ProgressTest(ViewsPage):
    def test_the_score_and_history_stay_between_visits_until_cleared(self):
        self.go(f"#tehtava={LINKED_EXERCISE}")
        self.driver.execute_script("localStorage.clear()")
        self.go(f"#tehtava={LINKED_EXERCISE}")
        self.assertEqual(self.driver.find_element(By.ID, "Pisteet").text, "0/0 oikein")
        for field in self.driver.find_elements(By.CSS_SELECTOR, "#Vastaukset input"):
            field.click()
            field.send_keys("0000")
        self.driver.find_element(By.ID, "Tarkistanappi").click()
        waiting(self.driver, 5).until(
            lambda d: d.find_element(By.ID, "Pisteet").text == "0/1 oikein")

        self.go("#harjoitus")
        self.assertEqual(self.driver.find_element(By.ID, "Pisteet").text, "0/1 oikein")
        history = self.driver.execute_script(
            "return [...document.querySelectorAll('#HarjoitusHistoria li')].map((li) => li.textContent)")
        self.assertEqual(history, [f"{LINKED_EXERCISE} väärin"])
        self.driver.execute_script("document.querySelector('.practice-history').open = true")
        self.driver.find_element(By.ID, "TyhjennaHistoria").click()
        self.assertEqual(self.driver.find_element(By.ID, "Pisteet").text, "0/0 oikein")
        self.go("#harjoitus")
        self.assertEqual(self.driver.find_elements(By.CSS_SELECTOR, "#HarjoitusHistoria li"), [])


if __name__ == "__main__":
    unittest.main()
