"""The page in headless Chromium, opened from disk and driven through
ChromeDriver as a user drives it: real key presses and real clicks. What the
tests read back (states, colours, places) they read from the DOM.

The environment names the page (PCA_WEB_PAGE), the fixture folder
(PCA_FIXTURES) and the list of pattern sets (PCA_PATTERN_SETS).
"""
import functools
import os
import pathlib
import shutil
import tempfile
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PAGE = pathlib.Path(os.environ.get("PCA_WEB_PAGE", "build/web/pca-test.html")).resolve()
FIXTURES = pathlib.Path(os.environ.get("PCA_FIXTURES", "tests/data")).resolve()
PATTERN_SETS = pathlib.Path(os.environ.get("PCA_PATTERN_SETS", "pattern-sets.txt"))

RESULT_FILES = ["Omega.txt", "lamda.txt", "v.txt", "lamda-S.txt", "v-S.txt", "FinalV.txt",
                "V_T.txt"]
GRIDS = ["EditX1", "EditX2", "EditX3", "EditX4", "EditY"]
BUTTONS = ["BtnNew", "BtnInit", "BtnPCA", "BtnInput", "BtnDistance"]
MARKER_LEFTS = [30, 130, 230, 340]
DEFAULT_INPUT = ["20", "244", "44", "246", "21", "244", "4", "255", "2"]

# Headless, and nothing that would reach the network or change the profile on
# its own while a test runs.
FLAGS = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
         "--disable-background-networking", "--disable-component-update", "--disable-sync"]


def boxes(grid):
    return [f"{grid}_{b}" for b in range(1, 10)]


@functools.cache
def pattern_sets():
    """Name and the 36 texts to type, x1 box 1 to x4 box 9, of every set."""
    sets = {}
    for line in PATTERN_SETS.read_text().splitlines():
        name, *levels = line.split()
        # The shortest text that reads back as the same double.
        sets[name] = [repr(float(level)).removesuffix(".0") for level in levels]
    return sets


def fixture(name, file):
    return (FIXTURES / name / file).read_bytes()


class Browser:
    """One Chromium with a new empty profile and its own download folder."""

    def __init__(self, language="en-US"):
        self.profile = tempfile.mkdtemp(prefix="pca-chromium-profile-")
        self.downloads = pathlib.Path(tempfile.mkdtemp(prefix="pca-chromium-downloads-"))
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in FLAGS:
            options.add_argument(flag)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.add_argument(f"--user-data-dir={self.profile}")
        options.add_argument(f"--lang={language}")
        options.add_argument("--window-size=800,1000")
        options.add_experimental_option("prefs", {
            "download.default_directory": str(self.downloads),
            "download.prompt_for_download": False,
            "profile.default_content_setting_values.automatic_downloads": 1,
            "intl.accept_languages": language,
        })
        self.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    def quit(self):
        self.driver.quit()
        shutil.rmtree(self.profile, ignore_errors=True)
        shutil.rmtree(self.downloads, ignore_errors=True)


class PageTest(unittest.TestCase):
    """A test module's cases share one browser; each case opens the page anew."""

    language = "en-US"

    @classmethod
    def setUpClass(cls):
        cls.browser = Browser(cls.language)
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.driver.get(PAGE.as_uri())
        self.wait_for(lambda: self.driver.execute_script(
            "return document.querySelectorAll('#Form1 [id]').length") == 63,
            "the form's 63 controls")
        # The form is painted before its program runs, which then handles the
        # clicks made meanwhile; the tests, which look at the controls right
        # after each click, start once it runs.
        self.wait_for(lambda: self.driver.execute_script(
            "return document.body.dataset.program === 'running'"), "the program to run")

    def wait_for(self, condition, what, timeout=10):
        try:
            WebDriverWait(self.driver, timeout, poll_frequency=0.02).until(lambda _: condition())
        except TimeoutException:
            self.fail(f"waited {timeout} s for {what}")

    def element(self, id):
        return self.driver.find_element(By.ID, id)

    def click(self, id):
        self.element(id).click()

    def type_into(self, id, text):
        """Selects the box's text with Ctrl+A, deletes it and types `text`."""
        self.element(id).send_keys(Keys.CONTROL, "a", Keys.NULL, Keys.BACKSPACE, text)

    def type_grid(self, grid, texts):
        for box, text in zip(boxes(grid), texts):
            self.type_into(box, text)

    def type_training(self, texts):
        for g, grid in enumerate(GRIDS[:4]):
            self.type_grid(grid, texts[9 * g:9 * g + 9])

    def press(self, *keys):
        """Keys to whatever has the focus."""
        webdriver.ActionChains(self.driver).send_keys(*keys).perform()

    def controls(self):
        """Every control of the form by name: enabled, shown, text, left, background."""
        return self.driver.execute_script("""
            const controls = {};
            for (const c of document.querySelectorAll('#Form1 [id]')) {
                controls[c.id] = {
                    enabled: !c.disabled,
                    shown: !c.hidden && getComputedStyle(c).display !== 'none',
                    text: c.tagName === 'INPUT' ? c.value : c.textContent,
                    left: c.style.left,
                    background: c.style.backgroundColor,
                    colour: getComputedStyle(c).color,
                };
            }
            return controls;""")

    def focus(self):
        """Name of the focused element and the range of its text selected."""
        return self.driver.execute_script("""
            const e = document.activeElement;
            return [e.id, e.selectionStart ?? null, e.selectionEnd ?? null];""")

    # Dialogs

    def dialog(self):
        """Caption and text of the open dialog, or None."""
        return self.driver.execute_script("""
            const d = document.getElementById('MessageDialog');
            return d && d.open ? [document.getElementById('DialogCaption').textContent,
                                  document.getElementById('DialogText').textContent] : null;""")

    def wait_for_dialog(self):
        self.wait_for(lambda: self.dialog() is not None, "the dialog")
        return self.dialog()

    def wait_until_closed(self):
        self.wait_for(lambda: self.dialog() is None, "the dialog to close")

    # Result files

    def listed_files(self):
        """Name and the rest of the text of every entry of the result list."""
        self.wait_for(lambda: self.driver.execute_script(
            "return document.querySelectorAll('#ResultFileList > li').length") == 7,
            "seven result files listed")
        return self.driver.execute_script("""
            return [...document.querySelectorAll('#ResultFileList > li')].map(
                li => [li.querySelector('a[download]').getAttribute('download'),
                       li.textContent]);""")

    def download(self, link, name):
        """Clicks `link` and returns the bytes of the file it saves as `name`."""
        link.click()
        path = self.browser.downloads / name

        def finished():
            names = [p.name for p in self.browser.downloads.iterdir()]
            return name in names and not any(n.endswith(".crdownload") for n in names)

        self.wait_for(finished, f"the download of {name}")
        data = path.read_bytes()
        path.unlink()
        leftovers = list(self.browser.downloads.iterdir())
        self.assertEqual(leftovers, [], f"more than {name} was downloaded")
        return data

    def download_results(self):
        """The seven result files by name, through their links."""
        files = {}
        for name in RESULT_FILES:
            link = self.driver.find_element(
                By.CSS_SELECTOR, f'#ResultFileList a[download="{name}"]')
            files[name] = self.download(link, name)
        return files


def main():
    unittest.main(verbosity=2)
