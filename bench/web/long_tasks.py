#!/usr/bin/python3
"""The page's long tasks on a slow phone, measured in headless Chromium: the
processor slowed four times, the page loaded without a service worker, and every
task over 50 ms from the first paint to a usable page summed as Lighthouse sums
the total blocking time. Prints the median over several loads.

    /usr/bin/python3 bench/web/long_tasks.py build/web/site [LOADS]
"""

import os
import statistics
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))

from browser import Browser, SiteServer  # noqa: E402

# Collected from the start: a buffered observer sees the tasks before the page's scripts.
OBSERVE = """
window.__longTasks = [];
new PerformanceObserver((list) => {
    for (const entry of list.getEntries())
        window.__longTasks.push([entry.startTime, entry.duration]);
}).observe({ type: 'longtask', buffered: true });
"""

RESULT = """
const paint = performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? 0;
const ready = performance.getEntriesByName('reittora-ready')[0].startTime;
return [paint, ready, window.__longTasks];
"""


def main():
    site_dir = sys.argv[1]
    loads = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    server = SiteServer(site_dir)
    blocking, longest, usable = [], [], []
    try:
        for _ in range(loads):
            browser = Browser(412, 823)
            driver = browser.driver
            try:
                driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
                driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": OBSERVE})
                browser.open(server.url, timeout=60)
                paint, ready, tasks = driver.execute_script(RESULT)
                after_paint = [duration for start, duration in tasks if start + duration > paint and start < ready]
                blocking.append(sum(max(0, d - 50) for d in after_paint))
                longest.append(max(after_paint, default=0))
                usable.append(ready)
            finally:
                browser.close()
        print(f"{loads} loads, processor 4x slower: median blocking time {statistics.median(blocking):.0f} ms, "
              f"longest task {statistics.median(longest):.0f} ms, usable at {statistics.median(usable):.0f} ms")
    finally:
        server.stop()


if __name__ == "__main__":
    main()
