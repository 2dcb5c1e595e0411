#!/usr/bin/python3
"""Times the page on localhost in a headless Chromium: from the start of the
navigation to the moment the main window is usable, on the first visit (the
core fetched and compiled) and on later ones (from the service worker's cache).

    /usr/bin/python3 bench/web/first_usable_page.py build/web/site [LOADS]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))

from browser import Browser, SiteServer  # noqa: E402

READY = "return performance.getEntriesByName('reittora-ready')[0].startTime"


def main():
    site_dir = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    server = SiteServer(site_dir)
    browser = Browser()
    try:
        browser.open(server.url)
        first = browser.driver.execute_script(READY)
        later = []
        for _ in range(loads):
            browser.open(server.url)
            later.append(browser.driver.execute_script(READY))
        print(f"first visit: {first:.0f} ms to a usable page")
        print(f"later visits ({loads}): median {statistics.median(later):.0f} ms, "
              f"min {min(later):.0f} ms, max {max(later):.0f} ms")
    finally:
        browser.close()
        server.stop()


if __name__ == "__main__":
    main()
