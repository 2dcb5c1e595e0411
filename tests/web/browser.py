"""The built site served on a free local port, and Debian's Chromium driven
headless through chromedriver with a fresh profile."""

import http.server
import os
import shutil
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SITE_DIR = os.environ.get("REITTORA_SITE_DIR", "")


def waiting(driver, timeout=5):
    """A WebDriverWait that looks every 100 ms: the page answers within a few,
    and the default half-second look would be most of a test's time."""
    return WebDriverWait(driver, timeout, poll_frequency=0.1)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the server's current folder, with Last-Modified and no cache
    headers, as a plain host does."""

    def __init__(self, request, client_address, server):
        super().__init__(request, client_address, server, directory=server.site_dir)

    def log_message(self, format, *args):
        pass


class SiteServer:
    """Serves the site at http://127.0.0.1:<free port>/ until stopped; serve()
    switches to another build at the same address."""

    def __init__(self, site_dir=SITE_DIR):
        self.httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), QuietHandler)
        self.httpd.site_dir = site_dir
        self.url = f"http://127.0.0.1:{self.httpd.server_address[1]}/"
        self.thread = threading.Thread(target=self.httpd.serve_forever, daemon=True)
        self.thread.start()

    def serve(self, site_dir):
        self.httpd.site_dir = site_dir

    def stop(self):
        self.httpd.shutdown()
        self.httpd.server_close()
        self.thread.join()


class Browser:
    """A headless Chromium with its own empty profile, removed when closed."""

    def __init__(self, width=1000, height=800):
        self.profile = tempfile.mkdtemp(prefix="reittora-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for flag in (
            "--headless=new",
            "--no-sandbox",
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            f"--user-data-dir={self.profile}",
            f"--window-size={width},{height}",
            # A Finnish user: results are written with the decimal comma.
            "--lang=fi-FI",
        ):
            options.add_argument(flag)
        options.add_experimental_option("prefs", {"intl.accept_languages": "fi-FI,fi"})
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        self.driver = webdriver.Chrome(service=service, options=options)

    def open(self, url, timeout=20):
        """Loads the page and waits until the main window is usable."""
        self.driver.get(url)
        self.wait_ready(timeout)

    def wait_ready(self, timeout=20):
        waiting(self.driver, timeout).until(
            lambda d: d.execute_script("return document.documentElement.dataset.ready === 'true'"))

    def emulate_phone(self):
        """A 390 x 844 phone with touch, until end_emulation()."""
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 390, "height": 844, "deviceScaleFactor": 1, "mobile": True})
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def end_emulation(self):
        self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def close(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)


class PageTestCase(unittest.TestCase):
    """Tests that share one served site and one browser of window_size."""

    window_size = (1000, 800)

    @classmethod
    def setUpClass(cls):
        cls.server = SiteServer()
        width, height = cls.window_size
        cls.browser = Browser(width=width, height=height)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
