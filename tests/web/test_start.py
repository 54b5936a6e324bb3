"""The page starts in every browser language, with Latin digits, and says in
words when it cannot start at all. A language the browser reports but Intl
refuses ("C", as WebKitGTK reports under C.UTF-8, an empty or a malformed tag)
is put in place of the browser's own before the page's scripts run."""
import re

from page import PAGE, RESULT_FILES, PageTest, fixture, main, pattern_sets

BEFORE_THE_PAGE = "Page.addScriptToEvaluateOnNewDocument"


class StartTest(PageTest):
    def before_the_page(self, script):
        added = self.driver.execute_cdp_cmd(BEFORE_THE_PAGE, {"source": script})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        added)

    def run_pca(self):
        self.click("BtnNew")
        self.type_training(pattern_sets()["default"])
        self.click("BtnInit")
        self.click("BtnPCA")
        return self.listed_files()


class RefusedLanguages(StartTest):
    def test_a_language_intl_refuses_starts_the_page_writing_a_point(self):
        for tag in ["C", "", "en_US", "x-?"]:
            with self.subTest(language=tag):
                self.before_the_page(
                    "for (const [name, value] of [['language', %r], ['languages', [%r]]])"
                    "  Object.defineProperty(Navigator.prototype, name, {get: () => value});"
                    % (tag, tag))
                self.setUp()  # waits for the program to run
                self.assertEqual(self.driver.execute_script("return navigator.language"), tag)
                self.run_pca()
                self.assertEqual(self.download_results()["lamda.txt"],
                                 fixture("default", "lamda.txt"))
                self.doCleanups()

    def test_a_failed_start_is_told_on_the_page(self):
        cases = {"delete window.WebAssembly": "does not run WebAssembly",
                 "Intl.NumberFormat = function () { throw new RangeError('no numbers here'); }":
                     "no numbers here"}
        for script, reason in cases.items():
            with self.subTest(script):
                self.before_the_page(script)
                self.driver.get(PAGE.as_uri())
                self.wait_for(lambda: self.element("StartError").is_displayed(), "the error")
                told = self.element("StartError").text
                self.assertIn(reason, told)
                self.assertTrue(told.startswith(self.driver.title + " could not start: "), told)
                self.assertEqual(self.driver.execute_script(
                    "return document.body.dataset.program"), "failed")
                self.doCleanups()


class ArabicBrowser(StartTest):
    language = "ar-EG"

    def test_separators_and_sizes_in_latin_digits(self):
        self.assertEqual(self.driver.execute_script("return navigator.language"), "ar-EG")
        listed = self.run_pca()
        for name, text in listed:
            self.assertRegex(text, r"^%s [0-9]+ lines?, [0-9][0-9,]* bytes Picture$"
                             % re.escape(name))
        files = self.download_results()
        self.assertEqual(files, {name: fixture("default", name) for name in RESULT_FILES})


if __name__ == "__main__":
    main()
