#!/usr/bin/python3
"""The picture of the page in the README: headless Chromium after a full
default run (New, 1, 2, 3, 4), the form and the result files below it.
screenshot-web.py PAGE PNG
"""
import base64
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tests" / "web"))
from page import BUTTONS, Browser  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The part of the page to show: the form in its frame, and the list of files.
CLIP = """
const parts = ['Frame', 'ResultFiles'].map(id => document.getElementById(id).getBoundingClientRect());
const left = Math.max(0, Math.min(...parts.map(r => r.left)) - 8);
const top = Math.max(0, Math.min(...parts.map(r => r.top)) - 8);
return {x: left, y: top + scrollY, scale: 1,
        width: Math.max(...parts.map(r => r.right)) + 8 - left,
        height: Math.max(...parts.map(r => r.bottom)) + 8 - top};
"""


def main():
    page, png = sys.argv[1:3]
    browser = Browser()
    try:
        driver = browser.driver
        driver.get(pathlib.Path(page).resolve().as_uri())
        WebDriverWait(driver, 10).until(lambda d: d.find_elements(By.ID, "BtnNew"))
        for button in BUTTONS:
            WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, button).is_enabled())
            driver.find_element(By.ID, button).click()
        WebDriverWait(driver, 10).until(lambda d: d.find_element(By.ID, "Shape1").is_displayed())
        # Nothing focused or hovered: the picture shows the form at rest.
        driver.execute_script("document.activeElement.blur()")
        ActionChains(driver).move_to_element(
            driver.find_element(By.CSS_SELECTOR, "#ResultFiles h2")).perform()
        shot = driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "clip": driver.execute_script(CLIP), "captureBeyondViewport": True})
        pathlib.Path(png).write_bytes(base64.b64decode(shot["data"]))
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
