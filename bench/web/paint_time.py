#!/usr/bin/python3
"""Time from navigation to the form painted, for pages opened from disk in one
headless Chromium in turn: paint_time.py RUNS PAGE... Prints one line a page:
its file name and the median milliseconds.

Every page is measured alike, by a script the browser runs before the page's
own: once the form holds its 63 controls, the next animation frame is about to
paint them, and a task queued from that frame runs after the paint.
"""
import pathlib
import statistics
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page import Browser  # noqa: E402

PAINTED = """
new MutationObserver((_, observer) => {
    const form = document.getElementById('Form1');
    if (!form || form.querySelectorAll('[id]').length < 63)
        return;
    observer.disconnect();
    requestAnimationFrame(() => setTimeout(() => { window.formPainted = performance.now(); }));
}).observe(document, {childList: true, subtree: true});
"""


def painted_after(driver, url):
    driver.get(url)
    for _ in range(500):
        ms = driver.execute_script("return window.formPainted")
        if ms is not None:
            return ms
        driver.execute_script("return new Promise(done => setTimeout(done, 10))")
    raise RuntimeError(f"{url}: the form was not painted")


def measure(runs, pages):
    """Median milliseconds of each page, in the order given."""
    urls = [pathlib.Path(p).resolve().as_uri() for p in pages]
    browser = Browser()
    try:
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                       {"source": PAINTED})
        # A first round, not counted, fills the caches for every page alike.
        for url in urls:
            painted_after(browser.driver, url)
        times = {url: [] for url in urls}
        for _ in range(runs):
            for url in urls:
                times[url].append(painted_after(browser.driver, url))
    finally:
        browser.quit()
    return [statistics.median(times[url]) for url in urls]


def main():
    pages = sys.argv[2:]
    for page, ms in zip(pages, measure(int(sys.argv[1]), pages)):
        print(f"{pathlib.Path(page).name} {ms:.1f}")

if __name__ == "__main__":
    main()
