"""How the page reaches a student: a new build served after an old one is
offered and taken, a core that cannot be fetched is said with a retry, and
browser zoom makes the text grow without a sideways scroll."""

import os
import re
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from browser import SITE_DIR, Browser, SiteServer, waiting  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402

DAY = 24 * 60 * 60


def copy_site(target, *, day_old):
    """The built site, its files dated a day back when day_old: a plain host's
    Last-Modified then lets the browser keep them a good while in its cache."""
    shutil.copytree(SITE_DIR, target)
    if day_old:
        then = time.time() - DAY
        for name in os.listdir(target):
            os.utime(os.path.join(target, name), (then, then))


def second_build(target):
    """A later build: main.js marks the page, and the worker's cache has a new name."""
    copy_site(target, day_old=False)
    with open(os.path.join(target, "main.js"), "a", encoding="utf-8") as main:
        main.write("\ndocument.documentElement.dataset.build = 'second';\n")
    worker = os.path.join(target, "service_worker.js")
    with open(worker, encoding="utf-8") as file:
        text = file.read()
    text, replaced = re.subn(r"const CACHE = 'reittora-[^']*';", "const CACHE = 'reittora-second';", text)
    assert replaced == 1
    with open(worker, "w", encoding="utf-8") as file:
        file.write(text)


class UpdateTest(unittest.TestCase):
    """A first build served and taken into the worker's cache, then a second
    build served at the same address."""

    build = "return document.documentElement.dataset.build ?? null"
    notice_shown = "return !document.getElementById('UpdateNotice').hidden"

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="reittora-builds-")
        first, self.second = os.path.join(self.folder, "first"), os.path.join(self.folder, "second")
        copy_site(first, day_old=True)
        second_build(self.second)
        self.server = SiteServer(first)
        self.browser = Browser()
        self.driver = self.browser.driver
        self.browser.open(self.server.url)
        waiting(self.driver, 20).until(lambda d: d.execute_script(
            "return navigator.serviceWorker.controller !== null"))
        # Every file once more through the browser's cache, as a student's visits do.
        self.driver.execute_script("return Promise.all(['main.js', 'index.html'].map((f) => fetch(f)))")

    def tearDown(self):
        self.browser.close()
        self.server.stop()
        shutil.rmtree(self.folder, ignore_errors=True)

    def take_the_offer(self):
        waiting(self.driver, 20).until(lambda d: d.execute_script(self.notice_shown))
        notice = self.driver.find_element(By.ID, "UpdateNotice")
        self.assertEqual(" ".join(notice.text.split()), "Uusi versio on saatavilla — päivitä")
        notice.find_element(By.TAG_NAME, "button").click()
        waiting(self.driver, 20).until(lambda d: d.execute_script(self.build) == "second")
        self.browser.wait_ready()
        self.assertFalse(self.driver.execute_script(self.notice_shown))

    def test_a_new_build_is_offered_and_taken(self):
        self.server.serve(self.second)
        self.browser.open(self.server.url)
        self.assertIsNone(self.driver.execute_script(self.build))
        self.take_the_offer()

    def test_a_tab_left_open_hears_of_a_new_build_when_looked_at_again(self):
        self.server.serve(self.second)
        self.assertFalse(self.driver.execute_script(self.notice_shown))
        # The tab comes back into sight: no reload, the page asks for itself.
        self.driver.execute_script("document.dispatchEvent(new Event('visibilitychange'))")
        self.take_the_offer()


class LoadFailureTest(unittest.TestCase):
    def test_a_blocked_core_is_said_and_retried(self):
        server = SiteServer()
        browser = Browser()
        driver = browser.driver
        try:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*reittora_core.wasm"]})
            driver.get(server.url)
            failure = driver.find_element(By.ID, "LoadFailure")
            waiting(driver, 20).until(lambda d: failure.is_displayed())
            self.assertIn("Laskinta ei voitu ladata", failure.text)
            self.assertFalse(driver.find_element(By.ID, "Form2").is_displayed())
            driver.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            failure.find_element(By.TAG_NAME, "button").click()
            browser.wait_ready()
        finally:
            browser.close()
            server.stop()


class ZoomTest(unittest.TestCase):
    def test_text_grows_with_zoom_and_the_page_reflows(self):
        """Browser zoom on a 1280 x 720 screen: the screen's device pixels stay, the
        page's CSS pixels grow. The label's text measured in device pixels."""
        server = SiteServer()
        browser = Browser(1280, 720)
        driver = browser.driver
        measure = ("const label = document.getElementById('Label2');"
                   "return [parseFloat(getComputedStyle(label).fontSize) * devicePixelRatio,"
                   " document.scrollingElement.scrollWidth - innerWidth]")
        sizes = {}
        try:
            for zoom in (1, 2, 4):
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 1280 // zoom, "height": 720 // zoom, "deviceScaleFactor": zoom, "mobile": False})
                browser.open(server.url)
                sizes[zoom], overflow = driver.execute_script(measure)
                self.assertLessEqual(overflow, 0, f"sideways scroll at {zoom * 100} %")
            self.assertGreaterEqual(sizes[2], 1.9 * sizes[1], sizes)
            self.assertGreaterEqual(sizes[4], 2 * sizes[1], sizes)
        finally:
            browser.close()
            server.stop()


if __name__ == "__main__":
    unittest.main()
